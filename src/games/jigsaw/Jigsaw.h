// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Jigsaw guessing: name a picture hidden under jigsaw pieces. Ten pictures a game, each from
// a topic of its own; every wrong answer uncovers one more piece, and a word found with n
// pieces still covered scores n points.

#include "dialogs/OnScreenKeyboard.h"
#include "frame/SoloGame.h"
#include "games/jigsaw/JigsawRules.h"
#include "words/WordSet.h"

#include <array>
#include <optional>

class JigsawAnswerField;
class QLabel;
class QPushButton;

// Capital letters on the jigsaw's green, and a row of accent keys above them.
const KeyboardLayout& jigsawKeyboard();

class Jigsaw : public SoloGame
{
    Q_OBJECT
public:
    explicit Jigsaw(SharedDialogs& dialogs);

    // The picture and its pieces.
    QLabel* PictureBox;
    std::array<QLabel*, jigsaw::PieceCount> Cover{}; // green, shown while the piece is covered
    std::array<QLabel*, jigsaw::PieceCount> Piece{}; // black outline, shown once it is uncovered
    QLabel* CutLines;                                // every piece's outline, once the picture is over
    QWidget* whiteCover;                             // the white cover that slides away

    QWidget* topicPanel;  // holds the topic, on one line or two
    QLabel* topicLabel;   // "Thème: " and the topic
    QLabel* scoreCaption; // "Score:"
    QLabel* MyScore;

    JigsawAnswerField* answerField;
    // Its Letter[65] to Letter[90] on its letterPanel, its accent keys Char[0] to Char[10] on
    // its FrenchChars panel.
    OnScreenKeyboard Keyboard;

    QPushButton* okButton; // "OK": sends the answer

    Timer slideTimer{20};
    Timer uncoverTimer{800};
    Timer endPuzzleTimer{1700};

    // The game in play.
    int PuzzleNumber = 0;
    int TotalScore = 0;
    int WordNumber = 0;
    int Tries = 0;
    bool PuzzleSolved = false;
    int whiteCoverTop = 0; // twips
    // The topic of the last picture, which the next one avoids, in this game and the next; the
    // quiz keeps its own.
    int LastTopic = 0;

    // The topic of the picture in play, drawn by the game itself.
    const WordSet& words() const { return *m_words; }

protected:
    void beforeLeavingForMenu() override;
    void clearGame() override;
    void startGame() override;
    // Enter sends the answer, and typed characters go to the field, wherever the focus is while
    // the field is open.
    bool previewKey(QKeyEvent* key) override;

private:
    void onLetterKey(int code);
    void onAccentKey(int k);
    void onSlideTimer();
    void onUncoverTimer();
    void onEndPuzzleTimer();

    void newPuzzle();
    // Draws a topic other than the last one and a word of it that can be played; another
    // topic when one will not load. False when none could be loaded.
    bool drawTopicAndWord();
    void checkAnswer();
    void endPuzzle();
    // "OK", or Enter: the field closes and the answer is judged.
    void sendAnswer();

    void uncover(int k);
    void coverEveryPiece();
    void placeWhiteCover(int top);
    // The field and its keys take input, or not.
    void setFieldOpen(bool open);
    const Word& wordInPlay() const { return m_words->words[WordNumber]; }

    std::optional<WordSet> m_words;
    // The pieces still covered; a wrong answer uncovers one of them.
    std::array<bool, jigsaw::PieceCount> m_covered{};
    // The field is open for an answer: typing, the on-screen keys, "OK" and Enter act.
    bool m_answerOpen = false;
};
