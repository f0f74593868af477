// SPDX-License-Identifier: GPL-3.0-or-later
// The result box every game ends with: its controls and where it appears.

#include "ResultBoxChecks.h"
#include "TestEnvironment.h"

#include "app/Windows.h"
#include "base/Geometry.h"
#include "base/Platform.h"
#include "dialogs/ResultBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class ResultBoxesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void winGameAtLoad()
    {
        verifyResultBoxAtLoad(windows().winGame(), {3945, 2340}, "Label2", "OK", geometry::rect(1320, 1560, 1455, 615));
    }

    void aBoxStaysWhereItWasLastPlaced()
    {
        WinGame& box = windows().winGame();
        // A game window with its Background panel a little way in.
        QWidget game;
        auto* background = new QWidget(&game);
        background->setGeometry(12, 30, 900, 600);
        game.show();
        box.placeOver(*background, 4500, 3000);
        const QPoint placed = game.mapToGlobal(background->pos()) + QPoint(geometry::px(4500), geometry::px(3000));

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
        box.placeTopOver(*background, 1200);
        box.show();
        QCOMPARE(box.x(), placed.x());
        QCOMPARE(box.y(), game.mapToGlobal(background->pos()).y() + geometry::px(1200));
        QCOMPARE(box.Label1->text(), QStringLiteral("Bravo !"));
    }
};

QTEST_MAIN(ResultBoxesTest)
#include "test_result_boxes.moc"
