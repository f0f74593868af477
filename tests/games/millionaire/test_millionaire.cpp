// SPDX-License-Identifier: GPL-3.0-or-later
// The Millionaire screen played on the virtual clock with scripted draws, over a small data
// folder of our own: every topic "T<i>" has nine words "mot<i>-<n>", each picture a colour of
// its own and each recording a short silence, so that a test knows what every draw shows.

#include "Fixtures.h"
#include "Legibility.h"
#include "OpenGame.h"
#include "WindowsTestEnvironment.h"

#include "app/Windows.h"
#include "base/ChoiceLabel.h"
#include "base/Geometry.h"
#include "base/SharedState.h"
#include "dialogs/ResultBoxes.h"
#include "games/millionaire/Millionaire.h"
#include "words/TopicTable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>

namespace {

constexpr int LongWordTopic = 20; // its words 0 to 3 are 18, 19, 22 and 23 letters long
constexpr int BrokenTopic = 30;   // its last picture is missing

double drawFor(int k, int n) { return (k + 0.5) / n; }

QColor wordColour(int n) { return QColor::fromHsv(n * 40, 255, 255); }

QString wordOf(int topic, int n)
{
    if (topic == LongWordTopic && n < 4) {
        const int lengths[] = {18, 19, 22, 23};
        return QString(lengths[n], QChar(u'a' + n));
    }
    return QStringLiteral("mot%1-%2").arg(topic).arg(n);
}

// Writes the 78 topics with their sounds, and their pictures when asked, each word's picture
// in a colour of its own.
void writeDataFolder(const DataFolder& folder, bool withPictures)
{
    QByteArray catalogue;
    for (int topic = 0; topic < 78; ++topic) {
        const QString setName = QStringLiteral("T%1").arg(topic);
        QStringList words;
        for (int n = 0; n < 9; ++n)
            words.append(wordOf(topic, n));
        catalogue += DataFolder::record(topicTitleOf(topic), setName, words);
        folder.writeSounds(setName);
        for (int n = 0; n < 9; ++n) {
            if (withPictures && !(topic == BrokenTopic && n == 8))
                DataFolder::writePicture(folder.path() + QStringLiteral("Pictures/%1/%1%2.jpg").arg(setName).arg(n),
                                         wordColour(n));
        }
    }
    folder.writeCatalogue(catalogue);
    for (const char* effect : {"dingdong.wav", "uhu.wav", "success.wav", "Blank.wav"})
        DataFolder::writeSound(folder.path() + QStringLiteral("Sounds/") + QString::fromLatin1(effect));
}

// The draws of one question: its topic, its four words (the first is the picture's) and the
// order of the boxes.
struct Question
{
    int topic;
    std::array<int, 4> words{0, 1, 2, 3};
    std::array<int, 4> order{0, 1, 2, 3};
};

std::vector<double> drawsOf(const std::vector<Question>& questions)
{
    std::vector<double> draws;
    for (const Question& q : questions) {
        draws.push_back(drawFor(q.topic, 78));
        for (int w : q.words)
            draws.push_back(drawFor(w, 9));
        for (int b : q.order)
            draws.push_back(drawFor(b, 4));
    }
    return draws;
}

// Questions on topics 1, 2, 3... with the right word in box (i mod 4).
std::vector<Question> questionsOnNewTopics(int count)
{
    std::vector<Question> questions;
    for (int i = 0; i < count; ++i) {
        Question q{1 + i};
        const int correct = i % 4;
        q.order = {1, 2, 3, 1};
        q.order[correct] = 0;
        for (int b = 0, next = 1; b < 4; ++b)
            if (b != correct)
                q.order[b] = next++;
        questions.push_back(q);
    }
    return questions;
}

QColor backOf(const QWidget* widget) { return widget->palette().color(QPalette::Window); }
QColor textOf(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

const QColor White{255, 255, 255};
const QColor Navy{0, 0, 128};
const QColor Peach{255, 192, 128};
const QColor Green{0, 255, 0};

struct Result
{
    QString title, titleTip, text, textTip;
    QColor textColour;
    QPoint place;
};

} // namespace

class MillionaireTest : public QObject
{
    Q_OBJECT

    DataFolder dataDir;
    DataFolder noPicturesDir;
    std::unique_ptr<WindowsTestEnvironment> env;

    QString dataFolder() const { return dataDir.path(); }

    Millionaire& openedQuiz()
    {
        Millionaire& quiz = openFromMenu<Millionaire>(env->clock, MillionaireGame);
        return quiz;
    }

    // From a question's start to the moment an answer is awaited.
    void letAnswersAppear() { env->clock.advance(4 * 1700); }

    void answer(Millionaire& quiz, int box)
    {
        letAnswersAppear();
        QTest::mouseClick(quiz.AnswerBox[box], Qt::LeftButton);
        // The choice is taken: its box turns orange.
        QCOMPARE(backOf(quiz.AnswerBox[box]), Peach);
        env->clock.advance(1200 + 1500);
    }

    int wrongBox(const Millionaire& quiz) const { return (quiz.CorrectBox + 1) % 4; }

    // Answers count questions right, pressing "Suivant" after each but the last.
    void answerRight(Millionaire& quiz, int count)
    {
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                QTest::mouseClick(quiz.nextButton, Qt::LeftButton);
            answer(quiz, quiz.CorrectBox);
        }
    }

    // Records what the result box shows when it comes up.
    void expectResult(Result& result)
    {
        env->responders.push_back([&result](QDialog& dialog) {
            auto& box = static_cast<WinGame&>(dialog);
            result = {box.titleLine->text(),      box.titleLine->toolTip(), box.messageLine->text(),
                      box.messageLine->toolTip(), textOf(box.messageLine),  box.pos()};
        });
    }

    int count(const QString& sound) const { return int(env->sounds.count(sound)); }

    void verifyReady(const Millionaire& quiz)
    {
        QVERIFY(quiz.startButton->isVisible());
        QVERIFY(quiz.optionsButton->isVisible());
        QVERIFY(quiz.notesButton->isVisible());
        QVERIFY(quiz.menuButton->isVisible());
        QVERIFY(!quiz.stopButton->isVisible());
        QVERIFY(!quiz.nextButton->isVisible());
        // No answer is awaited: a click on a box chooses nothing.
        QTest::mouseClick(quiz.AnswerBox[0], Qt::LeftButton);
        QVERIFY(!quiz.revealTimer.isEnabled());
        for (const QLabel* row : quiz.Money) {
            QCOMPARE(backOf(row), Navy);
            QCOMPARE(textOf(row), Peach);
        }
        for (const QLabel* box : quiz.AnswerBox) {
            QVERIFY(box->text().isEmpty());
            QCOMPARE(backOf(box), White);
        }
        QVERIFY(quiz.PictureBox->pixmap().isNull());
        for (const Timer* timer : {&quiz.displayTimer, &quiz.revealTimer, &quiz.ladderTimer, &quiz.resultTimer})
            QVERIFY(!timer->isEnabled());
    }

private Q_SLOTS:
    void initTestCase()
    {
        writeDataFolder(dataDir, true);
        writeDataFolder(noPicturesDir, false);
    }
    void init() { env = std::make_unique<WindowsTestEnvironment>(dataFolder()); }
    void cleanup() { env.reset(); }

    void opensReadyWithTheLadderCaptions()
    {
        Millionaire& quiz = openedQuiz();
        verifyReady(quiz);
        QVERIFY(!quiz.HandOffTimer.isEnabled());
        QCOMPARE(quiz.Money[0]->text(), QStringLiteral("  1      €100"));
        QCOMPARE(quiz.Money[14]->text(), QStringLiteral("15      €1 MILLION"));
        // Row 1 at the bottom, row 15 at the top.
        QVERIFY(quiz.Money[0]->y() > quiz.Money[14]->y());
        QCOMPARE(quiz.notesButton->toolTip(), QStringLiteral(" Notes"));
    }

    void answersAppearOneByOneAndAreSpoken()
    {
        Question q{7, {4, 8, 0, 2}, {2, 0, 3, 1}};
        env->scriptRandom(drawsOf({q}));
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);

        QVERIFY(!quiz.startButton->isVisible());
        QVERIFY(!quiz.optionsButton->isVisible() && !quiz.notesButton->isVisible() && !quiz.menuButton->isVisible());
        QVERIFY(quiz.stopButton->isVisible());
        QCOMPARE(quiz.words().title, topicTitleOf(7));
        QCOMPARE(quiz.LastTopic, 7);
        QCOMPARE(quiz.CorrectBox, 1);
        // The picture is that of the question's first word.
        QCOMPARE(quiz.PictureBox->pixmap().toImage().pixelColor(10, 10).hue() / 10, wordColour(4).hue() / 10);

        // Box b shows QuestionWords(BoxOrder(b)): 0, 4, 2, 8.
        const QString expected[] = {QStringLiteral("mot7-0"), QStringLiteral("mot7-4"), QStringLiteral("mot7-2"),
                                    QStringLiteral("mot7-8")};
        for (int b = 0; b < 4; ++b) {
            env->clock.advance(1699);
            QVERIFY(quiz.AnswerBox[b]->text().isEmpty());
            env->clock.advance(1);
            QCOMPARE(quiz.AnswerBox[b]->text(), expected[b]);
            QCOMPARE(env->lastSound(), QStringLiteral("T7/T7%1.wav").arg(expected[b].back()));
            // The key 1 answers once the last box is filled, and not before.
            QTest::keyClick(&quiz, Qt::Key_1);
            QCOMPARE(backOf(quiz.AnswerBox[0]), b == 3 ? Peach : White);
        }
        QVERIFY(!quiz.displayTimer.isEnabled());
    }

    void rightAnswerTurnsOrangeThenGreenAndClimbsTheLadder()
    {
        env->scriptRandom(drawsOf(questionsOnNewTopics(2)));
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        letAnswersAppear();
        QTest::mouseClick(quiz.AnswerBox[0], Qt::LeftButton);
        QCOMPARE(backOf(quiz.AnswerBox[0]), Peach);
        QCOMPARE(quiz.ChosenBox, 0);

        // 1200 ms after the choice, the right box turns green and its word is said again.
        const int soundsBefore = int(env->sounds.size());
        env->clock.advance(1199);
        QCOMPARE(backOf(quiz.AnswerBox[0]), Peach);
        QCOMPARE(int(env->sounds.size()), soundsBefore);
        env->clock.advance(1);
        QCOMPARE(backOf(quiz.AnswerBox[0]), Green);
        QCOMPARE(env->lastSound(), QStringLiteral("T1/T10.wav")); // the right word, again
        QCOMPARE(quiz.LadderLevel, 0);

        // 1500 ms later the answer is judged.
        env->clock.advance(1499);
        QCOMPARE(quiz.LadderLevel, 0);
        env->clock.advance(1);
        QCOMPARE(quiz.LadderLevel, 1);
        QCOMPARE(backOf(quiz.Money[0]), Peach);
        QCOMPARE(textOf(quiz.Money[0]), Navy);
        QCOMPARE(env->lastSound(), QStringLiteral("dingdong.wav"));
        QVERIFY(quiz.nextButton->isVisible());
        QVERIFY(quiz.stopButton->isVisible());

        QTest::mouseClick(quiz.nextButton, Qt::LeftButton);
        QVERIFY(!quiz.nextButton->isVisible());
        QCOMPARE(quiz.words().title, topicTitleOf(2));
        QCOMPARE(backOf(quiz.AnswerBox[0]), White);
        QVERIFY(quiz.AnswerBox[0]->text().isEmpty());
    }

    void wrongAnswerKeepsTheChoiceOrangeBesideTheGreen()
    {
        env->scriptRandom(drawsOf({{3, {0, 1, 2, 3}, {1, 0, 2, 3}}}));
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        letAnswersAppear();
        QTest::mouseClick(quiz.AnswerBox[3], Qt::LeftButton);
        env->clock.advance(1200);
        QCOMPARE(backOf(quiz.AnswerBox[3]), Peach);
        QCOMPARE(backOf(quiz.AnswerBox[1]), Green);
        env->clock.advance(1500);
        QCOMPARE(quiz.LadderLevel, 0);
        QVERIFY(!quiz.nextButton->isVisible());
        QVERIFY(quiz.resultTimer.isEnabled());
    }

    void fifteenRightAnswersWinTheMillion()
    {
        env->scriptRandom(drawsOf(questionsOnNewTopics(15)));
        Millionaire& quiz = openedQuiz();
        quiz.move(100, 80);
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        for (int level = 1; level <= 15; ++level) {
            if (level > 1)
                QTest::mouseClick(quiz.nextButton, Qt::LeftButton);
            answer(quiz, quiz.CorrectBox);
            QCOMPARE(quiz.LadderLevel, level);
            // Only the row reached is marked.
            for (int row = 0; row < 15; ++row)
                QCOMPARE(backOf(quiz.Money[row]), row == level - 1 ? Peach : Navy);
            QCOMPARE(count(QStringLiteral("dingdong.wav")), std::min(level, 14));
        }
        QVERIFY(!quiz.nextButton->isVisible());
        QCOMPARE(env->lastSound(), QStringLiteral("success.wav"));

        Result result;
        expectResult(result);
        env->clock.advance(1999);
        QVERIFY(env->modalsShown.isEmpty());
        env->clock.advance(1);
        QCOMPARE(env->modalsShown, QStringList{QStringLiteral("WinGame")});
        QCOMPARE(result.title, QStringLiteral("Bravo !"));
        QCOMPARE(result.titleTip, QStringLiteral(" Well done! "));
        QCOMPARE(result.text, QStringLiteral("Tu as gagné 1 million d'euros"));
        QCOMPARE(result.textTip, QStringLiteral(" You have won 1 million euros. "));
        QCOMPARE(result.textColour, QColor(Qt::black));
        const QPoint origin = quiz.mapToGlobal(quiz.Background->pos());
        const int boxWidth = windows().winGame().width();
        QCOMPARE(result.place, QPoint(origin.x() + geometry::px(6960 - geometry::twips(boxWidth) / 2),
                                      origin.y() + geometry::px(4980)));
        QCOMPARE(quiz.WinningsText, QStringLiteral("1 million"));
        verifyReady(quiz);
    }

    void aWrongAnswerEndsTheGame_data()
    {
        // clang-format off
        QTest::addColumn<int>("rightAnswers");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("first wrong") << 0 << QString() << QStringLiteral("Tu n'as rien gagné !");
        QTest::newRow("seven") << 7 << QString() << QStringLiteral("Tu as gagné 4,000 euros.");
        QTest::newRow("ten") << 10 << QStringLiteral("Pas mal !") << QStringLiteral("Tu as gagné 32,000 euros.");
        QTest::newRow("fourteen") << 14 << QStringLiteral("Très bien !")
                                  << QStringLiteral("Tu as gagné 500,000 euros.");
        // clang-format on
    }
    void aWrongAnswerEndsTheGame()
    {
        QFETCH(int, rightAnswers);
        QFETCH(QString, title);
        QFETCH(QString, text);
        env->scriptRandom(drawsOf(questionsOnNewTopics(rightAnswers + 1)));
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        answerRight(quiz, rightAnswers);
        if (rightAnswers > 0)
            QTest::mouseClick(quiz.nextButton, Qt::LeftButton);
        answer(quiz, wrongBox(quiz));

        QCOMPARE(quiz.LadderLevel, rightAnswers);
        QCOMPARE(env->lastSound(), QStringLiteral("uhu.wav"));
        QCOMPARE(count(QStringLiteral("dingdong.wav")), rightAnswers);
        // The last row reached stays marked until the reset.
        if (rightAnswers > 0)
            QCOMPARE(backOf(quiz.Money[rightAnswers - 1]), Peach);

        Result result;
        expectResult(result);
        env->clock.advance(2000);
        QCOMPARE(result.title, title);
        QCOMPARE(result.text, text);
        verifyReady(quiz);
    }

    void effectSoundsFollowTheSwitchButWordsAreAlwaysSpoken()
    {
        state().SoundEffectsOn = false;
        env->scriptRandom(drawsOf(questionsOnNewTopics(2)));
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        answerRight(quiz, 1);
        QTest::mouseClick(quiz.nextButton, Qt::LeftButton);
        answer(quiz, wrongBox(quiz));
        env->clock.advance(2000);
        QCOMPARE(count(QStringLiteral("dingdong.wav")), 0);
        QCOMPARE(count(QStringLiteral("uhu.wav")), 0);
        QCOMPARE(count(QStringLiteral("T1/T10.wav")), 2); // shown, then the right answer
    }

    void clicksOutsideTheAwaitedMomentChangeNothing()
    {
        env->scriptRandom(drawsOf(questionsOnNewTopics(1)));
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);

        // While the words appear.
        env->clock.advance(3 * 1700);
        QTest::mouseClick(quiz.AnswerBox[0], Qt::LeftButton);
        QTest::keyClick(&quiz, Qt::Key_1);
        QCOMPARE(backOf(quiz.AnswerBox[0]), White);
        QVERIFY(!quiz.revealTimer.isEnabled());

        // After the choice, while it is judged.
        env->clock.advance(1700);
        QTest::mouseClick(quiz.AnswerBox[2], Qt::LeftButton);
        QTest::mouseClick(quiz.AnswerBox[0], Qt::LeftButton);
        QTest::keyClick(&quiz, Qt::Key_1);
        QCOMPARE(quiz.ChosenBox, 2);
        QCOMPARE(backOf(quiz.AnswerBox[0]), White);
        env->clock.advance(1200);
        QTest::mouseClick(quiz.AnswerBox[1], Qt::LeftButton);
        QCOMPARE(quiz.ChosenBox, 2);
        QCOMPARE(backOf(quiz.AnswerBox[1]), White);
    }

    void aPressDraggedOffTheBoxIsNoChoice()
    {
        env->scriptRandom(drawsOf(questionsOnNewTopics(1)));
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        letAnswersAppear();
        QLabel* box = quiz.AnswerBox[2];
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() + 20, 10));
        QCOMPARE(backOf(box), White);
        // The answer is still awaited.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(backOf(box), Peach);
    }

    void theKeyboardAloneLeadsThroughAGame()
    {
        env->scriptRandom(drawsOf(questionsOnNewTopics(2)));
        Millionaire& quiz = openedQuiz();
        QApplication::setActiveWindow(&quiz);
        QCOMPARE(QApplication::focusWidget(), quiz.startButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(quiz.stopButton->isVisible());
        QCOMPARE(quiz.LastTopic, 1);

        letAnswersAppear();
        QTest::keyClick(&quiz, Qt::Key(Qt::Key_1 + quiz.CorrectBox));
        env->clock.advance(1200 + 1500);
        QCOMPARE(quiz.LadderLevel, 1);
        // "Suivant" has the focus: Enter asks the next question.
        QCOMPARE(QApplication::focusWidget(), quiz.nextButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!quiz.nextButton->isVisible());
        QCOMPARE(quiz.LastTopic, 2);
        QVERIFY(quiz.displayTimer.isEnabled());
    }

    void afterOptionsAndNotesTheFocusIsOnCommencer_data()
    {
        QTest::addColumn<bool>("options");
        QTest::newRow("Options") << true;
        QTest::newRow("Notes") << false;
    }
    void afterOptionsAndNotesTheFocusIsOnCommencer()
    {
        QFETCH(bool, options);
        Millionaire& quiz = openedQuiz();
        QApplication::setActiveWindow(&quiz);
        QPushButton* opener = options ? quiz.optionsButton : quiz.notesButton;
        opener->setFocus();
        env->responders.push_back([this](QDialog& dialog) {
            env->clock.advance(20);
            dialog.reject();
        });
        QTest::keyClick(opener, Qt::Key_Space);
        QCOMPARE(env->modalsShown.size(), 1);
        QApplication::setActiveWindow(&quiz);
        QCOMPARE(QApplication::focusWidget(), quiz.startButton);
    }

    void theRowReachedReadsOnItsColour()
    {
        env->scriptRandom(drawsOf(questionsOnNewTopics(1)));
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        answer(quiz, quiz.CorrectBox);
        const QLabel* row = quiz.Money[0];
        QCOMPARE(backOf(row), Peach);
        QVERIFY(contrastRatio(textOf(row), backOf(row)) >= ReadableContrast);
        // The rows not reached read as well on the navy.
        QVERIFY(contrastRatio(textOf(quiz.Money[1]), backOf(quiz.Money[1])) >= ReadableContrast);
    }

    void keysOneToFourAnswerWithTheirBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("box");
        QTest::newRow("1 top left") << int(Qt::Key_1) << 0;
        QTest::newRow("2 top right") << int(Qt::Key_2) << 1;
        QTest::newRow("3 bottom left") << int(Qt::Key_3) << 2;
        QTest::newRow("4 bottom right") << int(Qt::Key_4) << 3;
        QTest::newRow("Enter answers nothing") << int(Qt::Key_Return) << -1;
        QTest::newRow("Space answers nothing") << int(Qt::Key_Space) << -1;
        QTest::newRow("5 answers nothing") << int(Qt::Key_5) << -1;
    }
    void keysOneToFourAnswerWithTheirBox()
    {
        QFETCH(int, key);
        QFETCH(int, box);
        env->scriptRandom(drawsOf(questionsOnNewTopics(1)));
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        letAnswersAppear();
        QTest::keyClick(&quiz, Qt::Key(key));
        // The chosen box alone turns orange; a key that answers nothing leaves every box white.
        for (int b = 0; b < 4; ++b)
            QCOMPARE(backOf(quiz.AnswerBox[b]), b == box ? Peach : White);
        QCOMPARE(quiz.revealTimer.isEnabled(), box >= 0);
        if (box >= 0)
            QCOMPARE(quiz.ChosenBox, box);
    }

    void noTwoQuestionsInARowFromOneTopicAcrossGames()
    {
        // The first game ends on topic 9; the next game's first draw of 9 is drawn again.
        std::vector<double> draws = drawsOf({{9}});
        draws.push_back(drawFor(9, 78));
        const std::vector<double> second = drawsOf({{10}, {9}});
        draws.insert(draws.end(), second.begin(), second.end());
        env->scriptRandom(draws);

        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        QCOMPARE(quiz.words().title, topicTitleOf(9));
        answer(quiz, wrongBox(quiz));
        env->clock.advance(2000);

        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        QCOMPARE(quiz.words().title, topicTitleOf(10));
        answerRight(quiz, 1);
        // A topic may come back after another one.
        QTest::mouseClick(quiz.nextButton, Qt::LeftButton);
        QCOMPARE(quiz.words().title, topicTitleOf(9));
    }

    void theFirstQuestionIsNeverTopicZero()
    {
        env->scriptRandom({drawFor(0, 78), drawFor(0, 78), drawFor(5, 78)});
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        QCOMPARE(quiz.words().title, topicTitleOf(5));
    }

    void longWordsShowInSmallerType()
    {
        env->scriptRandom(drawsOf({{LongWordTopic, {0, 1, 2, 3}, {0, 1, 2, 3}}}));
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        letAnswersAppear();
        const double expected[] = {22, 20, 20, 18};
        for (int b = 0; b < 4; ++b)
            QCOMPARE(quiz.AnswerBox[b]->font().pointSizeF(), expected[b]);
    }

    void arreterReturnsToTheReadyStateWithoutAResult_data()
    {
        // clang-format off
        QTest::addColumn<int>("rightAnswers");
        QTest::addColumn<int>("afterMs"); // after the last question started
        QTest::addColumn<bool>("chooses");
        QTest::newRow("words appearing") << 2 << 2500 << false;
        QTest::newRow("awaiting") << 2 << 4 * 1700 << false;
        QTest::newRow("judging") << 2 << 4 * 1700 + 1300 << true;
        QTest::newRow("Suivant showing") << 3 << 0 << false;
        QTest::newRow("ending") << 0 << 4 * 1700 + 1200 + 1500 + 1000 << true;
        // clang-format on
    }
    void arreterReturnsToTheReadyStateWithoutAResult()
    {
        QFETCH(int, rightAnswers);
        QFETCH(int, afterMs);
        QFETCH(bool, chooses);
        env->scriptRandom(drawsOf(questionsOnNewTopics(rightAnswers + 1)));
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        answerRight(quiz, rightAnswers);
        if (rightAnswers > 0 && afterMs > 0)
            QTest::mouseClick(quiz.nextButton, Qt::LeftButton);
        if (chooses) {
            letAnswersAppear();
            QTest::mouseClick(quiz.AnswerBox[wrongBox(quiz)], Qt::LeftButton);
            afterMs -= 4 * 1700;
        }
        env->clock.advance(afterMs);
        QVERIFY(quiz.stopButton->isVisible());

        QTest::mouseClick(quiz.stopButton, Qt::LeftButton);
        verifyReady(quiz);
        env->clock.advance(10000);
        QVERIFY(env->modalsShown.isEmpty());
        verifyReady(quiz);
    }

    void aTopicWhosePicturesWillNotLoadGivesWayToAnother()
    {
        std::vector<double> draws{drawFor(BrokenTopic, 78)};
        const std::vector<double> next = drawsOf({{31}});
        draws.insert(draws.end(), next.begin(), next.end());
        env->scriptRandom(draws);
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        QCOMPARE(env->messages, QStringList{QStringLiteral("  Picture(s) not found ! \nT308.jpg")});
        QCOMPARE(quiz.words().title, topicTitleOf(31));
        QCOMPARE(quiz.LastTopic, 31);
        QVERIFY(!quiz.PictureBox->pixmap().isNull());
        letAnswersAppear();
        QCOMPARE(quiz.AnswerBox[0]->text(), QStringLiteral("mot31-0"));
        QTest::mouseClick(quiz.AnswerBox[0], Qt::LeftButton);
        QCOMPARE(backOf(quiz.AnswerBox[0]), Peach);
    }

    void withNoPicturesAtAllTheGameStopsAfterAFewTopics()
    {
        env.reset();
        env = std::make_unique<WindowsTestEnvironment>(noPicturesDir.path());
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        QCOMPARE(env->messages.size(), 3);
        verifyReady(quiz);
        env->clock.advance(10000);
        QVERIFY(env->modalsShown.isEmpty());
    }

    void theMenuButtonLeavesTheGameReadyForNextTime()
    {
        env->scriptRandom(drawsOf(questionsOnNewTopics(1)));
        Millionaire& quiz = openedQuiz();
        QTest::mouseClick(quiz.startButton, Qt::LeftButton);
        answer(quiz, wrongBox(quiz));
        env->clock.advance(2000);

        QTest::mouseClick(quiz.menuButton, Qt::LeftButton);
        QCOMPARE(state().CurrentGame, int(MenuShowing));
        QCOMPARE(quiz.LastTopic, 1); // kept for the next quiz
        QVERIFY(!quiz.isVisible());
    }
};

QTEST_MAIN(MillionaireTest)
#include "test_millionaire.moc"
