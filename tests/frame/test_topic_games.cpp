// SPDX-License-Identifier: GPL-3.0-or-later
// The four topic games' shared start-up, ready screen and word review, on each game's own
// controls: from the menu through the player dialog and the topic chooser to the ready screen,
// the ways back to the menu, and the review of the nine words.

#include "Fixtures.h"
#include "OpenGame.h"
#include "TestSets.h"
#include "WindowsTestEnvironment.h"

#include "app/MainMenu.h"
#include "app/Windows.h"
#include "base/SharedState.h"
#include "dialogs/GetNames.h"
#include "dialogs/Options.h"
#include "dialogs/ResultBoxes.h"
#include "frame/TopicGame.h"
#include "games/guess/Guessing.h"
#include "games/memory/Memory.h"
#include "games/snap/Snap.h"
#include "games/tictactoe/TicTacToe.h"
#include "help/Help.h"
#include "words/GetWords.h"
#include "words/TopicTable.h"
#include "words/UserWords.h"
#include "words/WordReview.h"
#include "words/WordSet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>

namespace {

constexpr int FarmTopic = 19; // "La ferme", folder Farm

// What each screen shows a reviewed word in, and which of its own controls make way.
struct ReviewView
{
    QWidget* frame;
    QLabel* wordBox;
    QList<QWidget*> gameControls;
};

ReviewView reviewViewOf(int game)
{
    switch (game) {
    case SnapGame: {
        Snap& s = windows().snap();
        return {s.findChild<QWidget*>(QStringLiteral("reviewFrame")),
                s.findChild<QLabel*>(QStringLiteral("reviewWordBox")),
                {s.cardFrames[0], s.cardFrames[1], s.cardWords[0], s.cardWords[1]}};
    }
    case MemoryGame: {
        Memory& m = windows().memory();
        return {m.findChild<QWidget*>(QStringLiteral("reviewFrame")),
                m.findChild<QLabel*>(QStringLiteral("reviewWordBox")),
                {m.board}};
    }
    case TicTacToeGame: {
        TicTacToe& c = windows().ticTacToe();
        return {c.ReviewFrame, c.ReviewWordBox, {c.board}};
    }
    default: {
        Guessing& g = windows().guessing();
        return {g.PictureBox, g.WordBox, {}};
    }
    }
}

// The buttons of the ready screen, by what they read.
QStringList shownButtons(const TopicGame& screen)
{
    QStringList shown;
    for (const QPushButton* button : screen.Background->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (!button->isHidden())
            shown.append(button->text());
    }
    shown.sort();
    return shown;
}

const QStringList readyButtons = {QStringLiteral("Changer de joueurs"),
                                  QStringLiteral("Changer de mots"),
                                  QStringLiteral("Commencer"),
                                  QStringLiteral("Menu"),
                                  QStringLiteral("Notes"),
                                  QStringLiteral("Options"),
                                  QStringLiteral("Voir les mots")};

} // namespace

class TopicGamesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowsTestEnvironment> env;

    // The player dialog's answer: two names, and keys when it asks for them.
    std::function<void(QDialog&)> typePlayers()
    {
        return [this](QDialog& dialog) {
            env->clock.advance(20);
            auto& names = static_cast<GetNames&>(dialog);
            names.TextBox[0]->setText(QStringLiteral("Anne"));
            names.TextBox[1]->setText(QStringLiteral("Paul"));
            if (!names.TextBox[2]->isHidden()) {
                names.TextBox[2]->setText(QStringLiteral("A"));
                names.TextBox[3]->setText(QStringLiteral("L"));
            }
            names.okButton->click();
        };
    }

    std::function<void(QDialog&)> chooseTopic(int topic)
    {
        return [this, topic](QDialog& dialog) {
            env->clock.advance(20);
            auto& chooser = static_cast<GetWords&>(dialog);
            chooser.selectTopic(topic);
            chooser.okButton->click();
        };
    }

    std::function<void(QDialog&)> cancel()
    {
        return [this](QDialog& dialog) {
            env->clock.advance(20);
            dialog.reject();
        };
    }

    // Opens game from the menu and lets its start-up run.
    TopicGame& openFromMenu(int game) { return ::openFromMenu<TopicGame>(env->clock, game); }

    static void givePlayersAndTopic(int topic)
    {
        giveTwoPlayers();
        giveTopicGames(loadedTopic(topic));
    }

    // The chooser's answer: "Autres" and, in the file dialog, the word file at path. The
    // chooser's state once the load has been tried goes to stillOpen.
    std::function<void(QDialog&)> chooseWordFile(const QString& path, bool& stillOpen)
    {
        return [this, path, &stillOpen](QDialog& dialog) {
            env->clock.advance(20);
            env->fileAnswers.push_back(path);
            auto& chooser = static_cast<GetWords&>(dialog);
            chooser.chooseTopic(OtherTopic);
            stillOpen = chooser.isVisible();
        };
    }

    // The review from its first word to its last: the word box, the picture in the frame and the
    // last sound, for each word in turn.
    struct Reviewed
    {
        QString word;
        QImage picture;
        QString sound;
    };
    QList<Reviewed> reviewAll(TopicGame& screen, int game)
    {
        const ReviewView view = reviewViewOf(game);
        QList<Reviewed> reviewed;
        screen.reviewButton->click();
        for (int n = 0; n < 9; ++n) {
            if (n > 0)
                screen.reviewNextButton->click();
            const QLabel* picture = view.frame->findChild<QLabel*>();
            reviewed.append({view.wordBox->text(), picture->pixmap().toImage(), env->lastSound()});
        }
        return reviewed;
    }

private Q_SLOTS:
    void init() { env = std::make_unique<WindowsTestEnvironment>(); }
    void cleanup() { env.reset(); }

    // The game screen is gone, the menu shows with CurrentGame cleared, and its music starts
    // again from the beginning 20 ms later.
    void expectBackAtTheMenuWithItsMusic(const TopicGame& screen)
    {
        QVERIFY(!screen.isVisible());
        QVERIFY(windows().menu().isVisible());
        QCOMPARE(state().CurrentGame, 0);
        env->sounds.clear();
        env->clock.advance(20);
        QCOMPARE(env->sounds, QStringList{QStringLiteral("Music.wav")});
    }

    void games_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("Snap") << int(SnapGame);
        QTest::newRow("pairs memory") << int(MemoryGame);
        QTest::newRow("tic-tac-toe") << int(TicTacToeGame);
        QTest::newRow("guess-what") << int(GuessGame);
    }

    void aFirstOpeningAsksForPlayersThenATopicThenShowsTheReadyScreen_data() { games_data(); }
    void aFirstOpeningAsksForPlayersThenATopicThenShowsTheReadyScreen()
    {
        QFETCH(int, game);
        env->responders = {typePlayers(), chooseTopic(FarmTopic)};
        TopicGame& screen = openFromMenu(game);

        QCOMPARE(env->modalsShown, (QStringList{QStringLiteral("GetNames"), QStringLiteral("GetWords")}));
        QCOMPARE(state().players.PlayerAName, QStringLiteral("Anne"));
        QCOMPARE(screen.words().title, QStringLiteral("La ferme"));
        QVERIFY(screen.isVisible());
        QCOMPARE(shownButtons(screen), readyButtons);
        QCOMPARE(state().CurrentGame, game);
    }

    void aLoadedSetSkipsTheChooser_data() { games_data(); }
    void aLoadedSetSkipsTheChooser()
    {
        QFETCH(int, game);
        givePlayersAndTopic(FarmTopic);
        TopicGame& screen = openFromMenu(game);
        QVERIFY(env->modalsShown.isEmpty());
        QCOMPARE(shownButtons(screen), readyButtons);
    }

    void cancellingThePlayersGoesBackToTheMenu_data() { games_data(); }
    void cancellingThePlayersGoesBackToTheMenu()
    {
        QFETCH(int, game);
        state().MusicOn = true;
        env->responders = {cancel()};
        TopicGame& screen = openFromMenu(game);
        QVERIFY(screen.backToMenuTimer.isEnabled());
        QCOMPARE(env->modalsShown, QStringList{QStringLiteral("GetNames")});

        // The way back waits for the game's own backToMenuTimer.
        env->clock.advance(screen.backToMenuTimer.interval() - 1);
        QVERIFY(screen.isVisible());
        env->clock.advance(1);
        expectBackAtTheMenuWithItsMusic(screen);
    }

    void cancellingTheChooserGoesBackToTheMenuAsTheMenuButtonDoes_data() { games_data(); }
    void cancellingTheChooserGoesBackToTheMenuAsTheMenuButtonDoes()
    {
        QFETCH(int, game);
        state().MusicOn = true;
        env->responders = {typePlayers(), cancel()};
        TopicGame& screen = openFromMenu(game);
        expectBackAtTheMenuWithItsMusic(screen);
        QVERIFY(!windows().topicSet());

        // With CurrentGame cleared, the menu's "Notes" opens the general page.
        env->responders.push_back([this](QDialog&) { env->clock.advance(20); });
        windows().menu().notesButton->click();
        QCOMPARE(windows().help().HelpPage, 0);
    }

    // A word file that cannot be used leaves everything as it was before "Autres": the game on
    // its set, and the chooser open to choose again. The message says why on a second line.
    void aBadWordFileLeavesTheGameOnItsSet_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<int>>("withoutPictures");
        QTest::addColumn<QString>("message");
        const QStringList nine = QString("a b c d e f g h i").split(' ');
        const std::pair<int, const char*> games[] = {
            {SnapGame, "Snap"}, {MemoryGame, "memory"}, {TicTacToeGame, "tic-tac-toe"}, {GuessGame, "guess-what"}};
        for (const auto& [game, name] : games) {
            QTest::addRow("%s, too few words", name)
                << game << QStringList{"a", "b", "c"} << QList<int>{}
                << QStringLiteral("  Invalid file ! \nPerso.txt holds 3 words; a list needs at least 9.");
            QTest::addRow("%s, a picture missing", name)
                << game << nine << QList<int>{4} << QStringLiteral("  Picture(s) not found ! \nPerso4.jpg");
        }
    }
    void aBadWordFileLeavesTheGameOnItsSet()
    {
        QFETCH(int, game);
        QFETCH(QStringList, entries);
        QFETCH(QList<int>, withoutPictures);
        QFETCH(QString, message);
        givePlayersAndTopic(FarmTopic);
        TopicGame& screen = openFromMenu(game);

        DataFolder data;
        bool stillOpen = false;
        env->responders = {
            chooseWordFile(data.writeWordFile(QStringLiteral("Perso"), entries, withoutPictures), stillOpen)};
        screen.changeWordsButton->click();
        QCOMPARE(env->messages, QStringList{message});
        QCOMPARE(env->beeps, 1);
        QVERIFY(stillOpen);

        // The chooser then cancelled: the game and its set as they were.
        QVERIFY(screen.isVisible());
        QCOMPARE(state().CurrentGame, game);
        QCOMPARE(shownButtons(screen), readyButtons);
        QCOMPARE(screen.words().title, QStringLiteral("La ferme"));
        screen.reviewButton->click();
        QCOMPARE(env->lastSound(), QStringLiteral("Farm/Farm0.wav"));
    }

    void theReviewShowsTheNineWordsInOrderThenTheReadyScreen_data() { games_data(); }
    void theReviewShowsTheNineWordsInOrderThenTheReadyScreen()
    {
        QFETCH(int, game);
        givePlayersAndTopic(FarmTopic);
        TopicGame& screen = openFromMenu(game);
        const ReviewView view = reviewViewOf(game);

        screen.reviewButton->click();
        QCOMPARE(shownButtons(screen),
                 (QStringList{QStringLiteral("Arrêter"), QStringLiteral("Encore"), QStringLiteral("Suivant")}));
        QVERIFY(!view.frame->isHidden());
        for (QWidget* control : view.gameControls)
            QVERIFY(control->isHidden());

        for (int n = 0; n < 9; ++n) {
            if (n > 0)
                screen.reviewNextButton->click();
            QCOMPARE(screen.Review->ReviewIndex, n);
            QCOMPARE(view.wordBox->text(), screen.words().words[n].shown);
            QCOMPARE(env->lastSound(), QStringLiteral("Farm/Farm%1.wav").arg(n));
            QCOMPARE(screen.reviewNextButton->text(), n == 8 ? QStringLiteral("Finir") : QStringLiteral("Suivant"));
            QCOMPARE(screen.reviewNextButton->toolTip(),
                     n == 8 ? QStringLiteral(" Finish ") : QStringLiteral(" Next "));
        }

        screen.reviewNextButton->click();
        QCOMPARE(shownButtons(screen), readyButtons);
        QCOMPARE(screen.reviewNextButton->text(), QStringLiteral("Suivant"));
        QVERIFY(!screen.Review->ReviewMode);
        for (QWidget* control : view.gameControls)
            QVERIFY(!control->isHidden());
        if (game != GuessGame)
            QVERIFY(view.frame->isHidden());
    }

    void stoppingMidwayStartsTheNextReviewAtTheFirstWord_data() { games_data(); }
    void stoppingMidwayStartsTheNextReviewAtTheFirstWord()
    {
        QFETCH(int, game);
        givePlayersAndTopic(FarmTopic);
        TopicGame& screen = openFromMenu(game);
        screen.reviewButton->click();
        screen.reviewNextButton->click();
        screen.reviewNextButton->click();
        QCOMPARE(screen.Review->ReviewIndex, 2);

        screen.stopButton->click();
        QCOMPARE(shownButtons(screen), readyButtons);
        screen.reviewButton->click();
        QCOMPARE(screen.Review->ReviewIndex, 0);
        QCOMPARE(reviewViewOf(game).wordBox->text(), screen.words().words[0].shown);
    }

    void encoreAndTheWordBoxSayTheWordAgain_data() { games_data(); }
    void encoreAndTheWordBoxSayTheWordAgain()
    {
        QFETCH(int, game);
        givePlayersAndTopic(FarmTopic);
        TopicGame& screen = openFromMenu(game);
        screen.reviewButton->click();
        screen.reviewNextButton->click();
        env->sounds.clear();

        screen.ReviewAgainButton->click();
        QTest::mouseClick(reviewViewOf(game).wordBox, Qt::LeftButton);
        QCOMPARE(env->sounds, (QStringList{QStringLiteral("Farm/Farm1.wav"), QStringLiteral("Farm/Farm1.wav")}));
    }

    // A user's word is shown with its own picture and spoken with its own recording, again by
    // "Encore", and still so after the list's files have changed under the game: a list saved
    // again by the list maker with its first word removed, every later file renumbered.
    void aUsersWordKeepsItsOwnPictureAndRecording_data() { games_data(); }
    void aUsersWordKeepsItsOwnPictureAndRecording()
    {
        QFETCH(int, game);
        giveTwoPlayers();
        DataFolder data;
        QStringList entries;
        for (int m = 0; m < 12; ++m)
            entries.append(QStringLiteral("mot%1").arg(m));
        const QString file = data.writeWordFile(QStringLiteral("Perso"), entries, {}, true);
        env->seedRandom(7);
        bool stillOpen = true;
        env->responders = {chooseWordFile(file, stillOpen)};
        TopicGame& screen = openFromMenu(game);
        QVERIFY(!stillOpen);

        const auto expectOwnFiles = [&](const QList<Reviewed>& reviewed) {
            for (const Reviewed& word : reviewed) {
                const int m = word.word.mid(3).toInt();
                const QColor colour = word.picture.pixelColor(word.picture.rect().center());
                const QColor own = DataFolder::entryColour(m);
                QVERIFY2(std::abs(colour.red() - own.red()) + std::abs(colour.green() - own.green())
                                 + std::abs(colour.blue() - own.blue())
                             < 40,
                         qPrintable(word.word + u' ' + colour.name()));
                QFile sound(word.sound);
                QVERIFY(sound.open(QIODevice::ReadOnly));
                QCOMPARE(sound.readAll(), DataFolder::entryRecording(m));
            }
        };
        QList<Reviewed> reviewed = reviewAll(screen, game);
        expectOwnFiles(reviewed);
        env->sounds.clear();
        screen.ReviewAgainButton->click();
        QCOMPARE(env->sounds, QStringList{reviewed.back().sound});
        QCOMPARE(screen.reviewNextButton->text(), QStringLiteral("Finir"));
        screen.reviewNextButton->click();
        QCOMPARE(shownButtons(screen), readyButtons);

        // The first word removed: every later word's picture and recording take the number
        // before their own.
        QFile list(file);
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(entries.mid(1).join(u'\n').toUtf8());
        list.close();
        for (int m = 0; m + 1 < entries.size(); ++m) {
            for (const char* ending : {".jpg", ".wav"}) {
                const QString stem = data.userFolder() + QStringLiteral("Perso");
                QFile::remove(stem + QString::number(m) + QLatin1String(ending));
                QVERIFY(QFile::rename(stem + QString::number(m + 1) + QLatin1String(ending),
                                      stem + QString::number(m) + QLatin1String(ending)));
            }
        }
        reviewed = reviewAll(screen, game);
        QCOMPARE(reviewed.size(), 9);
        expectOwnFiles(reviewed);
    }

    // Whichever dialog the ready screen opened, "Commencer" has the focus once it has closed,
    // so that Enter or Space starts the game rather than open the dialog again.
    void everyDialogGivesTheFocusBackToCommencer_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        const std::pair<int, const char*> games[] = {
            {SnapGame, "Snap"}, {MemoryGame, "memory"}, {TicTacToeGame, "tic-tac-toe"}, {GuessGame, "guess-what"}};
        const std::pair<const char*, const char*> dialogs[] = {{"Options", "Options"},
                                                               {"Notes", "Help"},
                                                               {"Changer de joueurs", "GetNames"},
                                                               {"Changer de mots", "GetWords"}};
        for (const auto& [game, name] : games) {
            for (const auto& [button, dialog] : dialogs)
                QTest::addRow("%s, %s", name, button) << game << QString::fromUtf8(button) << QString::fromUtf8(dialog);
        }
    }
    void everyDialogGivesTheFocusBackToCommencer()
    {
        QFETCH(int, game);
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        givePlayersAndTopic(FarmTopic);
        TopicGame& screen = openFromMenu(game);
        QPushButton* opener = nullptr;
        for (QPushButton* candidate : screen.Background->findChildren<QPushButton*>()) {
            if (candidate->text() == button && !candidate->isHidden())
                opener = candidate;
        }
        QVERIFY(opener);
        env->modalsShown.clear();
        opener->setFocus();
        QTest::keyClick(opener, Qt::Key_Space);
        QCOMPARE(env->modalsShown, QStringList{dialog});
        QVERIFY(screen.isVisible());
        QCOMPARE(screen.focusWidget(), screen.startButton);
    }

    // Every dialog and box wears the same frame: a title bar with its title and a close
    // button, nothing to minimise or maximise. Closing a dialog that way is its Cancel.
    void everyDialogAndBoxWearsTheSameFrame()
    {
        Memory& memory = windows().memory();
        Snap& snap = windows().snap();
        const QList<QDialog*> all = {&windows().getNames(), &windows().getWords(), &windows().options(),
                                     &windows().help(),     &windows().winGame(),  &memory.memMatchBox,
                                     &snap.winPointsBox};
        for (QDialog* dialog : all) {
            const Qt::WindowFlags flags = dialog->windowFlags();
            const QString name = QString::fromLatin1(dialog->metaObject()->className());
            QVERIFY2((flags & Qt::WindowType_Mask) == Qt::Dialog, qPrintable(name));
            QVERIFY2(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
                     qPrintable(name));
            QVERIFY2(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)), qPrintable(name));
            QVERIFY2(!dialog->windowTitle().isEmpty(), qPrintable(name));
        }
    }

    void theCloseButtonIsCancel()
    {
        givePlayersAndTopic(FarmTopic);
        state().CapitalLetters = false;
        TopicGame& screen = openFromMenu(SnapGame);
        env->responders.push_back([](QDialog& dialog) {
            static_cast<GetNames&>(dialog).TextBox[0]->setText(QStringLiteral("Zoé"));
            dialog.close();
        });
        screen.changePlayersButton->click();
        env->responders.push_back([](QDialog& dialog) {
            QTest::mouseClick(static_cast<GetWords&>(dialog).FileTitle[3], Qt::LeftButton);
            dialog.close();
        });
        screen.changeWordsButton->click();
        env->responders.push_back([](QDialog& dialog) {
            static_cast<Options&>(dialog).capitalsOption->setChecked(true);
            dialog.close();
        });
        screen.optionsButton->click();

        QCOMPARE(env->modalsShown,
                 (QStringList{QStringLiteral("GetNames"), QStringLiteral("GetWords"), QStringLiteral("Options")}));
        QCOMPARE(state().players.PlayerAName, QStringLiteral("Anne"));
        QCOMPARE(screen.words().title, topicTitleOf(FarmTopic));
        QVERIFY(!state().CapitalLetters);
        QVERIFY(screen.isVisible());
    }

    void theReviewsWordBoxIsSilentOutsideTheReview()
    {
        givePlayersAndTopic(FarmTopic);
        Snap& snap = static_cast<Snap&>(openFromMenu(SnapGame));
        Guessing& guess = static_cast<Guessing&>(openFromMenu(GuessGame));
        // A review looked at and left: its last word is the one a click would say again.
        for (TopicGame* screen : {static_cast<TopicGame*>(&snap), static_cast<TopicGame*>(&guess)}) {
            screen->reviewButton->click();
            screen->stopButton->click();
        }
        env->sounds.clear();
        for (QLabel* box : {snap.cardWords[0], snap.cardWords[1],
                            snap.findChild<QLabel*>(QStringLiteral("reviewWordBox")), guess.WordBox})
            QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(env->sounds.isEmpty());
    }

    void wordsShowInCapitalsWhenAsked()
    {
        givePlayersAndTopic(FarmTopic);
        state().CapitalLetters = true;
        TopicGame& screen = openFromMenu(MemoryGame);
        screen.reviewButton->click();
        QCOMPARE(reviewViewOf(MemoryGame).wordBox->text(), screen.words().words[0].capitals);
    }
};

QTEST_MAIN(TopicGamesTest)
#include "test_topic_games.moc"
