// SPDX-License-Identifier: GPL-3.0-or-later
// The real message box of the program: titled "Ludomot", its text as typed and whole, a second
// line that says why as wide as it needs, and OK to close it.

#include "base/Platform.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class MessageBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLineShowsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one short line") << QStringLiteral("  Invalid file ! ");
        QTest::newRow("with why") << QStringLiteral(
            "  Invalid file ! \nAnimaux de la ferme.txt holds 3 words; a list needs at least 9.");
        QTest::newRow("markup as typed") << QStringLiteral("  Picture(s) not found ! \n<b>Gras</b>0.jpg");
    }
    void everyLineShowsWhole()
    {
        QFETCH(QString, text);
        QString title;
        QString shown;
        int width = 0;
        int needed = 0;
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (!box || !box->isVisible())
                    continue;
                title = box->windowTitle();
                const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                shown = label->text();
                width = label->width();
                needed = label->fontMetrics().size(0, label->text()).width();
                box->button(QMessageBox::Ok)->click();
            }
        });
        platform::message(nullptr, text);
        QCOMPARE(title, QStringLiteral("Ludomot"));
        QCOMPARE(shown, text);
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 of %2 pixels").arg(width).arg(needed)));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "test_message_box.moc"
