// SPDX-License-Identifier: GPL-3.0-or-later
// Tic-tac-toe's rules and its computer player apart from the screen: the lines and the end of
// a game, who opens, the shuffles, the word sizes, the result box's texts, and the computer's
// choice at each level with its opening book.

#include "TestEnvironment.h"

#include "games/tictactoe/ComputerPlayer.h"
#include "games/tictactoe/TicTacToeRules.h"

#include <QTest>
#include <set>

using namespace tictactoe;
using enum ComputerLevel;

Q_DECLARE_METATYPE(TicTacToeBoard)

namespace {

// A board from a picture of it: "X" for the first player, "O" for the second (the computer's
// own mark), "." for a free square, row by row.
TicTacToeBoard board(const char* picture)
{
    TicTacToeBoard squares{};
    int square = 0;
    for (const char* c = picture; *c; ++c) {
        if (*c == ' ')
            continue;
        squares[square++] = *c == 'X' ? 1 : *c == 'O' ? 2 : 0;
    }
    Q_ASSERT(square == SquareCount);
    return squares;
}

// The draw that gives n from randomInt(9).
double draw(int n) { return (n + 0.5) / SquareCount; }

int marks(const TicTacToeBoard& squares, int mark)
{
    return static_cast<int>(std::count(squares.begin(), squares.end(), mark));
}

// Every board a game can pass through with a move still to make, whoever opened: the two
// players' counts differ by one at most, no line is complete, and a square is free.
std::vector<TicTacToeBoard> boardsToMoveOn()
{
    std::vector<TicTacToeBoard> boards;
    TicTacToeBoard squares{};
    for (int code = 0; code < 19683; ++code) { // 3 to the power 9
        for (int square = 0, rest = code; square < SquareCount; ++square, rest /= 3)
            squares[square] = rest % 3;
        const int first = marks(squares, 1);
        const int second = marks(squares, 2);
        if (std::abs(first - second) <= 1 && first + second < SquareCount
            && checkForWinner(squares, first + second + 1) == NoResult)
            boards.push_back(squares);
    }
    return boards;
}

} // namespace

class TicTacToeRulesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void everyLineWins_data()
    {
        QTest::addColumn<TicTacToeBoard>("squares");
        QTest::addColumn<int>("result");
        // Each line taken by each player, with the other player's marks elsewhere.
        for (const auto& line : Lines) {
            for (int player : {1, 2}) {
                TicTacToeBoard squares{};
                for (int square : line)
                    squares[square] = player;
                int others = 0;
                for (int square = 0; square < SquareCount && others < 2; ++square) {
                    if (squares[square] == 0) {
                        squares[square] = 3 - player;
                        ++others;
                    }
                }
                QTest::addRow("%d-%d-%d by player %d", line[0], line[1], line[2], player) << squares << player;
            }
        }
    }
    void everyLineWins()
    {
        QFETCH(TicTacToeBoard, squares);
        QFETCH(int, result);
        QCOMPARE(checkForWinner(squares, 6), result);
    }

    void theNinthMoveAndTheDraw_data()
    {
        // clang-format off
        QTest::addColumn<TicTacToeBoard>("squares");
        QTest::addColumn<int>("moveNumber");
        QTest::addColumn<int>("result");
        QTest::newRow("a line on the ninth move wins") << board("XOX OXO OXX") << 10 << int(FirstPlayerWon);
        QTest::newRow("nine squares, no line: a draw") << board("XOX OXX OXO") << 10 << int(Drawn);
        QTest::newRow("eight squares, no line: play on") << board("XOX OXX O.O") << 9 << int(NoResult);
        QTest::newRow("two in a row is no line") << board("XX. OO. ...") << 5 << int(NoResult);
        // clang-format on
    }
    void theNinthMoveAndTheDraw()
    {
        QFETCH(TicTacToeBoard, squares);
        QFETCH(int, moveNumber);
        QFETCH(int, result);
        QCOMPARE(checkForWinner(squares, moveNumber), result);
    }

    void whoOpens_data()
    {
        // clang-format off
        QTest::addColumn<int>("lastWinner");
        QTest::addColumn<int>("lastStarter");
        QTest::addColumn<int>("opener");
        QTest::newRow("the first player won: the second opens") << 1 << 1 << 2;
        QTest::newRow("the second player won: the first opens") << 2 << 1 << 1;
        QTest::newRow("the winner had not opened") << 1 << 2 << 2;
        QTest::newRow("draw after the first opened") << 3 << 1 << 2;
        QTest::newRow("draw after the second opened") << 3 << 2 << 1;
        QTest::newRow("stopped after the first opened") << 0 << 1 << 2;
        QTest::newRow("stopped after the second opened") << 0 << 2 << 1;
        QTest::newRow("nothing before") << 0 << 0 << 1;
        // clang-format on
    }
    void whoOpens()
    {
        QFETCH(int, lastWinner);
        QFETCH(int, lastStarter);
        QFETCH(int, opener);
        QCOMPARE(openingPlayer(lastWinner, lastStarter), opener);
    }

    void theFirstGameAfterTheScreenOpens_data()
    {
        // clang-format off
        QTest::addColumn<int>("lastWinner");
        QTest::addColumn<int>("lastStarter");
        QTest::addColumn<int>("opener");
        QTest::newRow("no game yet") << 0 << 0 << 1;
        QTest::newRow("the first player won at memory") << 1 << 1 << 2;
        QTest::newRow("the second player won at memory") << 2 << 2 << 1;
        QTest::newRow("a draw before") << 3 << 3 << 1;
        // clang-format on
    }
    void theFirstGameAfterTheScreenOpens()
    {
        QFETCH(int, lastWinner);
        QFETCH(int, lastStarter);
        QFETCH(int, opener);
        QCOMPARE(lastStarterAtLoad(lastWinner), lastStarter);
        QCOMPARE(openingPlayer(lastWinner, lastStarterAtLoad(lastWinner)), opener);
    }

    void anOrderDrawsAgainUntilTheNumberIsNew()
    {
        env->scriptRandom({draw(4), draw(4), draw(0), draw(8), draw(0), draw(4), draw(1), draw(2), draw(3), draw(5),
                           draw(8), draw(7), draw(6)});
        const std::array<int, SquareCount> expected{4, 0, 8, 1, 2, 3, 5, 7, 6};
        QCOMPARE(drawOrder(), expected);
    }

    void aLongerWordGetsASmallerFont_data()
    {
        // clang-format off
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<int>("points");
        const QList<std::tuple<int, int, int>> sizes = {
            {1, 14, 16}, {15, 14, 16}, {16, 13, 16}, {18, 13, 16}, {19, 13, 14},
            {20, 13, 14}, {21, 11, 14}, {22, 11, 14}, {23, 11, 13}, {40, 11, 13},
        };
        for (const auto& [length, capitals, normal] : sizes) {
            QTest::addRow("%d capitals", length) << length << true << capitals;
            QTest::addRow("%d as written", length) << length << false << normal;
        }
        // clang-format on
    }
    void aLongerWordGetsASmallerFont()
    {
        QFETCH(int, length);
        QFETCH(bool, capitals);
        QFETCH(int, points);
        QCOMPARE(wordBoxFontSize(length, capitals), points);
    }

    // The computer player.

    void eachLineIsCompletedOrBlocked_data()
    {
        // clang-format off
        QTest::addColumn<TicTacToeBoard>("squares");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("target");
        for (int t = 0; t < int(CompletionTests.size()); ++t) {
            const CompletionTest& test = CompletionTests[t];
            for (int side : {OwnMark, OpponentMark}) {
                TicTacToeBoard squares{};
                squares[test.pair[0]] = side;
                squares[test.pair[1]] = side;
                QTest::addRow("test %d, side %d", t + 1, side) << squares << side << test.target;
            }
        }
        // clang-format on
    }
    void eachLineIsCompletedOrBlocked()
    {
        QFETCH(TicTacToeBoard, squares);
        QFETCH(int, side);
        QFETCH(int, target);
        QCOMPARE(lineCompletion(squares, side), target);
        QCOMPARE(lineCompletion(squares, 3 - side), NoChoice);
        // A taken target completes nothing.
        squares[target] = 3 - side;
        QCOMPARE(lineCompletion(squares, side), NoChoice);
    }

    void theLastMatchingTestDecides_data()
    {
        QTest::addColumn<TicTacToeBoard>("squares");
        QTest::addColumn<int>("target");
        QTest::newRow("tests 1 and 3: 6, not 2") << board("OO. O.. .XX") << 6;
        QTest::newRow("tests 2 and 5: 8, not 1") << board("O.O .O. X..") << 8;
        QTest::newRow("tests 17 and 18: 1, not 3") << board("X.. .OO .OX") << 1;
        QTest::newRow("tests 11 and 24: 6, not 5") << board("XXO ... .OO") << 6;
    }
    void theLastMatchingTestDecides()
    {
        QFETCH(TicTacToeBoard, squares);
        QFETCH(int, target);
        QCOMPARE(lineCompletion(squares, OwnMark), target);
    }

    void winFirstThenBlockByLevel_data()
    {
        // clang-format off
        QTest::addColumn<TicTacToeBoard>("squares");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("moveNumber");
        QTest::addColumn<int>("square");
        // The random draws are 0, then 7: the first of them that is free.
        const auto allLevels = [](const char* name, TicTacToeBoard squares, int move, int novice, int moyen,
                                  int expert) {
            QTest::addRow("%s, novice", name) << squares << int(Novice) << move << novice;
            QTest::addRow("%s, moyen", name) << squares << int(Moyen) << move << moyen;
            QTest::addRow("%s, expert", name) << squares << int(Expert) << move << expert;
        };
        allLevels("own line open", board("OO. XX. X.."), 6, 2, 2, 2);
        allLevels("own line before blocking", board("XX. OO. X.."), 6, 5, 5, 5);
        allLevels("only the opponent threatens", board("XX. .O. ..."), 4, 7, 2, 2);
        allLevels("opponent's diagonal", board("..X .X. ..O"), 4, 0, 6, 6);
        allLevels("opponent's column", board("X.. XO. ..."), 4, 7, 6, 6);
        // clang-format on
    }
    void winFirstThenBlockByLevel()
    {
        QFETCH(TicTacToeBoard, squares);
        QFETCH(int, level);
        QFETCH(int, moveNumber);
        QFETCH(int, square);
        env->scriptRandom({draw(0), draw(7)});
        QCOMPARE(chooseComputerSquare(squares, moveNumber, ComputerLevel(level)), square);
    }

    void theOpeningBook_data()
    {
        // clang-format off
        QTest::addColumn<TicTacToeBoard>("squares");
        QTest::addColumn<int>("moveNumber");
        QTest::addColumn<int>("square");
        // Move 2: the answer to the opponent's first square.
        const int answers[SquareCount] = {4, 6, 4, 2, 2, 6, 4, 2, 4};
        for (int opened = 0; opened < SquareCount; ++opened) {
            TicTacToeBoard squares{};
            squares[opened] = OpponentMark;
            QTest::addRow("move 2 after %d", opened) << squares << 2 << answers[opened];
        }
        // Move 3: after an own corner.
        QTest::newRow("move 3, edge reply: centre") << board("OX. ... ...") << 3 << 4;
        QTest::newRow("move 3, far edge reply: centre") << board("... ... XO.") << 3 << 4;
        QTest::newRow("move 3, centre reply: opposite corner") << board("O.. .X. ...") << 3 << 8;
        QTest::newRow("move 3, corner reply: opposite") << board("O.X ... ...") << 3 << 8;
        QTest::newRow("move 3, 0 opposite taken: 6") << board("O.. ... ..X") << 3 << 6;
        QTest::newRow("move 3, 2 opposite free: 6") << board("..O .X. ...") << 3 << 6;
        QTest::newRow("move 3, 2 opposite taken: 0") << board("..O ... X..") << 3 << 0;
        QTest::newRow("move 3, 6 opposite free: 2") << board("... .X. O..") << 3 << 2;
        QTest::newRow("move 3, 6 opposite taken: 8") << board("..X ... O..") << 3 << 8;
        QTest::newRow("move 3, 8 opposite free: 0") << board("... .X. ..O") << 3 << 0;
        QTest::newRow("move 3, 8 opposite taken: 2") << board("X.. ... ..O") << 3 << 2;
        QTest::newRow("move 3, no own corner") << board(".X. .O. ...") << 3 << int(NoChoice);
        // Move 4: the centre, then 1, then 3.
        QTest::newRow("move 4, centre free") << board("XO. ... ..X") << 4 << 4;
        QTest::newRow("move 4, centre taken") << board("X.. .O. ..X") << 4 << 1;
        QTest::newRow("move 4, 4 and 1 taken") << board("XX. .O. ...") << 4 << 3;
        QTest::newRow("move 4, 4, 1 and 3 taken") << board(".X. OX. ...") << 4 << int(NoChoice);
        // Move 5: the fork table, each row where the rows before it fail.
        QTest::newRow("move 5, row 1") << board("O.. XOX ...") << 5 << 2;
        QTest::newRow("move 5, rows 1 and 2: row 1") << board("O.. .OX .X.") << 5 << 2;
        QTest::newRow("move 5, row 2") << board("OXX .O. ...") << 5 << 6;
        QTest::newRow("move 5, row 3") << board("..O XOX ...") << 5 << 0;
        QTest::newRow("move 5, row 4") << board("XXO .O. ...") << 5 << 8;
        QTest::newRow("move 5, row 5") << board(".XX .O. O..") << 5 << 0;
        QTest::newRow("move 5, row 6") << board("XX. .O. O..") << 5 << 8;
        QTest::newRow("move 5, row 7") << board("XX. .O. ..O") << 5 << 6;
        QTest::newRow("move 5, row 8") << board("X.. .O. X.O") << 5 << 2;
        QTest::newRow("move 5, row 9") << board("OX. X.. ..O") << 5 << 2;
        QTest::newRow("move 5, row 10") << board("OXX ... ..O") << 5 << 6;
        QTest::newRow("move 5, row 11") << board("OX. X.. O..") << 5 << 2;
        QTest::newRow("move 5, row 12") << board("OXX ... O..") << 5 << 8;
        QTest::newRow("move 5, row 13") << board("OXO X.. ...") << 5 << 6;
        QTest::newRow("move 5, row 14") << board("OXO ... X..") << 5 << 8;
        QTest::newRow("move 5, row 15") << board(".XO X.. O..") << 5 << 0;
        QTest::newRow("move 5, row 16") << board("XXO ... O..") << 5 << 8;
        QTest::newRow("move 5, row 17") << board(".XO X.. ..O") << 5 << 0;
        QTest::newRow("move 5, row 18") << board("XXO ... ..O") << 5 << 6;
        QTest::newRow("move 5, row 19") << board(".XX ... O.O") << 5 << 0;
        QTest::newRow("move 5, row 20") << board("XX. ... O.O") << 5 << 2;
        QTest::newRow("move 5, no row") << board("XO. .X. .O.") << 5 << int(NoChoice);
        // Move 6: the opposite corner past a free centre.
        QTest::newRow("move 6, own 0") << board("OX. X.. XO.") << 6 << 8;
        QTest::newRow("move 6, own 2") << board("XXO ..X .O.") << 6 << 6;
        QTest::newRow("move 6, own 6") << board("XO. X.X O..") << 6 << 2;
        QTest::newRow("move 6, own 2 past a taken 6, own 8") << board(".XO X.. X.O") << 6 << 0;
        QTest::newRow("move 6, centre taken") << board("OX. .X. X.O") << 6 << int(NoChoice);
        // Moves 7 to 9 have no book.
        QTest::newRow("move 7") << board("OX. .X. XOO") << 7 << int(NoChoice);
        // clang-format on
    }
    void theOpeningBook()
    {
        QFETCH(TicTacToeBoard, squares);
        QFETCH(int, moveNumber);
        QFETCH(int, square);
        QCOMPARE(openingBookMove(squares, moveNumber), square);
    }

    void theExpertOpensInARandomCorner_data()
    {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("corner");
        QTest::newRow("0 at once") << QList<int>{0} << 0;
        QTest::newRow("edges and centre drawn again") << QList<int>{1, 4, 5, 7, 3, 2} << 2;
        QTest::newRow("6") << QList<int>{6} << 6;
        QTest::newRow("8 after the centre") << QList<int>{4, 8} << 8;
    }
    void theExpertOpensInARandomCorner()
    {
        QFETCH(QList<int>, draws);
        QFETCH(int, corner);
        std::vector<double> scripted;
        for (int n : draws)
            scripted.push_back(draw(n));
        env->scriptRandom(scripted);
        QCOMPARE(chooseComputerSquare(TicTacToeBoard{}, 1, Expert), corner);
    }

    void theBookIsExpertOnly_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("square");
        QTest::newRow("novice: random") << int(Novice) << 7;
        QTest::newRow("moyen: random") << int(Moyen) << 7;
        QTest::newRow("expert: the centre") << int(Expert) << 4;
    }
    void theBookIsExpertOnly()
    {
        QFETCH(int, level);
        QFETCH(int, square);
        env->scriptRandom({draw(0), draw(7)});
        QCOMPARE(chooseComputerSquare(board("X.. ... ..."), 2, ComputerLevel(level)), square);
    }

    void aBookSquareAlreadyTakenIsNoChoice()
    {
        // The computer playing for the first player after the second opened on square 2: the
        // book's answer to an edge or no opening at all is 2, which is taken.
        const TicTacToeBoard squares = board("..O ... ...");
        QCOMPARE(openingBookMove(squares, 2), NoChoice);
        env->scriptRandom({draw(2), draw(5)});
        QCOMPARE(chooseComputerSquare(squares, 2, Expert), 5);
    }

    void neverATakenSquare()
    {
        const std::vector<TicTacToeBoard> boards = boardsToMoveOn();
        env->seedRandom(7);
        std::set<int> chosen;
        for (const TicTacToeBoard& squares : boards) {
            const int moveNumber = marks(squares, 1) + marks(squares, 2) + 1;
            for (ComputerLevel level : {Novice, Moyen, Expert}) {
                const int square = chooseComputerSquare(squares, moveNumber, level);
                QVERIFY2(square >= 0 && square < SquareCount && squares[square] == 0,
                         qPrintable(QStringLiteral("level %1, move %2").arg(int(level)).arg(moveNumber)));
                chosen.insert(square);
            }
            const int book = openingBookMove(squares, moveNumber);
            QVERIFY(book == NoChoice || squares[book] == 0);
        }
        QCOMPARE(int(chosen.size()), SquareCount);
    }
};

QTEST_MAIN(TicTacToeRulesTest)
#include "test_tictactoe_rules.moc"
