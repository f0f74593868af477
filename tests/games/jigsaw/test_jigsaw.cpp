// SPDX-License-Identifier: GPL-3.0-or-later
// The jigsaw screen played on the virtual clock with scripted draws, over a small data folder
// of our own: every topic carries the same nine words, each showing a rule of the answer
// field, and the last topic has no pictures.

#include "Fixtures.h"
#include "OpenGame.h"
#include "WindowsTestEnvironment.h"

#include "app/Windows.h"
#include "base/Geometry.h"
#include "base/SharedState.h"
#include "dialogs/ResultBoxes.h"
#include "games/jigsaw/Jigsaw.h"
#include "games/jigsaw/JigsawAnswerField.h"
#include "games/millionaire/Millionaire.h"
#include "words/TopicTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

namespace {

// Topics 0 to BrokenTopic - 1 load, and so does the topic with a long title; BrokenTopic
// has no pictures.
constexpr int BrokenTopic = 12;
constexpr int LongTitleTopic = 50; // "Les animaux familiers"

const QStringList words = {"une maison", "un chat", "l'école", "chat", "le grand-père", "dix-huit", "l'œuf", "", "123"};
constexpr int EmptyWord = 7;
constexpr int DigitsWord = 8;

// What to type after the article to find word n (0 to 3).
const QStringList typedAnswers = {"maison", "chat", "", "chat"};

QString folderOf(int topic) { return QStringLiteral("Set%1").arg(topic); }

double topicDraw(int t) { return (t + 0.5) / BuiltInTopicCount; }
double wordDraw(int n) { return (n + 0.5) / 9; }
double pieceDraw(int k) { return (k + 0.5) / jigsaw::PieceCount; }

// A picture to play: its topic and word, the two pieces uncovered at the start, and the try
// at which it is found (1 to 10), or Lost.
constexpr int Lost = 11;
struct Puzzle
{
    int topic;
    int word = 0;
    int foundAt = 1;
    std::array<int, 2> opening{0, 1};
};

int wrongAnswersOf(const Puzzle& p) { return p.foundAt == Lost ? jigsaw::WrongAnswersToLose : p.foundAt - 1; }

// The pieces that wrong answers uncover, in order: the covered ones from the top left.
std::vector<int> laterPieces(const Puzzle& p)
{
    std::vector<int> pieces;
    for (int k = 0; k < jigsaw::PieceCount; ++k)
        if (k != p.opening[0] && k != p.opening[1])
            pieces.push_back(k);
    return pieces;
}

std::vector<double> drawsOf(const std::vector<Puzzle>& puzzles)
{
    std::vector<double> draws;
    for (const Puzzle& p : puzzles) {
        draws.push_back(topicDraw(p.topic));
        draws.push_back(wordDraw(p.word));
        draws.push_back(pieceDraw(p.opening[0]));
        draws.push_back(pieceDraw(p.opening[1]));
        // No piece is uncovered after the tenth wrong answer.
        const int uncovered = std::min(wrongAnswersOf(p), jigsaw::WrongAnswersToLose - 1);
        const std::vector<int> later = laterPieces(p);
        for (int w = 0; w < uncovered; ++w)
            draws.push_back(pieceDraw(later[w]));
    }
    return draws;
}

// Ten pictures on topics 1 to 10, alternating "une maison" and "un chat", found at the
// given tries.
std::vector<Puzzle> gameOf(const QList<int>& foundAt)
{
    std::vector<Puzzle> puzzles;
    for (int i = 0; i < foundAt.size(); ++i)
        puzzles.push_back({1 + i, i % 2, foundAt[i]});
    return puzzles;
}

// What a result box showed when it came up.
struct Result
{
    QString title, titleTip, text, textTip;
    QColor textColour;
    double textPoints = 0;
    QPoint place;
    QString score;
    bool stopShown = true;
};

const double SlideMs = 101 * 20; // the white cover is gone after 101 ticks

// Where the focus may stand while the field is open: each row puts it there as a player
// would and returns the widget that has it. The buttons are where typed characters are
// redirected to the field.
struct FocusRow
{
    const char* name;
    std::function<QWidget*(Jigsaw&)> place;
    bool button = true;
};

QWidget* focusOn(QWidget* widget)
{
    widget->setFocus();
    return widget;
}

const std::vector<FocusRow>& focusRows()
{
    static const std::vector<FocusRow> rows = {
        {"the field", [](Jigsaw& j) { return focusOn(j.answerField); }, false},
        // A click on the picture gives the focus to the panel beneath it.
        {"the picture, clicked",
         [](Jigsaw& j) {
             QTest::mouseClick(j.PictureBox, Qt::LeftButton);
             return static_cast<QWidget*>(j.Background);
         },
         false},
        {"Arrêter", [](Jigsaw& j) { return focusOn(j.stopButton); }},
        {"OK", [](Jigsaw& j) { return focusOn(j.okButton); }},
        {"a letter key", [](Jigsaw& j) { return focusOn(j.Keyboard.Letter['C']); }},
        {"an accent key", [](Jigsaw& j) { return focusOn(j.Keyboard.Char[0]); }},
    };
    return rows;
}

int focusRowNamed(const char* name)
{
    const std::vector<FocusRow>& rows = focusRows();
    for (int i = 0; i < int(rows.size()); ++i)
        if (qstrcmp(rows[i].name, name) == 0)
            return i;
    return -1;
}

} // namespace

class JigsawTest : public QObject
{
    Q_OBJECT

    DataFolder data;
    DataFolder noPictures;
    std::unique_ptr<WindowsTestEnvironment> env;

    Jigsaw& screen() { return windows().jigsaw(); }

    Jigsaw& opened() { return openFromMenu<Jigsaw>(env->clock, JigsawGame); }

    Jigsaw& started(const std::vector<Puzzle>& puzzles)
    {
        env->scriptRandom(drawsOf(puzzles));
        Jigsaw& j = opened();
        j.startButton->click();
        return j;
    }

    int coveredPieces()
    {
        int covered = 0;
        for (const QLabel* cover : screen().Cover)
            covered += cover->isHidden() ? 0 : 1;
        return covered;
    }

    int outlinesShown()
    {
        int shown = 0;
        for (const QLabel* piece : screen().Piece)
            shown += piece->isHidden() ? 0 : 1;
        return shown;
    }

    // The field is open for an answer, and shows it: enabled, with "OK" beside it.
    bool answerIsOpen()
    {
        const Jigsaw& j = screen();
        return j.answerField->isEnabled() && j.okButton->isVisible();
    }

    void pressEnter() { QTest::keyClick(screen().answerField, Qt::Key_Return); }

    // Text typed on the computer's keyboard, accented letters too (a French keyboard's é, or
    // its capital with Shift), each key pressed and let go.
    static void typeOnKeyboard(QWidget* widget, const QString& text)
    {
        for (QChar c : text) {
            const auto key = Qt::Key(c.toUpper().unicode());
            const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
            QKeyEvent press(QEvent::KeyPress, key, shift, QString(c));
            QKeyEvent release(QEvent::KeyRelease, key, shift, QString(c));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }

    // Plays one picture from the start of its slide to the moment its answer is sent.
    void play(const Puzzle& p)
    {
        env->clock.advance(SlideMs);
        QVERIFY(answerIsOpen());
        const int wrong = wrongAnswersOf(p);
        for (int w = 1; w <= wrong; ++w) {
            pressEnter();
            if (w < jigsaw::WrongAnswersToLose)
                env->clock.advance(800);
        }
        if (p.foundAt != Lost) {
            QTest::keyClicks(screen().answerField, typedAnswers[p.word]);
            pressEnter();
        }
    }

    void expectResult(Result& result)
    {
        env->responders.push_back([this, &result](QDialog& dialog) {
            auto& box = static_cast<WinGame&>(dialog);
            result = {box.titleLine->text(),
                      box.titleLine->toolTip(),
                      box.messageLine->text(),
                      box.messageLine->toolTip(),
                      box.messageLine->palette().color(QPalette::WindowText),
                      box.messageLine->font().pointSizeF(),
                      box.pos(),
                      screen().MyScore->text(),
                      screen().stopButton->isVisible()};
        });
    }

    void verifyReady(Jigsaw& j)
    {
        QVERIFY(j.startButton->isVisible());
        QVERIFY(j.optionsButton->isVisible() && j.notesButton->isVisible() && j.menuButton->isVisible());
        QVERIFY(!j.stopButton->isVisible());
        QVERIFY(!j.okButton->isVisible());
        QVERIFY(!answerIsOpen());
        QVERIFY(!j.MyScore->isVisible() && j.MyScore->text().isEmpty());
        QVERIFY(!j.scoreCaption->isVisible());
        QVERIFY(!j.topicPanel->isVisible());
        QVERIFY(j.topicLabel->text().isEmpty());
        QVERIFY(j.PictureBox->pixmap().isNull());
        QCOMPARE(j.whiteCoverTop, 0);
        QVERIFY(!j.CutLines->isVisible());
        QCOMPARE(coveredPieces(), 12);
        QCOMPARE(outlinesShown(), 0);
        QVERIFY(j.answerField->text().isEmpty());
        QVERIFY(!j.answerField->isEnabled());
        QVERIFY(!j.Keyboard.letterPanel->isVisible() && !j.Keyboard.FrenchChars->isVisible());
        QCOMPARE(j.focusWidget(), j.startButton);
        for (const Timer* timer : {&j.HandOffTimer, &j.slideTimer, &j.uncoverTimer, &j.endPuzzleTimer})
            QVERIFY(!timer->isEnabled());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QByteArray catalogue;
        for (int t = 0; t <= LongTitleTopic; ++t) {
            if (t > BrokenTopic && t < LongTitleTopic)
                continue;
            catalogue += DataFolder::record(topicTitleOf(t), folderOf(t), words);
            if (t != BrokenTopic)
                data.writePictures(folderOf(t));
            data.writeSounds(folderOf(t));
        }
        data.writeCatalogue(catalogue);
        noPictures.writeCatalogue(catalogue);
        for (const char* effect : {"error.wav", "dingdong.wav", "success.wav", "uhu.wav"})
            DataFolder::writeSound(data.path() + QStringLiteral("Sounds/") + QLatin1String(effect));
    }
    void init() { env = std::make_unique<WindowsTestEnvironment>(data.path()); }
    void cleanup() { env.reset(); }

    void opensReady()
    {
        Jigsaw& j = opened();
        verifyReady(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Puzzle"));
        QCOMPARE(j.Keyboard.Letter['A']->text(), QStringLiteral("a"));
        QCOMPARE(j.Keyboard.Char[4]->text(), QStringLiteral("é"));
        QCOMPARE(j.notesButton->toolTip(), QStringLiteral(" Notes "));
        QVERIFY(j.menuButton->toolTip().isEmpty());
    }

    void aPictureOpensUnderItsSlidingCover_data()
    {
        QTest::addColumn<bool>("showKeyboard");
        QTest::newRow("accent keys only") << false;
        QTest::newRow("with the letter keys") << true;
    }
    void aPictureOpensUnderItsSlidingCover()
    {
        QFETCH(bool, showKeyboard);
        state().ShowKeyboard = showKeyboard;
        // The middle pieces and a piece drawn twice are drawn again.
        env->scriptRandom({topicDraw(LongTitleTopic), wordDraw(0), pieceDraw(5), pieceDraw(9), pieceDraw(6),
                           pieceDraw(9), pieceDraw(2)});
        Jigsaw& j = opened();
        j.startButton->click();

        QVERIFY(!j.startButton->isVisible());
        QVERIFY(!j.optionsButton->isVisible() && !j.notesButton->isVisible() && !j.menuButton->isVisible());
        QVERIFY(j.stopButton->isVisible());
        QVERIFY(j.scoreCaption->isVisible());
        QCOMPARE(j.MyScore->text(), QStringLiteral("0"));
        QCOMPARE(j.PuzzleNumber, 1);
        QCOMPARE(j.Tries, 1);
        QCOMPARE(j.LastTopic, LongTitleTopic);
        QVERIFY(!j.PictureBox->pixmap().isNull());

        // Two pieces, never the middle ones.
        QCOMPARE(coveredPieces(), 10);
        QVERIFY(j.Cover[9]->isHidden() && j.Cover[2]->isHidden());
        QVERIFY(!j.Piece[9]->isHidden() && !j.Piece[2]->isHidden());
        QCOMPARE(outlinesShown(), 2);

        // The topic, shortened, in the two-line panel.
        QCOMPARE(j.words().shortTitle, QStringLiteral("Les animaux familiers"));
        QCOMPARE(j.topicLabel->text(), QStringLiteral("Thème: Les animaux familiers"));
        QVERIFY(j.topicPanel->isVisible());
        QCOMPARE(j.topicPanel->geometry(), geometry::rect(4680, 480, 4575, 1155));

        // The field is filled but closed while the cover slides.
        QCOMPARE(j.answerField->text(), QStringLiteral("une ??????"));
        QCOMPARE(j.answerField->cursorPosition(), 4);
        QCOMPARE(j.answerField->maxLength(), 10);
        QVERIFY(!j.answerField->isEnabled());
        QCOMPARE(j.whiteCoverTop, 0);
        env->clock.advance(20);
        QCOMPARE(j.whiteCoverTop, 30);
        env->clock.advance(SlideMs - 21);
        QCOMPARE(j.whiteCoverTop, 3000);
        QVERIFY(!answerIsOpen());
        QVERIFY(!j.okButton->isVisible());
        QVERIFY(!j.Keyboard.FrenchChars->isVisible());

        env->clock.advance(1);
        QVERIFY(!j.slideTimer.isEnabled());
        QVERIFY(answerIsOpen());
        QVERIFY(j.answerField->isEnabled());
        QCOMPARE(j.focusWidget(), j.answerField);
        QVERIFY(j.okButton->isVisible());
        QVERIFY(j.Keyboard.FrenchChars->isVisible());
        QCOMPARE(j.Keyboard.letterPanel->isVisible(), showKeyboard);
    }

    void aShortTopicHasTheOneLinePanel()
    {
        Jigsaw& j = started({{1}});
        QCOMPARE(j.words().shortTitle, QStringLiteral("Adjectifs"));
        QCOMPARE(j.topicLabel->text(), QStringLiteral("Thème: Adjectifs"));
        QCOMPARE(j.topicPanel->geometry(), geometry::rect(4680, 840, 4575, 615));
    }

    // Words typed on the computer's keyboard in small letters and in capitals: the article is
    // written in for a word in small letters (a word in capitals has none), and every letter
    // takes the case of the word on screen, an accented one too.
    void typedWordsInBothLetterCases_data()
    {
        // clang-format off
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("right");
        QTest::newRow("small letters") << false << 2 << "l'?????" << "école" << "l'école" << true;
        QTest::newRow("small letters, typed in capitals") << false << 2 << "l'?????" << "ÉCOLE" << "l'école" << true;
        QTest::newRow("small letters, a grave accent") << false << 4 << "le ?????" "-????" << "grand-père"
                                                       << "le grand-père" << true;
        QTest::newRow("capitals") << true << 2 << "?'?????" << "l'école" << "L'ÉCOLE" << true;
        QTest::newRow("capitals, typed in capitals") << true << 2 << "?'?????" << "L'ÉCOLE" << "L'ÉCOLE" << true;
        QTest::newRow("capitals, a grave accent") << true << 4 << "?? ?????" "-????" << "le grand-père"
                                                  << "LE GRAND-PÈRE" << true;
        QTest::newRow("capitals, un") << true << 1 << "?? ????" << "un chat" << "UN CHAT" << true;
        QTest::newRow("capitals, no accent typed") << true << 2 << "?'?????" << "l'ecole" << "L'ECOLE" << false;
        QTest::newRow("capitals, a wrong letter") << true << 0 << "??? ??????" << "une maisom" << "UNE MAISOM" << false;
        // clang-format on
    }
    void typedWordsInBothLetterCases()
    {
        QFETCH(bool, capitals);
        QFETCH(int, word);
        QFETCH(QString, opening);
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(bool, right);
        state().CapitalLetters = capitals;
        Jigsaw& j = started({{1, word}});
        env->clock.advance(SlideMs);
        QCOMPARE(j.answerField->text(), opening);
        typeOnKeyboard(j.answerField, typed);
        QCOMPARE(j.answerField->text(), field);
        pressEnter();
        QCOMPARE(j.PuzzleSolved, right);
        QCOMPARE(j.endPuzzleTimer.isEnabled(), right);
        QCOMPARE(env->beeps, 0);
    }

    void aWrongAnswerIsMarkedAndUncoversOneMorePiece()
    {
        Jigsaw& j = started({{3, 0, 3, {0, 1}}});
        env->clock.advance(SlideMs);
        QTest::keyClicks(j.answerField, QStringLiteral("maisom"));
        QCOMPARE(j.answerField->text(), QStringLiteral("une maisom"));
        pressEnter();

        QCOMPARE(j.answerField->text(), QStringLiteral("une maiso?"));
        QVERIFY(!j.answerField->isEnabled());
        QVERIFY(!j.Keyboard.letterPanel->isEnabled() && !j.Keyboard.FrenchChars->isEnabled());
        QVERIFY(!answerIsOpen());
        QVERIFY(!j.okButton->isVisible());
        QCOMPARE(j.focusWidget(), j.Background);
        QCOMPARE(env->lastSound(), QStringLiteral("error.wav"));
        QCOMPARE(j.Tries, 2);

        env->clock.advance(799);
        QCOMPARE(coveredPieces(), 10);
        QVERIFY(!answerIsOpen());
        env->clock.advance(1);
        QCOMPARE(coveredPieces(), 9);
        QVERIFY(j.Cover[2]->isHidden() && !j.Piece[2]->isHidden());
        QVERIFY(answerIsOpen());
        QVERIFY(j.answerField->isEnabled() && j.Keyboard.FrenchChars->isEnabled());
        // At the start, for the word to be typed again; the missing letter alone goes to its "?".
        QCOMPARE(j.answerField->cursorPosition(), 0);
        QCOMPARE(j.focusWidget(), j.answerField);
        QVERIFY(j.okButton->isVisible());

        // "OK" sends as Enter does.
        QTest::keyClicks(j.answerField, QStringLiteral("n"));
        QCOMPARE(j.answerField->text(), QStringLiteral("une maison"));
        j.okButton->click();
        QVERIFY(j.endPuzzleTimer.isEnabled());
        QVERIFY(j.PuzzleSolved);
    }

    void aWrongAnswerUncoversAPieceStillCovered()
    {
        // Opening pieces 0 and 1; the draws that land on an uncovered piece are drawn again.
        env->scriptRandom({topicDraw(3), wordDraw(0), pieceDraw(0), pieceDraw(1), pieceDraw(0), pieceDraw(1),
                           pieceDraw(7), pieceDraw(7), pieceDraw(3)});
        Jigsaw& j = opened();
        j.startButton->click();
        env->clock.advance(SlideMs);
        pressEnter();
        env->clock.advance(800);
        QCOMPARE(coveredPieces(), 9);
        QVERIFY(j.Cover[7]->isHidden() && !j.Piece[7]->isHidden());
        pressEnter();
        env->clock.advance(800);
        QCOMPARE(coveredPieces(), 8);
        QVERIFY(j.Cover[3]->isHidden() && !j.Piece[3]->isHidden());
    }

    void theTenthWrongAnswerLosesThePicture()
    {
        const Puzzle p{2, 1, Lost};
        Jigsaw& j = started({p, {3}});
        env->clock.advance(SlideMs);
        for (int w = 1; w < jigsaw::WrongAnswersToLose; ++w) {
            pressEnter();
            env->clock.advance(800);
            QCOMPARE(coveredPieces(), 10 - w);
        }
        QCOMPARE(j.Tries, 10);
        // One piece is still covered at the last answer.
        QCOMPARE(coveredPieces(), 1);
        pressEnter();

        QCOMPARE(j.Tries, 11);
        QVERIFY(!j.PuzzleSolved);
        QCOMPARE(j.answerField->text(), QStringLiteral("un chat"));
        QVERIFY(j.CutLines->isVisible());
        QCOMPARE(coveredPieces(), 0);
        QCOMPARE(outlinesShown(), 0);
        QVERIFY(!j.Keyboard.FrenchChars->isVisible());
        QCOMPARE(env->lastSound(), QStringLiteral("Set2/Set21.wav"));
        QVERIFY(!j.uncoverTimer.isEnabled());

        Result result;
        expectResult(result);
        env->clock.advance(1699);
        QVERIFY(env->modalsShown.isEmpty());
        env->clock.advance(1);
        QCOMPARE(env->modalsShown, QStringList{QStringLiteral("WinGame")});
        QCOMPARE(result.title, QStringLiteral("Quel Dommage !"));
        QCOMPARE(result.titleTip, QStringLiteral(" Too bad ! "));
        QCOMPARE(result.text, QStringLiteral("Essaie encore !"));
        QCOMPARE(result.textTip, QStringLiteral(" Try another one. "));
        QCOMPARE(result.score, QStringLiteral("0"));
        QVERIFY(env->sounds.contains(QStringLiteral("uhu.wav")));
        // The next picture follows at once.
        QCOMPARE(j.PuzzleNumber, 2);
        QVERIFY(j.slideTimer.isEnabled());
    }

    void aWholeGameOfTenPictures_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("foundAt");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("scores");
        QTest::addColumn<QString>("lastSound");

        QStringList firstTime;
        QStringList tens;
        for (int i = 1; i <= 9; ++i) {
            firstTime << "Tu l'as trouvée du premier coup.";
            tens << QString::number(10 * i);
        }
        QTest::newRow("all at the first try")
            << QList<int>(10, 1) << QStringList(10, "Bravo !")
            << (firstTime + QStringList{"Tu as marqué 100 points."}) << (tens + QStringList{"100"})
            << "success.wav";

        QTest::newRow("found at various tries, one lost")
            << QList<int>{1, 3, 4, 2, Lost, 10, 1, 5, 3, 2}
            << QStringList{"Bravo !", "Bravo !", "Bon !", "Bravo !", "Quel Dommage !",
                           "Bon !", "Bravo !", "Bon !", "Bravo !", "Bon !"}
            << QStringList{"Tu l'as trouvée du premier coup.", "Tu l'as trouvée du 3ème coup.",
                           "Tu l'as trouvée du 4ème coup.", "Tu l'as trouvée du 2ème coup.", "Essaie encore !",
                           "Tu l'as trouvée du 10ème coup.", "Tu l'as trouvée du premier coup.",
                           "Tu l'as trouvée du 5ème coup.", "Tu l'as trouvée du 3ème coup.",
                           "Tu as marqué 68 points."}
            << QStringList{"10", "18", "25", "34", "34", "35", "45", "51", "59", "68"} << "success.wav";

        QTest::newRow("above 80 points a late answer is still Bravo")
            << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 10} << (QStringList(9, "Bravo !") << "Bravo !")
            << (firstTime + QStringList{"Tu as marqué 91 points."}) << (tens + QStringList{"91"})
            << "success.wav";

        QTest::newRow("the tenth found late with 80 points or fewer")
            << QList<int>{3, 3, 3, 3, 3, 3, 3, 3, 3, 6} << (QStringList(9, "Bravo !") << "Bon !")
            << (QStringList(9, "Tu l'as trouvée du 3ème coup.") << "Tu as marqué 77 points.")
            << QStringList{"8", "16", "24", "32", "40", "48", "56", "64", "72", "77"} << "success.wav";

        QTest::newRow("the tenth lost")
            << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, Lost} << (QStringList(9, "Bravo !") << "Quel Dommage !")
            << (firstTime + QStringList{"Tu as marqué 90 points."}) << (tens + QStringList{"90"}) << "uhu.wav";
        // clang-format on
    }
    void aWholeGameOfTenPictures()
    {
        QFETCH(QList<int>, foundAt);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, scores);
        QFETCH(QString, lastSound);
        const std::vector<Puzzle> puzzles = gameOf(foundAt);
        Jigsaw& j = started(puzzles);
        j.move(120, 60);
        const QFont messageFont = windows().winGame().messageLine->font();

        std::array<Result, jigsaw::PuzzlesPerGame> results;
        for (int i = 0; i < jigsaw::PuzzlesPerGame; ++i) {
            QCOMPARE(j.PuzzleNumber, i + 1);
            QCOMPARE(j.LastTopic, i + 1);
            expectResult(results[i]);
            play(puzzles[i]);
            env->clock.advance(1700);
            QCOMPARE(env->modalsShown.size(), i + 1);
            if (i < jigsaw::PuzzlesPerGame - 1) {
                QVERIFY(j.stopButton->isVisible()); // shown again after the box
                QCOMPARE(windows().winGame().messageLine->font(), messageFont);
            }
        }

        QStringList shownTitles, shownTexts, shownScores;
        for (const Result& r : results) {
            shownTitles << r.title;
            shownTexts << r.text;
            shownScores << r.score;
            QCOMPARE(r.textColour, QColor(Qt::black));
            QCOMPARE(r.textPoints, 12.0);
            QVERIFY(!r.stopShown);
        }
        QCOMPARE(shownTitles, titles);
        QCOMPARE(shownTexts, texts);
        QCOMPARE(shownScores, scores);
        QCOMPARE(env->lastSound(), lastSound);
        QCOMPARE(results.back().textTip, QStringLiteral(" You scored %1 points. ").arg(scores.back()));

        // Centred on its point over the screen.
        const QPoint origin = j.mapToGlobal(j.Background->pos());
        const int boxWidth = windows().winGame().width();
        QCOMPARE(results.back().place, QPoint(origin.x() + geometry::px(7200 - geometry::twips(boxWidth) / 2),
                                              origin.y() + geometry::px(6480)));

        // The game is over: the score display is cleared and the box has its own font back.
        verifyReady(j);
        QCOMPARE(windows().winGame().messageLine->font(), messageFont);
        env->clock.advance(10000);
        QCOMPARE(env->modalsShown.size(), 10);
    }

    void theResultTextsOfAPictureFoundAtTheThirdTry()
    {
        Jigsaw& j = started({{4, 1, 3}});
        Result result;
        expectResult(result);
        play({4, 1, 3});
        env->clock.advance(1700);
        QCOMPARE(result.titleTip, QStringLiteral(" Well done! "));
        QCOMPARE(result.textTip, QStringLiteral(" You got it in 3 guesses. "));
        QCOMPARE(j.TotalScore, 8);
        QCOMPARE(env->sounds.mid(env->sounds.size() - 2),
                 (QStringList{QStringLiteral("Set4/Set41.wav"), QStringLiteral("dingdong.wav")}));
    }

    void effectSoundsFollowTheSwitchButTheWordIsAlwaysSpoken()
    {
        state().SoundEffectsOn = false;
        started({{5, 0, 2}});
        play({5, 0, 2});
        env->clock.advance(1700);
        QCOMPARE(env->sounds, QStringList{QStringLiteral("Set5/Set50.wav")});
    }

    void twoPicturesInARowNeverShareATopicAcrossGames()
    {
        // The first picture of the run is never topic 0, the last topic at start.
        env->scriptRandom({topicDraw(0), topicDraw(9), wordDraw(0), pieceDraw(0), pieceDraw(1)});
        Jigsaw& j = opened();
        j.startButton->click();
        QCOMPARE(j.LastTopic, 9);
        QCOMPARE(j.words().title, topicTitleOf(9));
        j.stopButton->click();
        verifyReady(j);

        // A new game avoids the last game's last topic.
        env->scriptRandom({topicDraw(9), topicDraw(10), wordDraw(0), pieceDraw(0), pieceDraw(1)});
        j.startButton->click();
        QCOMPARE(j.words().title, topicTitleOf(10));

        // And so does a game after a visit to the menu.
        j.stopButton->click();
        j.menuButton->click();
        QCOMPARE(j.LastTopic, 10);
        env->scriptRandom({topicDraw(10), topicDraw(3), wordDraw(0), pieceDraw(0), pieceDraw(1)});
        opened().startButton->click();
        QCOMPARE(j.words().title, topicTitleOf(3));
    }

    // The quiz avoids the topic of its own last question, the jigsaw that of its own last
    // picture: neither avoids the other's.
    void theJigsawAndTheQuizEachAvoidTheirOwnLastTopic()
    {
        // The draws after the topic's come from the fixed seed: any words, pieces and boxes.
        const auto playQuiz = [this](std::vector<double> topicDraws) {
            env->scriptRandom(std::move(topicDraws));
            Millionaire& quiz = openFromMenu<Millionaire>(env->clock, MillionaireGame);
            quiz.startButton->click();
            const QString title = quiz.words().title;
            quiz.stopButton->click();
            quiz.menuButton->click();
            return title;
        };
        const auto playJigsaw = [this](std::vector<double> topicDraws) {
            env->scriptRandom(std::move(topicDraws));
            Jigsaw& j = opened();
            j.startButton->click();
            const QString title = j.words().title;
            j.stopButton->click();
            j.menuButton->click();
            return title;
        };
        QCOMPARE(playQuiz({topicDraw(3)}), topicTitleOf(3));
        // The quiz's last topic is the jigsaw's to take.
        QCOMPARE(playJigsaw({topicDraw(3)}), topicTitleOf(3));
        // The jigsaw's own last topic is not.
        QCOMPARE(playJigsaw({topicDraw(3), topicDraw(5)}), topicTitleOf(5));
        // The quiz still avoids its own last topic, and takes the jigsaw's.
        QCOMPARE(playQuiz({topicDraw(3), topicDraw(5)}), topicTitleOf(5));
    }

    void aTopicThatWillNotLoadMidGameGivesWayToAnother()
    {
        std::vector<double> draws = drawsOf({{1}});
        draws.push_back(topicDraw(BrokenTopic));
        const std::vector<double> next = drawsOf({{2, 1}});
        draws.insert(draws.end(), next.begin(), next.end());
        env->scriptRandom(draws);
        Jigsaw& j = opened();
        j.startButton->click();
        play({1});
        env->clock.advance(1700);

        QCOMPARE(env->messages, QStringList{QStringLiteral("  Picture(s) not found ! \nSet120.jpg")});
        QCOMPARE(j.PuzzleNumber, 2);
        QCOMPARE(j.LastTopic, 2);
        QCOMPARE(j.answerField->answerWord(), QStringLiteral("un chat"));
        QCOMPARE(j.MyScore->text(), QStringLiteral("10"));
        QVERIFY(!j.PictureBox->pixmap().isNull());
        env->clock.advance(SlideMs);
        QVERIFY(answerIsOpen());
    }

    void withNoPicturesAtAllTheGameStopsAfterAFewTopics()
    {
        env.reset();
        env = std::make_unique<WindowsTestEnvironment>(noPictures.path());
        Jigsaw& j = opened();
        j.startButton->click();
        QCOMPARE(env->messages.size(), 3);
        verifyReady(j);
        env->clock.advance(10000);
        QVERIFY(env->modalsShown.isEmpty());
    }

    void wordsWithNothingToWriteAreNeverPlayed()
    {
        env->scriptRandom(
            {topicDraw(6), wordDraw(EmptyWord), wordDraw(DigitsWord), wordDraw(1), pieceDraw(0), pieceDraw(1)});
        Jigsaw& j = opened();
        j.startButton->click();
        QCOMPARE(j.WordNumber, 1);
        QCOMPARE(j.answerField->text(), QStringLiteral("un ????"));
        play({6, 1, Lost});
        env->clock.advance(1700);
        QVERIFY(!env->sounds.contains(QStringLiteral("Set6/Set67.wav")));
        QVERIFY(env->sounds.contains(QStringLiteral("Set6/Set61.wav")));
    }

    void capitalLettersHaveNoArticleWrittenIn()
    {
        state().CapitalLetters = true;
        Jigsaw& j = started({{7, 1}});
        QCOMPARE(j.Keyboard.Letter['A']->text(), QStringLiteral("A"));
        QCOMPARE(j.Keyboard.Char[4]->text(), QStringLiteral("É"));
        QCOMPARE(j.answerField->answerWord(), QStringLiteral("UN CHAT"));
        QCOMPARE(j.answerField->text(), QStringLiteral("?? ????"));
        QCOMPARE(j.answerField->cursorPosition(), 0);
        env->clock.advance(SlideMs);
        QTest::keyClicks(j.answerField, QStringLiteral("un chat"));
        QCOMPARE(j.answerField->text(), QStringLiteral("UN CHAT"));
        pressEnter();
        QVERIFY(j.PuzzleSolved);
    }

    void theOnScreenKeysWriteAndEnterSendsFromThem()
    {
        state().ShowKeyboard = true;
        Jigsaw& j = started({{8, 2}});
        env->clock.advance(SlideMs);
        QCOMPARE(j.answerField->text(), QStringLiteral("l'?????"));
        // From before the apostrophe, which the keys have no key for: the letters go on after it.
        j.answerField->setCursorPosition(1);
        j.Keyboard.Char[4]->click(); // é
        QCOMPARE(j.focusWidget(), j.answerField);
        for (char letter : {'C', 'O', 'L', 'E'}) {
            j.Keyboard.Letter[letter]->setFocus();
            j.Keyboard.Letter[letter]->click();
            QCOMPARE(j.focusWidget(), j.answerField);
        }
        QCOMPARE(j.answerField->text(), QStringLiteral("l'école"));

        // Enter on a key sends the answer rather than pressing the key again.
        j.Keyboard.Letter['X']->setFocus();
        QTest::keyClick(j.Keyboard.Letter['X'], Qt::Key_Return);
        QVERIFY(!answerIsOpen());
        QVERIFY(j.PuzzleSolved);
        QCOMPARE(j.answerField->text(), QStringLiteral("l'école"));
    }

    // While the field is open, Enter sends the answer wherever the focus is; Space still
    // presses the focused button.
    void enterSendsTheAnswerWhereverTheFocusIs_data()
    {
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("key");
        for (int i = 0; i < int(focusRows().size()); ++i)
            QTest::addRow("%s", focusRows()[i].name) << i << int(Qt::Key_Return);
        QTest::newRow("Arrêter, keypad Enter") << focusRowNamed("Arrêter") << int(Qt::Key_Enter);
    }
    void enterSendsTheAnswerWhereverTheFocusIs()
    {
        QFETCH(int, focus);
        QFETCH(int, key);
        state().ShowKeyboard = true;
        Jigsaw& j = started({{8, 1}});
        env->clock.advance(SlideMs);
        QTest::keyClicks(j.answerField, QStringLiteral("chat"));
        QWidget* focused = focusRows()[focus].place(j);
        QCOMPARE(j.focusWidget(), focused);
        QTest::keyClick(focused, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY(j.PuzzleSolved);
        QVERIFY(j.endPuzzleTimer.isEnabled());
        QCOMPARE(j.answerField->text(), QStringLiteral("un chat"));
        QVERIFY(j.stopButton->isVisible());
        QCOMPARE(j.PuzzleNumber, 1);
    }

    // While the field is open, a character typed with a button focused (after Tab to "OK",
    // say) goes to the field too, and the focus with it.
    void charactersTypedOnAButtonGoToTheField_data()
    {
        QTest::addColumn<int>("focus");
        for (int i = 0; i < int(focusRows().size()); ++i)
            if (focusRows()[i].button)
                QTest::addRow("%s", focusRows()[i].name) << i;
    }
    void charactersTypedOnAButtonGoToTheField()
    {
        QFETCH(int, focus);
        state().ShowKeyboard = true;
        Jigsaw& j = started({{8, 1}});
        env->clock.advance(SlideMs);
        QTest::keyClicks(j.answerField, QStringLiteral("ch"));
        QWidget* focused = focusRows()[focus].place(j);
        typeOnKeyboard(focused, QStringLiteral("a"));
        QCOMPARE(j.focusWidget(), j.answerField);
        typeOnKeyboard(j.focusWidget(), QStringLiteral("t"));
        QCOMPARE(j.answerField->text(), QStringLiteral("un chat"));
        QCOMPARE(j.focusWidget(), j.answerField);
        QVERIFY(answerIsOpen());
        QCOMPARE(env->beeps, 0);
    }

    void spaceOnArreterStillStopsTheGame()
    {
        Jigsaw& j = started({{8, 1}});
        env->clock.advance(SlideMs);
        j.stopButton->setFocus();
        QTest::keyClick(j.stopButton, Qt::Key_Space);
        verifyReady(j);
    }

    void keysDoNothingWhileTheFieldIsClosed()
    {
        Jigsaw& j = started({{9, 1}});
        env->clock.advance(SlideMs - 20);
        j.Keyboard.Letter['C']->click();
        j.Keyboard.Char[0]->click();
        QCOMPARE(j.answerField->text(), QStringLiteral("un ????"));
        env->clock.advance(20);
        pressEnter();
        env->clock.advance(400);
        j.Keyboard.Letter['C']->click();
        j.Keyboard.Char[0]->click();
        pressEnter();
        QCOMPARE(j.answerField->text(), QStringLiteral("un ????"));
        QCOMPARE(j.Tries, 2);
    }

    void arreterReturnsToTheReadyState_data()
    {
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<int>("foundAt");
        QTest::addColumn<QString>("typed");
        QTest::newRow("cover sliding") << 1000 << false << 2 << QString();
        QTest::newRow("answering") << int(SlideMs) << false << 2 << QString();
        QTest::newRow("wrong answer shown") << 400 << true << 2 << QString();
        QTest::newRow("picture revealed") << 1000 << true << 1 << QStringLiteral("maison");
    }
    void arreterReturnsToTheReadyState()
    {
        QFETCH(int, afterMs);
        QFETCH(bool, answers);
        QFETCH(int, foundAt);
        QFETCH(QString, typed);
        Jigsaw& j = started({{10, 0, foundAt}});
        if (answers) {
            env->clock.advance(SlideMs);
            QTest::keyClicks(j.answerField, typed);
            pressEnter();
        }
        env->clock.advance(afterMs);
        QVERIFY(j.stopButton->isVisible());
        j.stopButton->click();
        verifyReady(j);
        env->clock.advance(10000);
        QVERIFY(env->modalsShown.isEmpty());
        verifyReady(j);
    }

    void theMenuButtonLeavesTheGameReadyForNextTime()
    {
        Jigsaw& j = started({{11}});
        j.stopButton->click();
        j.menuButton->click();
        QCOMPARE(state().CurrentGame, int(MenuShowing));
        QCOMPARE(j.LastTopic, 11);
        QVERIFY(!j.isVisible());
        QVERIFY(!j.okButton->isVisible());
    }

    void notesAndOptionsGiveTheFocusBackToCommencer()
    {
        Jigsaw& j = opened();
        j.notesButton->setFocus();
        j.notesButton->click();
        QCOMPARE(env->modalsShown.last(), QStringLiteral("Help"));
        QCOMPARE(j.focusWidget(), j.startButton);

        j.optionsButton->setFocus();
        env->responders.push_back([](QDialog&) { state().CapitalLetters = true; });
        j.optionsButton->click();
        QCOMPARE(j.focusWidget(), j.startButton);
        QCOMPARE(j.Keyboard.Letter['A']->text(), QStringLiteral("A"));
        QCOMPARE(j.Keyboard.Char[0]->text(), QStringLiteral("À"));
    }
};

QTEST_MAIN(JigsawTest)
#include "test_jigsaw.moc"
