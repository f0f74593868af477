// SPDX-License-Identifier: GPL-3.0-or-later
// The hangman screen played on the virtual clock with scripted draws, on a small catalogue
// of our own whose words show each rule.

#include "Fixtures.h"
#include "OpenGame.h"
#include "WindowsTestEnvironment.h"

#include "app/Windows.h"
#include "base/Geometry.h"
#include "base/SharedState.h"
#include "base/Widgets.h"
#include "dialogs/ResultBoxes.h"
#include "games/hangman/Hangman.h"
#include "games/hangman/ShapeCanvas.h"
#include "words/TopicTable.h"
#include "words/WordSet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>

using namespace hangman;

namespace {

constexpr int TopicsWithPictures = 3;
constexpr int TopicWithoutPictures = 3;

const QStringList defaultWords = {"le chat",    "banane", "Papa", "l'été", "anticonstitutionnellement",
                                  "grand-père", "à 12",   "zoo",  "kiwi"};

QString folderOf(int topic) { return QStringLiteral("Set%1").arg(topic); }

// The draw that picks topic t of the 78, or word n of nine.
double topicDraw(int t) { return (t + 0.5) / BuiltInTopicCount; }
double wordDraw(int n) { return (n + 0.5) / WordsPerSet; }

} // namespace

class HangmanTest : public QObject
{
    Q_OBJECT

    DataFolder folder;
    std::unique_ptr<WindowsTestEnvironment> env;

    QString appFolder() const { return folder.path(); }

    // Topics 0 to 3 of the catalogue, with the default words unless a test gives its own.
    void writeCatalogue(const std::map<int, QStringList>& words = {})
    {
        QByteArray text;
        for (int t = 0; t <= TopicWithoutPictures; ++t)
            text += DataFolder::record(topicTitleOf(t), folderOf(t), words.count(t) ? words.at(t) : defaultWords);
        folder.writeCatalogue(text);
    }

    Hangman& screen() { return windows().hangman(); }

    // Opens the screen as the menu does and starts a game on word n of topic t; any further
    // draws follow.
    Hangman& started(int topic, int word, std::vector<double> furtherDraws = {})
    {
        Hangman& h = openFromMenu<Hangman>(env->clock, HangmanGame);
        std::vector<double> draws = {topicDraw(topic), wordDraw(word)};
        draws.insert(draws.end(), furtherDraws.begin(), furtherDraws.end());
        env->scriptRandom(draws);
        h.startButton->click();
        return h;
    }

    // A click of a letter key and its judgement.
    void press(char letter)
    {
        screen().Keyboard.Letter[letter]->click();
        env->clock.advance(900);
    }

    // Presses a letter key and lets the judgement's time pass: whether the press was judged,
    // which uses the key up.
    bool pressIsJudged(char letter)
    {
        press(letter);
        return !screen().Keyboard.Letter[letter]->isEnabled();
    }

    void typeOnKeyboard(char key) { QTest::keyClick(screen().gallowsFrame, key); }

    int partsShown()
    {
        Hangman& h = screen();
        int shown = h.head->isVisible() ? 1 : 0;
        for (CanvasShape* part : h.bodyParts)
            shown += part->isVisible() ? 1 : 0;
        return shown;
    }

    int poseShown()
    {
        int shown = -1;
        for (int k = 0; k < 5; ++k) {
            if (screen().manPoses[k]->isVisibleTo(screen().gallowsFrame)) {
                if (shown != -1)
                    return -2; // two at once
                shown = k;
            }
        }
        return shown;
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (int t = 0; t < TopicsWithPictures; ++t) {
            folder.writePictures(folderOf(t));
            folder.writeSounds(folderOf(t));
        }
        for (int c = 'A'; c <= 'Z'; ++c)
            DataFolder::writeSound(appFolder() + QStringLiteral("Sounds/Alphabet/Alphabet%1.wav").arg(c));
        for (const char* effect : {"dingdong.wav", "error.wav", "success.wav", "laugh.wav"})
            DataFolder::writeSound(appFolder() + QStringLiteral("Sounds/") + QLatin1String(effect));
    }

    void init()
    {
        writeCatalogue();
        env = std::make_unique<WindowsTestEnvironment>(appFolder());
    }
    void cleanup() { env.reset(); }

    void theReadyStateShowsOnlyTheGallows()
    {
        Hangman& h = openFromMenu<Hangman>(env->clock, HangmanGame);
        QVERIFY(!h.HandOffTimer.isEnabled());
        QCOMPARE(poseShown(), -1);
        QVERIFY(h.startButton->isVisible() && h.optionsButton->isVisible() && h.notesButton->isVisible());
        QVERIFY(h.menuButton->isVisible());
        QVERIFY(!h.stopButton->isVisible());
        QVERIFY(h.Keyboard.letterPanel->isVisible());
        QCOMPARE(h.Keyboard.Letter['A']->text(), QStringLiteral("a"));
        QVERIFY(!pressIsJudged('A'));
    }

    void aGameShowsTheTopicAndThePattern_data()
    {
        // clang-format off
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("firstKey");
        QTest::newRow("a space is a wide gap") << 0 << 0 << false << "- -   - - - - " << "Adjectifs" << "a";
        QTest::newRow("apostrophe and accents given") << 1 << 3 << false << "- ' é - é " << "Adjectifs" << "a";
        QTest::newRow("capitals") << 2 << 5 << true << "- - - - - - - È - - " << "Adjectifs" << "A";
        // clang-format on
    }

    void aGameShowsTheTopicAndThePattern()
    {
        QFETCH(int, topic);
        QFETCH(int, word);
        QFETCH(bool, capitals);
        QFETCH(QString, pattern);
        QFETCH(QString, hint);
        QFETCH(QString, firstKey);
        state().CapitalLetters = capitals;
        Hangman& h = started(topic, word);
        QCOMPARE(h.patternLabel->text(), pattern);
        QCOMPARE(h.topicLabel->text(), hint);
        QCOMPARE(h.words().shortTitle, hint);
        QVERIFY(h.themeCaption->isVisible() && h.topicLabel->isVisible());
        QCOMPARE(h.Keyboard.Letter['A']->text(), firstKey);
        QVERIFY(h.stopButton->isVisible());
        for (QPushButton* hidden : {h.startButton, h.optionsButton, h.notesButton, h.menuButton})
            QVERIFY(!hidden->isVisible());
        QCOMPARE(poseShown(), 0);
        QCOMPARE(partsShown(), 0);
        QVERIFY(pressIsJudged('Z'));
    }

    void oneRightPressRevealsTheLetterEverywhereInItsOwnCase_data()
    {
        // clang-format off
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("repeated letter") << 1 << false << 'N' << "- - n - n - ";
        QTest::newRow("both cases with small letters") << 2 << false << 'P' << "P - p - ";
        QTest::newRow("capitals") << 2 << true << 'P' << "P - P - ";
        // clang-format on
    }

    void oneRightPressRevealsTheLetterEverywhereInItsOwnCase()
    {
        QFETCH(int, word);
        QFETCH(bool, capitals);
        QFETCH(char, letter);
        QFETCH(QString, pattern);
        state().CapitalLetters = capitals;
        Hangman& h = started(0, word);
        h.Keyboard.Letter[letter]->click();
        // The letter is spoken 200 ms after the press.
        env->clock.advance(199);
        QVERIFY(env->sounds.isEmpty());
        env->clock.advance(1);
        QCOMPARE(env->sounds, QStringList{QStringLiteral("Alphabet/Alphabet%1.wav").arg(int(letter))});
        QVERIFY(h.checkTimer.isEnabled()); // the judgement under way
        env->clock.advance(699);
        QVERIFY(h.Keyboard.Letter[letter]->isEnabled());
        env->clock.advance(1);
        QCOMPARE(h.patternLabel->text(), pattern);
        QCOMPARE(env->lastSound(), QStringLiteral("dingdong.wav"));
        QVERIFY(!h.Keyboard.Letter[letter]->isEnabled());
        QCOMPARE(h.Misses, 0);
        QVERIFY(pressIsJudged('Z'));
    }

    void eightMissesDrawEveryPartInOrderAndLose()
    {
        Hangman& h = started(0, 1); // banane
        const char misses[] = "QWXYZKJH";
        for (int m = 1; m <= 8; ++m) {
            press(misses[m - 1]);
            QCOMPARE(env->lastSound(), QStringLiteral("error.wav"));
            QCOMPARE(h.Misses, m);
            QVERIFY(h.head->isVisible());
            for (CanvasShape* face : h.faceLines)
                QVERIFY(face->isVisible());
            for (int k = 0; k < 7; ++k)
                QCOMPARE(h.bodyParts[k]->isVisible(), k < m - 1);
            QCOMPARE(h.swingTimer.isEnabled(), m == 8);
        }
        // The game is lost: a press now is spoken but never judged (banane has an A).
        h.Keyboard.Letter['A']->click();

        // The man swings out and back both ways, one pose at a time, every 200 ms.
        const int poses[] = {1, 2, 1, 0, 3, 4, 3, 0, 1};
        for (int tick = 0; tick < 5; ++tick) {
            env->clock.advance(200);
            QCOMPARE(poseShown(), poses[tick]);
        }
        // 1200 ms after the eighth miss, and not before, the word shows whole with its picture
        // and its voice.
        env->clock.advance(199);
        QCOMPARE(h.patternLabel->text(), QStringLiteral("- - - - - - "));
        QVERIFY(h.PictureBox->pixmap().isNull());
        env->clock.advance(1);
        QCOMPARE(h.patternLabel->text(), QStringLiteral("b a n a n e "));
        QVERIFY(h.Keyboard.Letter['A']->isEnabled());
        QVERIFY(!h.PictureBox->pixmap().isNull());
        QVERIFY(!h.themeCaption->isVisible() && !h.topicLabel->isVisible());
        QCOMPARE(env->lastSound(), QStringLiteral("Set0/Set01.wav"));
        QCOMPARE(poseShown(), poses[5]);
        for (int tick = 6; tick < 9; ++tick) {
            env->clock.advance(200);
            QCOMPARE(poseShown(), poses[tick]);
        }

        QString verdict, tip;
        int posesDuringTheBox = 0;
        env->responders.push_back([&](QDialog& dialog) {
            auto& box = static_cast<WinGame&>(dialog);
            verdict = box.messageLine->text();
            tip = box.messageLine->toolTip();
            QVERIFY(box.titleLine->text().isEmpty());
            QCOMPARE(env->lastSound(), QStringLiteral("laugh.wav"));
            const int before = poseShown();
            env->clock.advance(200); // the swing goes on beneath the box
            posesDuringTheBox = poseShown() != before ? 1 : 0;
        });
        // The result box 1800 ms after the word, 1200 ms from here.
        env->clock.advance(1199);
        QVERIFY(env->modalsShown.isEmpty());
        env->clock.advance(1);
        QCOMPARE(env->modalsShown, QStringList{QStringLiteral("WinGame")});
        QCOMPARE(verdict, QStringLiteral("Tu perds !"));
        QCOMPARE(tip, QStringLiteral(" You lose ! "));
        QCOMPARE(posesDuringTheBox, 1);

        // OK leads back to the ready state.
        QVERIFY(!h.swingTimer.isEnabled());
        QCOMPARE(poseShown(), -1);
        QCOMPARE(partsShown(), 0);
        QVERIFY(h.startButton->isVisible() && !h.stopButton->isVisible());
        QVERIFY(h.PictureBox->pixmap().isNull());
        QVERIFY(h.Keyboard.Letter['Q']->isEnabled());
    }

    void sevenMissesCanStillWin()
    {
        Hangman& h = started(0, 7); // zoo
        for (char miss : QByteArray("ABCDEFG"))
            press(miss);
        QCOMPARE(h.Misses, 7);
        QVERIFY(pressIsJudged('Z'));
        press('O');
        QCOMPARE(h.patternLabel->text(), QStringLiteral("z o o "));
        QVERIFY(!h.swingTimer.isEnabled());
        // The word is found: a press now is spoken but never judged.
        h.Keyboard.Letter['Q']->click();

        QString verdict, tip;
        QPoint boxAt, expectedAt;
        env->responders.push_back([&](QDialog& dialog) {
            auto& box = static_cast<WinGame&>(dialog);
            verdict = box.messageLine->text();
            tip = box.messageLine->toolTip();
            boxAt = box.pos();
            const QPoint origin = h.mapToGlobal(h.Background->pos());
            expectedAt = origin + QPoint(geometry::px(6960 - geometry::twips(box.width()) / 2), geometry::px(5640));
        });
        // The picture 1200 ms after the last letter, the result box 1800 ms after that.
        env->clock.advance(1199);
        QVERIFY(h.PictureBox->pixmap().isNull());
        env->clock.advance(1);
        QVERIFY(!h.PictureBox->pixmap().isNull());
        QCOMPARE(h.Misses, 7);
        QVERIFY(h.Keyboard.Letter['Q']->isEnabled());
        env->clock.advance(1799);
        QVERIFY(env->modalsShown.isEmpty());
        env->clock.advance(1);
        QCOMPARE(env->modalsShown, QStringList{QStringLiteral("WinGame")});
        QCOMPARE(verdict, QStringLiteral("Tu gagnes !"));
        QCOMPARE(tip, QStringLiteral(" You win ! "));
        QCOMPARE(env->lastSound(), QStringLiteral("success.wav"));
        QCOMPARE(boxAt, expectedAt);
    }

    void effectsAreSilentWhenSwitchedOffButLettersAndWordsAreSpoken()
    {
        state().SoundEffectsOn = false;
        started(0, 7); // zoo
        press('Z');
        press('Q');
        press('O');
        env->clock.advance(1200 + 1800);
        QCOMPARE(env->sounds,
                 (QStringList{QStringLiteral("Alphabet/Alphabet90.wav"), QStringLiteral("Alphabet/Alphabet81.wav"),
                              QStringLiteral("Alphabet/Alphabet79.wav"), QStringLiteral("Set0/Set07.wav")}));
    }

    void aUsedKeyDoesNothingFromTheScreenOrTheKeyboard()
    {
        Hangman& h = started(0, 1); // banane
        press('A');
        press('Q');
        const QStringList soundsBefore = env->sounds;
        typeOnKeyboard('a');
        typeOnKeyboard('Q');
        h.Keyboard.Letter['A']->click();
        env->clock.advance(2000);
        QCOMPARE(env->sounds, soundsBefore);
        QCOMPARE(h.Misses, 1);
        QVERIFY(pressIsJudged('N'));
    }

    void thePhysicalKeyboardPressesTheLettersKey_data()
    {
        // clang-format off
        QTest::addColumn<char>("typed");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("misses");
        QTest::newRow("small letter") << 'n' << "- - n - n - " << 0;
        QTest::newRow("capital letter") << 'B' << "b - - - - - " << 0;
        QTest::newRow("a miss") << 'x' << "- - - - - - " << 1;
        // clang-format on
    }

    void thePhysicalKeyboardPressesTheLettersKey()
    {
        QFETCH(char, typed);
        QFETCH(QString, pattern);
        QFETCH(int, misses);
        Hangman& h = started(0, 1); // banane
        typeOnKeyboard(typed);
        env->clock.advance(900);
        QCOMPARE(h.patternLabel->text(), pattern);
        QCOMPARE(h.Misses, misses);
        QVERIFY(!h.Keyboard.Letter[QChar(typed).toUpper().toLatin1()]->isEnabled());
    }

    void otherKeysAreIgnored()
    {
        Hangman& h = started(0, 1);
        for (int key : {int(Qt::Key_1), int(Qt::Key_Minus), int(Qt::Key_Eacute)})
            QTest::keyClick(h.gallowsFrame, Qt::Key(key));
        env->clock.advance(2000);
        QVERIFY(env->sounds.isEmpty());
        QVERIFY(pressIsJudged('N'));
    }

    void aPressInTheReadyStateIsOnlySpoken()
    {
        Hangman& h = openFromMenu<Hangman>(env->clock, HangmanGame);
        h.Keyboard.Letter['B']->click();
        typeOnKeyboard('c');
        env->clock.advance(2000);
        QCOMPARE(env->sounds, QStringList{QStringLiteral("Alphabet/Alphabet67.wav")});
        QVERIFY(!h.checkTimer.isEnabled());
        QVERIFY(h.Keyboard.Letter['B']->isEnabled() && h.Keyboard.Letter['C']->isEnabled());
        QVERIFY(!pressIsJudged('D'));
    }

    void aSecondPressDuringTheJudgementReplacesTheFirst()
    {
        Hangman& h = started(0, 1); // banane
        h.Keyboard.Letter['Q']->click();
        env->clock.advance(300);
        h.Keyboard.Letter['N']->click();
        env->clock.advance(200);
        QCOMPARE(env->lastSound(), QStringLiteral("Alphabet/Alphabet78.wav"));
        env->clock.advance(400); // 900 ms after the first press
        QCOMPARE(h.patternLabel->text(), QStringLiteral("- - n - n - "));
        QVERIFY(h.Keyboard.Letter['Q']->isEnabled());
        QVERIFY(!h.Keyboard.Letter['N']->isEnabled());
        QCOMPARE(h.Misses, 0);
    }

    void aLongWordGetsASmallerFontThatFits()
    {
        Hangman& h = started(0, 4); // anticonstitutionnellement
        QVERIFY(h.patternLabel->font().pointSize() < 20);
        QVERIFY(geometry::twips(h.patternMeasure->width()) < 8415);
        QCOMPARE(h.patternMeasure->font().pointSize(), h.patternLabel->font().pointSize());

        h.stopButton->click();
        started(0, 7); // zoo
        QCOMPARE(h.patternLabel->font().pointSize(), 20);
    }

    void aWordWithNothingToFindIsPassedOver()
    {
        Hangman& h = started(0, 6, {wordDraw(6), wordDraw(7)}); // "à 12" twice, then zoo
        QCOMPARE(h.patternLabel->text(), QStringLiteral("- - - "));
        QCOMPARE(h.WordNumber, 7);
    }

    void aTopicThatCannotBeLoadedLeavesTheScreenReady()
    {
        Hangman& h = started(TopicWithoutPictures, 0);
        QCOMPARE(env->messages, QStringList{PicturesNotFoundMessage + QStringLiteral("\nSet30.jpg")});
        QVERIFY(h.startButton->isVisible() && !h.stopButton->isVisible());
        QVERIFY(!pressIsJudged('A'));
        QVERIFY(h.patternLabel->text().isEmpty());
        QCOMPARE(poseShown(), -1);
    }

    void stopDuringTheSwingClearsTheMan()
    {
        Hangman& h = started(0, 1);
        for (char miss : QByteArray("QWXYZKJH"))
            press(miss);
        env->clock.advance(400);
        QVERIFY(poseShown() > 0);
        h.stopButton->click();
        QVERIFY(!h.swingTimer.isEnabled() && !h.endGameTimer.isEnabled());
        QCOMPARE(poseShown(), -1);
        QCOMPARE(partsShown(), 0);
        env->clock.advance(5000);
        QVERIFY(env->modalsShown.isEmpty());
        QVERIFY(h.startButton->isVisible());
    }

    void keysFollowTheLetterCaseAtTheReset()
    {
        Hangman& h = screen();
        state().CapitalLetters = true;
        h.resetScreen();
        QCOMPARE(h.Keyboard.Letter['A']->text(), QStringLiteral("A"));
        state().CapitalLetters = false;
        h.resetScreen();
        QCOMPARE(h.Keyboard.Letter['A']->text(), QStringLiteral("a"));
    }

    void afterOptionsAndNotesTheKeyboardStartsTheGame_data()
    {
        QTest::addColumn<bool>("options");
        QTest::addColumn<int>("key");
        QTest::newRow("Options, then Enter") << true << int(Qt::Key_Return);
        QTest::newRow("Options, then Space") << true << int(Qt::Key_Space);
        QTest::newRow("Notes, then Enter") << false << int(Qt::Key_Return);
    }
    void afterOptionsAndNotesTheKeyboardStartsTheGame()
    {
        QFETCH(bool, options);
        QFETCH(int, key);
        Hangman& h = openFromMenu<Hangman>(env->clock, HangmanGame);
        QApplication::setActiveWindow(&h);
        QCOMPARE(QApplication::focusWidget(), h.startButton);

        // A keyboard user goes to the button and presses it with Space; the dialog is closed
        // with its Cancel or Close.
        QPushButton* opener = options ? h.optionsButton : h.notesButton;
        opener->setFocus();
        env->responders.push_back([this](QDialog& dialog) {
            env->clock.advance(20);
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Cancel") || button->text() == QStringLiteral("Close"))
                    button->click();
            }
        });
        QTest::keyClick(opener, Qt::Key_Space);
        QCOMPARE(env->modalsShown, QStringList{QLatin1String(options ? "Options" : "Help")});

        QApplication::setActiveWindow(&h);
        QCOMPARE(QApplication::focusWidget(), h.startButton);
        env->scriptRandom({topicDraw(0), wordDraw(1)});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(h.stopButton->isVisible());
        QCOMPARE(h.patternLabel->text(), QStringLiteral("- - - - - - "));
        QCOMPARE(env->modalsShown.size(), 1); // the dialog did not open again
    }

    void usedKeysAreGreyedAndFreeOnesKeepTheirColour()
    {
        Hangman& h = started(0, 1); // banane
        press('Q');
        press('N');
        const QPoint face(4, h.Keyboard.Letter['A']->height() / 2);
        for (char used : {'Q', 'N'}) {
            QVERIFY(!h.Keyboard.Letter[used]->isEnabled());
            QCOMPARE(h.Keyboard.Letter[used]->grab().toImage().pixelColor(face), DisabledFace);
        }
        QCOMPARE(h.Keyboard.Letter['A']->grab().toImage().pixelColor(face), KeyColour);
    }

    void theManIsDrawnInBlueWhereHisPartsGo()
    {
        Hangman& h = started(0, 1);
        // A point on the body line, inside the frame's client area.
        const int border = h.gallowsFrame->frameWidth();
        const QPoint onTheBody(border + geometry::px(1440 + 600), border + geometry::px(630 + 660));
        const QPoint onThePost(border + geometry::px(600), border + geometry::px(1500));
        auto colourAt = [&h](QPoint p) { return h.gallowsFrame->grab().toImage().pixelColor(p); };
        QCOMPARE(colourAt(onThePost), QColor(Qt::black));
        QCOMPARE(colourAt(onTheBody), QColor(Qt::white));
        press('Q');
        press('W');
        QCOMPARE(colourAt(onTheBody), QColor(0, 0, 255));
    }
};

QTEST_MAIN(HangmanTest)
#include "test_hangman.moc"
