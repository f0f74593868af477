// SPDX-License-Identifier: GPL-3.0-or-later
// How the topic games show a word and its picture: the font size of a large word box by the
// length of its word, and a picture placed in the middle of its frame.

#include "words/WordDisplay.h"

#include <QTest>

class WordDisplayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fontSizeByLength_data()
    {
        // clang-format off
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("points");
        QTest::newRow("capitals, 15") << true << 15 << 22;
        QTest::newRow("capitals, 16") << true << 16 << 20;
        QTest::newRow("capitals, 20") << true << 20 << 20;
        QTest::newRow("capitals, 21") << true << 21 << 16;
        QTest::newRow("as written, 18") << false << 18 << 22;
        QTest::newRow("as written, 19") << false << 19 << 20;
        QTest::newRow("as written, 22") << false << 22 << 20;
        QTest::newRow("as written, 23") << false << 23 << 18;
        QTest::newRow("as written, 16: the capitals step does not apply") << false << 16 << 22;
        // clang-format on
    }
    void fontSizeByLength()
    {
        QFETCH(bool, capitals);
        QFETCH(int, length);
        QFETCH(int, points);
        QCOMPARE(wordFontSize(length, capitals), points);
    }

    void picturesStandInTheMiddleOfTheirFrame_data()
    {
        const QSize frame(250, 180);
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("small") << QSize(100, 60) << QRect(75, 60, 100, 60);
        QTest::newRow("exact") << QSize(250, 180) << QRect(0, 0, 250, 180);
        QTest::newRow("narrow and exactly as high") << QSize(120, 180) << QRect(65, 0, 120, 180);
        QTest::newRow("oversized, keeps its proportions") << QSize(1000, 360) << QRect(0, 45, 250, 90);
        QTest::newRow("a tall photo") << QSize(3000, 4000) << QRect(57, 0, 135, 180);
    }
    void picturesStandInTheMiddleOfTheirFrame()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, placed);
        QCOMPARE(centrePicture(picture, QSize(250, 180)), placed);
    }

    void aPictureIsCentredAfreshEachTime()
    {
        // A wide picture after a narrow one does not keep the narrow one's left.
        QCOMPARE(centrePicture(QSize(50, 180), QSize(250, 180)).left(), 100);
        QCOMPARE(centrePicture(QSize(250, 100), QSize(250, 180)).topLeft(), QPoint(0, 40));
    }
};

QTEST_MAIN(WordDisplayTest)
#include "test_word_display.moc"
