// SPDX-License-Identifier: GPL-3.0-or-later
// The result boxes: their controls, where they appear, and Snap's "Continue".

#include "TestEnvironment.h"

#include "app/Windows.h"
#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/SharedState.h"
#include "dialogs/ResultBoxes.h"
#include "games/snap/Snap.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class ResultBoxesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void boxesAtLoad()
    {
        struct Expected
        {
            ResultBox* box;
            QSize size;
            QString label2;
            QString button;
            QRect buttonRect;
        };
        const Expected boxes[] = {
            {&windows().winGame(), {3945, 2340}, "Label2", "OK", geometry::rect(1320, 1560, 1455, 615)},
            {&windows().winPoints(), {3615, 2085}, "Label2", "Continue", geometry::rect(1080, 1200, 1455, 615)},
            {&windows().memMatch(), {3555, 1935}, "Have another go !", "Continue", geometry::rect(1080, 1200, 1455, 615)},
        };
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        for (const Expected& e : boxes) {
            QCOMPARE(e.box->size(), QSize(geometry::px(e.size.width()), geometry::px(e.size.height())));
            QCOMPARE(e.box->Label1->text(), QStringLiteral("Label1"));
            QCOMPARE(e.box->Label2->text(), e.label2);
            QCOMPARE(e.box->Command1->text(), e.button);
            QCOMPARE(e.box->Command1->geometry(), e.buttonRect);
            QVERIFY(qAbs(e.box->geometry().center().x() - screen.center().x()) <= 1);
        }
    }

    void aBoxStaysWhereItWasLastPlaced()
    {
        WinGame& box = windows().winGame();
        Snap& snap = windows().snap();
        snap.show();
        box.placeOver(snap, *snap.Background, 4500, 3000);
        const QPoint placed = snap.mapToGlobal(snap.Background->pos()) + QPoint(geometry::px(4500), geometry::px(3000));

        box.Label1->setText(QStringLiteral("Bravo !"));
        QPoint shownAt;
        env->responders.push_back([&shownAt](QDialog& dialog) {
            shownAt = dialog.pos();
            static_cast<WinGame&>(dialog).Command1->click();
        });
        platform::showModal(box);
        QCOMPARE(shownAt, placed);

        // Shown again without placing: where it was.
        box.show();
        QCOMPARE(box.pos(), placed);
        box.hide();

        // Another game that sets only the top keeps the left given before.
        box.placeTopOver(snap, *snap.Background, 1200);
        box.show();
        QCOMPARE(box.x(), placed.x());
        QCOMPARE(box.y(), snap.mapToGlobal(snap.Background->pos()).y() + geometry::px(1200));
        QCOMPARE(box.Label1->text(), QStringLiteral("Bravo !"));
    }

    void continueAfterASnapBlanksTheCardsUntilTheNextOneTurns_data()
    {
        QTest::addColumn<int>("key"); // 0: a click
        QTest::newRow("a click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space on the focused button") << int(Qt::Key_Space);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void continueAfterASnapBlanksTheCardsUntilTheNextOneTurns()
    {
        QFETCH(int, key);
        Snap& snap = windows().snap();
        snap.show();
        snap.WordBox[0]->setText(QStringLiteral("le chat"));
        snap.WordBox[1]->setText(QStringLiteral("le chat"));
        snap.Image1[0]->setPixmap(QPixmap(10, 10));
        snap.setEnabled(false);
        state().AwaitingMove = true;
        state().PhaseFlag = true;
        int cardsTurned = 0;
        connect(&snap.Timer1, &Timer::tick, this, [&] { ++cardsTurned; });

        WinPoints& box = windows().winPoints();
        env->responders.push_back([key](QDialog& dialog) {
            QPushButton* button = static_cast<WinPoints&>(dialog).Command1;
            if (key == 0) {
                button->click();
                return;
            }
            QApplication::setActiveWindow(&dialog);
            button->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        });
        platform::showModal(box);

        QVERIFY(!box.isVisible());
        QVERIFY(!state().AwaitingMove);
        QVERIFY(!state().PhaseFlag);
        QVERIFY(snap.isEnabled());
        QVERIFY(snap.WordBox[0]->text().isEmpty());
        QVERIFY(snap.WordBox[1]->text().isEmpty());
        QVERIFY(snap.Image1[0]->pixmap().isNull());
        env->clock.advance(99);
        QCOMPARE(cardsTurned, 0);
        env->clock.advance(1);
        QCOMPARE(cardsTurned, 1);
    }
};

QTEST_MAIN(ResultBoxesTest)
#include "test_result_boxes.moc"
