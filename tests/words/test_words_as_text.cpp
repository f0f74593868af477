// SPDX-License-Identifier: GPL-3.0-or-later
// A word is text, never markup. Words that look like HTML, read from the catalogue as a word
// file's would be, and players named the same way, go through every widget that shows a word or
// a name: each shows the characters as typed, and nothing the markup names is read. A label
// left to guess would take <img src="..."> for a picture to load: /dev/zero never ends, and a
// FIFO blocks its reader until a writer comes. Here a thread keeps a writer ready at the FIFO and
// counts its readers, so that a read is seen and never hangs the test; /dev/zero comes last and
// is left out once an earlier row has failed, since it would then be read until memory runs out.

#include "Fixtures.h"
#include "OpenGame.h"
#include "TestSets.h"
#include "WindowsTestEnvironment.h"

#include "app/Windows.h"
#include "base/ChoiceLabel.h"
#include "base/SharedState.h"
#include "dialogs/OnScreenKeyboard.h"
#include "dialogs/ResultBoxes.h"
#include "frame/TopicGame.h"
#include "games/guess/Guessing.h"
#include "games/hangman/Hangman.h"
#include "games/hangman/HangmanRules.h"
#include "games/jigsaw/Jigsaw.h"
#include "games/jigsaw/JigsawAnswerField.h"
#include "games/memory/Memory.h"
#include "games/millionaire/Millionaire.h"
#include "games/snap/Snap.h"
#include "games/tictactoe/TicTacToe.h"
#include "words/TopicTable.h"
#include "words/WordSet.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A FIFO with a writer always waiting at it: each reader that opens it is counted and finds it
// empty at once.
class WatchedFifo
{
public:
    explicit WatchedFifo(const QString& path) : m_path(QFile::encodeName(path))
    {
        if (mkfifo(m_path.constData(), 0600) == 0)
            m_writer = std::thread([this] { keepAWriterReady(); });
    }
    ~WatchedFifo()
    {
        if (!m_writer.joinable())
            return;
        m_stopping = true;
        // Opening it to read lets the waiting writer through; it sees the stop and ends.
        const int reader = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
        m_writer.join();
        if (reader >= 0)
            ::close(reader);
    }
    bool made() const { return m_writer.joinable(); }
    int readers() const { return m_readers; }

private:
    void keepAWriterReady()
    {
        for (;;) {
            const int writer = ::open(m_path.constData(), O_WRONLY);
            if (m_stopping) {
                if (writer >= 0)
                    ::close(writer);
                return;
            }
            ++m_readers;
            if (writer >= 0)
                ::close(writer);
        }
    }

    QByteArray m_path;
    std::thread m_writer;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_readers{0};
};

// What a label shows, decided as QLabel decides it (markup when its format says so, or when it
// is left to guess and the text looks like markup) but without laying anything out, which is
// what would read a picture the markup names.
QString shownText(const QLabel* label)
{
    const bool markup = label->textFormat() == Qt::RichText
                        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return markup ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

// What a tool tip shows: QToolTip takes a tip that looks like markup as such.
QString shownToolTip(const QWidget* widget)
{
    const QString tip = widget->toolTip();
    if (!Qt::mightBeRichText(tip))
        return tip;
    return QTextDocumentFragment::fromHtml(tip).toPlainText().replace(QChar::Nbsp, u' ');
}

QString folderOf(int topic) { return QStringLiteral("T%1").arg(topic); }

// The labels of a window that show something else than their text as typed.
QStringList labelsShowingMarkup(const QWidget& window)
{
    QStringList faults;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (shownText(label) != label->text())
            faults.append(label->text());
    }
    return faults;
}

// One of the nine words of the set.
bool isWordOfTheSet(const WordSet& set, const QString& text)
{
    return std::any_of(set.words.begin(), set.words.end(), [&text](const Word& word) { return word.shown == text; });
}

} // namespace

// A failed check ends the row there: the next steps would fail for the same reason.
#define CHECK_SHOWN_AS_TYPED_AND_DRAWN(window)                                                                         \
    do {                                                                                                               \
        checkShownAsTypedAndDrawn(window);                                                                             \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)
#define REVIEW_SHOWS_FIRST_WORD(screen, wordBox)                                                                       \
    do {                                                                                                               \
        reviewShowsTheFirstWord(screen, wordBox);                                                                      \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

class WordsAsTextTest : public QObject
{
    Q_OBJECT

    DataFolder data;
    std::unique_ptr<WindowsTestEnvironment> env;
    // The FIFO's folder has a short name: hangman is played by pressing letters its path lacks.
    QTemporaryDir fifoFolder{QDir::tempPath() + QStringLiteral("/f-XXXXXX")};
    std::unique_ptr<WatchedFifo> fifo;
    QString marker; // the markup, as typed
    bool anEarlierRowFailed = false;

    // Topic t's nine words: the markup with the word's own number after it.
    static QStringList wordsOf(const QString& markup, int topic)
    {
        QStringList words;
        for (int n = 0; n < 9; ++n)
            words.append(markup + QStringLiteral(" %1").arg(topic * 9 + n));
        return words;
    }

    // The catalogue of every topic, its words written without quotes as a user would write them
    // (a quoted field would end at the markup's first quote).
    void writeCatalogue(const QString& markup)
    {
        QString text;
        for (int t = 0; t < BuiltInTopicCount; ++t) {
            text += QStringLiteral("\"%1\"\r\n\"%2\"\r\n").arg(topicTitleOf(t), folderOf(t));
            for (const QString& word : wordsOf(markup, t))
                text += word + QStringLiteral("\r\n");
        }
        QStringEncoder windows1252("windows-1252");
        data.writeCatalogue(windows1252(text));
    }

    // Every label of the window shows its text as typed, and drawing it asks for nothing.
    void checkShownAsTypedAndDrawn(QWidget& window)
    {
        QCOMPARE(labelsShowingMarkup(window), QStringList());
        window.grab();
        QCOMPARE(fifo->readers(), 0);
    }

    TopicGame& readyTopicGame(int game, int topic)
    {
        giveTopicGames(loadedTopic(topic));
        return openFromMenu<TopicGame>(env->clock, game);
    }

    // The review's first word, in the screen's own word box.
    void reviewShowsTheFirstWord(TopicGame& screen, QLabel* wordBox)
    {
        screen.reviewButton->click();
        QCOMPARE(wordBox->text(), screen.words().words[0].shown);
        QVERIFY(wordBox->text().contains(marker));
        CHECK_SHOWN_AS_TYPED_AND_DRAWN(screen);
        screen.stopButton->click();
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (int t = 0; t < BuiltInTopicCount; ++t)
            data.writePictures(folderOf(t), 9, true);
    }

    void init()
    {
        QFETCH(QString, markup);
        if (anEarlierRowFailed && markup.contains(QStringLiteral("/dev/zero")))
            QSKIP("A widget shows markup: drawing this row would read /dev/zero without end");
        const QString fifoPath = fifoFolder.path() + QStringLiteral("/p");
        fifo = std::make_unique<WatchedFifo>(fifoPath);
        QVERIFY(fifo->made());
        marker = markup.replace(QStringLiteral("%FIFO%"), fifoPath);
        writeCatalogue(marker);
        env = std::make_unique<WindowsTestEnvironment>(data.path());
        SharedState& s = state();
        s.players.TwoPlayers = true;
        s.players.PlayerAName = marker;
        s.players.PlayerBName = marker;
        s.players.PlayerAKey = 'A';
        s.players.PlayerBKey = 'L';
    }
    void cleanup()
    {
        env.reset();
        anEarlierRowFailed = anEarlierRowFailed || QTest::currentTestFailed();
        fifo.reset();
        QDir(fifoFolder.path()).remove(QStringLiteral("p"));
    }

    void everyWidgetShowsAWordAsTyped_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::newRow("bold") << QStringLiteral("<b>x</b>");
        QTest::newRow("entity") << QStringLiteral("&amp;");
        QTest::newRow("picture from a FIFO") << QStringLiteral("<img src=\"%FIFO%\">");
        QTest::newRow("link to /dev/zero") << QStringLiteral("<a href=\"file:///dev/zero\">lien</a>");
        QTest::newRow("picture from /dev/zero") << QStringLiteral("<img src=\"/dev/zero\">");
    }

    void everyWidgetShowsAWordAsTyped()
    {
        // Snap: the review, then the two cards of a game.
        {
            TopicGame& screen = readyTopicGame(SnapGame, 0);
            Snap& snap = windows().snap();
            REVIEW_SHOWS_FIRST_WORD(screen, screen.findChild<QLabel*>(QStringLiteral("reviewWordBox")));
            screen.startButton->click();
            env->clock.advance(5000);
            QVERIFY(isWordOfTheSet(snap.words(), snap.cardWords[0]->text())
                    || isWordOfTheSet(snap.words(), snap.cardWords[1]->text()));
            QVERIFY(snap.playerACaption->text().contains(marker) && snap.playerBCaption->text().contains(marker));
            CHECK_SHOWN_AS_TYPED_AND_DRAWN(screen);
            screen.stopButton->click();
        }
        // Tic-tac-toe: the review, then the nine word boxes of the board.
        {
            TopicGame& screen = readyTopicGame(TicTacToeGame, 1);
            TicTacToe& board = windows().ticTacToe();
            REVIEW_SHOWS_FIRST_WORD(screen, board.ReviewWordBox);
            screen.startButton->click();
            env->clock.advance(3000);
            for (const ChoiceLabel* box : board.WordBox)
                QVERIFY(isWordOfTheSet(board.words(), box->text()));
            CHECK_SHOWN_AS_TYPED_AND_DRAWN(screen);
            screen.stopButton->click();
        }
        // Guess-what: the review, then the list of the nine words.
        {
            TopicGame& screen = readyTopicGame(GuessGame, 2);
            Guessing& guess = windows().guessing();
            REVIEW_SHOWS_FIRST_WORD(screen, guess.WordBox);
            screen.startButton->click();
            env->clock.advance(3000);
            for (int n = 0; n < 9; ++n)
                QVERIFY(guess.WordList->text().contains(guess.words().words[n].shown + u'\n'));
            CHECK_SHOWN_AS_TYPED_AND_DRAWN(screen);
            screen.stopButton->click();
        }
        // Memory: the review.
        {
            TopicGame& screen = readyTopicGame(MemoryGame, 3);
            REVIEW_SHOWS_FIRST_WORD(screen, screen.findChild<QLabel*>(QStringLiteral("reviewWordBox")));
        }
        // The quiz: the four answers.
        {
            auto& quiz = openFromMenu<Millionaire>(env->clock, MillionaireGame);
            quiz.startButton->click();
            env->clock.advance(15000);
            for (const ChoiceLabel* answer : quiz.AnswerBox)
                QVERIFY(answer->text().startsWith(marker + u' '));
            CHECK_SHOWN_AS_TYPED_AND_DRAWN(quiz);
            quiz.stopButton->click();
        }
        // Hangman: the word revealed after eight misses.
        {
            auto& hangman = openFromMenu<Hangman>(env->clock, HangmanGame);
            hangman.startButton->click();
            int misses = 0;
            for (char letter = 'A'; letter <= 'Z' && misses < 8; ++letter) {
                if (marker.contains(QChar(letter), Qt::CaseInsensitive))
                    continue;
                hangman.Keyboard.Letter[letter]->click();
                env->clock.advance(900);
                ++misses;
            }
            QCOMPARE(misses, 8);
            env->clock.advance(1200);
            const auto& words = hangman.words().words;
            QVERIFY(std::any_of(words.begin(), words.end(), [&](const Word& word) {
                return hangman.patternLabel->text() == hangman::spacedPattern(word.shown);
            }));
            CHECK_SHOWN_AS_TYPED_AND_DRAWN(hangman);
        }
        // The jigsaw: the answer field holds the word's markup as typed.
        {
            auto& jigsaw = openFromMenu<Jigsaw>(env->clock, JigsawGame);
            jigsaw.startButton->click();
            env->clock.advance(3000);
            jigsaw.answerField->showAnswerWord();
            QVERIFY(jigsaw.answerField->text().contains(marker));
            CHECK_SHOWN_AS_TYPED_AND_DRAWN(jigsaw);
            jigsaw.stopButton->click();
        }
        // The result box: a player's name in its line and in its tool tip.
        {
            WinGame box;
            ResultBox::setLine(box.messageLine, marker + QStringLiteral(" gagne!"),
                               u' ' + marker + QStringLiteral(" wins! "));
            QCOMPARE(shownText(box.messageLine), marker + QStringLiteral(" gagne!"));
            QCOMPARE(shownToolTip(box.messageLine), u' ' + marker + QStringLiteral(" wins! "));
            CHECK_SHOWN_AS_TYPED_AND_DRAWN(box);
        }
        QVERIFY(env->messages.isEmpty());
    }
};

QTEST_MAIN(WordsAsTextTest)
#include "test_words_as_text.moc"
