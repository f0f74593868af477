// SPDX-License-Identifier: GPL-3.0-or-later
// Word pictures on a high-density screen (here twice the logical pixels): a picture larger than
// its place keeps as much of its detail as the screen can show, and still fills the same place.

#include "words/WordDisplay.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTest>

class WordDisplayHiDpiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCOMPARE(QLabel().devicePixelRatioF(), 2.0); }

    void picturesKeepTheScreensDetail_data()
    {
        // clang-format off
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("screenPixels");
        QTest::addColumn<QRect>("place");
        QTest::newRow("exactly the frame: as it is") << QSize(250, 180) << QSize(250, 180) << QRect(0, 0, 250, 180);
        QTest::newRow("small: as it is") << QSize(100, 60) << QSize(100, 60) << QRect(75, 60, 100, 60);
        QTest::newRow("between the frame and the screen: as it is") << QSize(400, 288) << QSize(400, 288)
                                                                     << QRect(0, 0, 250, 180);
        QTest::newRow("a large photo: down to the screen's pixels") << QSize(1000, 720) << QSize(500, 360)
                                                                    << QRect(0, 0, 250, 180);
        QTest::newRow("a tall photo") << QSize(3000, 4000) << QSize(270, 360) << QRect(57, 0, 135, 180);
        // clang-format on
    }
    void picturesKeepTheScreensDetail()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, screenPixels);
        QFETCH(QRect, place);
        QLabel frame;
        frame.resize(250, 180);
        QLabel* box = new QLabel(&frame);
        QPixmap pixmap(picture);
        pixmap.fill(Qt::red);

        showPictureIn(box, pixmap, &frame);
        QCOMPARE(box->pixmap().size(), screenPixels);
        QCOMPARE(box->geometry(), place);
        // The picture fills its place, in logical pixels.
        QCOMPARE(box->pixmap().deviceIndependentSize().toSize(), place.size());
    }
};

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    WordDisplayHiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_word_display_hidpi.moc"
