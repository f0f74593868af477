// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hangman: guess a word letter by letter before the man is drawn.

#include "dialogs/OnScreenKeyboard.h"
#include "frame/SoloGame.h"
#include "games/hangman/HangmanFigure.h"
#include "words/WordSet.h"

#include <array>
#include <optional>

class QLabel;
class QPushButton;
class CanvasShape;
class ShapeCanvas;

const KeyboardLayout& hangmanKeyboard();

class Hangman : public SoloGame
{
    Q_OBJECT
public:
    explicit Hangman(SharedDialogs& dialogs);

    // The gallows and the man.
    ShapeCanvas* HangmanFrame;
    std::array<ShapeCanvas*, 1 + hangman::SwingPoseCount> Man{}; // 0 grows part by part, 1 to 4 swing
    CanvasShape* Head;
    std::array<CanvasShape*, 3> Face;
    std::array<CanvasShape*, 7> HangHim;

    QLabel* PictureBox; // the topic during play, the word's picture at the end
    QLabel* Label2;     // "Thème: "
    QLabel* Label3;     // the topic's title
    QLabel* Label1;     // the pattern
    QLabel* Label4;     // measures the pattern, never shown
    OnScreenKeyboard Keyboard;
    QWidget* Picture1; // the letter keys' panel
    KeyArray& Letter;  // Letter[65] to Letter[90]

    Timer TimerVoice{200};
    Timer TimerCheck{900};
    Timer TimerEndGame{1200};
    Timer TimerFinal{1800};
    Timer TimerSwing{200};

    // The game in play.
    int WordNumber = 0;
    QString HiddenWord;
    QString ShownWord;
    QString SpacedWord;
    int LastLetter = 0;
    int Misses = 0;
    int SwingStep = 0;

    void LabelLetterKeys();

    // The topic of the word in play, drawn by the game itself.
    const WordSet& words() const { return *m_words; }

protected:
    // The physical keyboard: a letter acts as a click of its key while that key is enabled.
    void keyPressEvent(QKeyEvent* event) override;
    void clearGame() override;
    void startGame() override;

private:
    void onLetterPress(int code);
    void onTimerVoice();
    void onTimerCheck();
    void onTimerEndGame();
    void onTimerFinal();
    void onTimerSwing();

    void NewWord();
    // Draws a topic and a word that can be played; false when no set could be loaded.
    bool drawTopicAndWord();
    void ShowPattern();
    void CheckLetter();
    void DrawNextStage();
    int patternWidthTwips(int points);

    std::optional<WordSet> m_words;
};
