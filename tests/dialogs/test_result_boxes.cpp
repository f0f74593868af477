// SPDX-License-Identifier: GPL-3.0-or-later
// The result box every game ends with: its controls, where it appears, and how it names the
// winner.

#include "ResultBoxChecks.h"
#include "TestEnvironment.h"

#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/Players.h"
#include "dialogs/ResultBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class ResultBoxesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<WinGame> winGame;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        winGame = std::make_unique<WinGame>();
    }
    void cleanup()
    {
        winGame.reset();
        env.reset();
    }

    void winGameAtLoad()
    {
        verifyResultBoxAtLoad(*winGame, {3945, 2340}, "Label2", "OK", geometry::rect(1320, 1560, 1455, 615));
    }

    void aBoxStaysWhereItWasLastPlaced()
    {
        WinGame& box = *winGame;
        // A game window with its Background panel a little way in.
        QWidget game;
        auto* background = new QWidget(&game);
        background->setGeometry(12, 30, 900, 600);
        game.show();
        box.placeOver(*background, 4500, 3000);
        const QPoint placed = game.mapToGlobal(background->pos()) + QPoint(geometry::px(4500), geometry::px(3000));

        box.titleLine->setText(QStringLiteral("Bravo !"));
        QPoint shownAt;
        env->responders.push_back([&shownAt](QDialog& dialog) {
            shownAt = dialog.pos();
            static_cast<WinGame&>(dialog).okButton->click();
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
        QCOMPARE(box.titleLine->text(), QStringLiteral("Bravo !"));
    }

    void theWinnerIsNamedInTheirColourWithTheirSound_data()
    {
        // clang-format off
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("winner");
        QTest::addColumn<bool>("spaceAtEnd");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("sound");
        QTest::newRow("the first player") << true << "Bruno" << 1 << true << "Anne gagne!" << " Anne wins! "
                                          << QColor(0, 0, 255) << "success.wav";
        QTest::newRow("the second player") << true << "Bruno" << 2 << true << "Bruno gagne!" << " Bruno wins! "
                                           << QColor(255, 0, 0) << "success.wav";
        QTest::newRow("the computer") << false << "L'ordinateur" << 2 << true << "L'ordinateur gagne!"
                                      << " The computer wins! " << QColor(255, 0, 0) << "laugh.wav";
        QTest::newRow("the player beating the computer") << false << "L'ordinateur" << 1 << true << "Anne gagne!"
                                                         << " Anne wins! " << QColor(0, 0, 255) << "success.wav";
        // Two people play: a player named as the computer is a person all the same.
        QTest::newRow("a person named L'ordinateur") << true << "L'ordinateur" << 2 << true << "L'ordinateur gagne!"
                                                     << " L'ordinateur wins! " << QColor(255, 0, 0) << "success.wav";
        QTest::newRow("memory's words") << true << "Bruno" << 1 << false << "Anne gagne!" << " Anne wins!"
                                        << QColor(0, 0, 255) << "success.wav";
        QTest::newRow("memory's words for the computer") << false << "L'ordinateur" << 2 << false
                                                         << "L'ordinateur gagne!" << " The computer wins! "
                                                         << QColor(255, 0, 0) << "laugh.wav";
        // clang-format on
    }
    void theWinnerIsNamedInTheirColourWithTheirSound()
    {
        QFETCH(bool, twoPlayers);
        QFETCH(QString, second);
        QFETCH(int, winner);
        QFETCH(bool, spaceAtEnd);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        QFETCH(QColor, colour);
        QFETCH(QString, sound);
        const Players players{.TwoPlayers = twoPlayers, .PlayerAName = QStringLiteral("Anne"), .PlayerBName = second};
        WinGame& box = *winGame;
        ResultBox::setLine(box.titleLine, QStringLiteral("Correct!"), QStringLiteral(" Correct! "));

        announceWinner(box, players, winner, spaceAtEnd);
        QCOMPARE(box.titleLine->text(), QString());
        QCOMPARE(box.titleLine->toolTip(), QString());
        QCOMPARE(box.messageLine->text(), caption);
        QCOMPARE(box.messageLine->toolTip(), tip);
        QCOMPARE(box.messageLine->palette().color(QPalette::WindowText), colour);
        QCOMPARE(env->sounds, QStringList{sound});
    }
};

QTEST_MAIN(ResultBoxesTest)
#include "test_result_boxes.moc"
