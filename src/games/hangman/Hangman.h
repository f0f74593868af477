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
    ShapeCanvas* gallowsFrame;
    std::array<ShapeCanvas*, 1 + hangman::SwingPoseCount> manPoses{}; // 0 grows part by part, 1 to 4 swing
    CanvasShape* head;
    std::array<CanvasShape*, 3> faceLines;
    std::array<CanvasShape*, 7> bodyParts;

    QLabel* PictureBox;        // the topic during play, the word's picture at the end
    QLabel* themeCaption;      // "Thème: "
    QLabel* topicLabel;        // the topic's title
    QLabel* patternLabel;      // the pattern
    QLabel* patternMeasure;    // measures the pattern, never shown
    OnScreenKeyboard Keyboard; // its Letter[65] to Letter[90] on its letterPanel

    Timer voiceTimer{200};
    Timer checkTimer{900};
    Timer endGameTimer{1200};
    Timer resultTimer{1800};
    Timer swingTimer{200};

    // The game in play.
    int WordNumber = 0;
    QString HiddenWord;
    QString ShownWord;
    QString SpacedWord;
    int LastLetter = 0;
    int Misses = 0;
    int SwingStep = 0;

    // The topic of the word in play, drawn by the game itself.
    const WordSet& words() const { return *m_words; }

protected:
    // The physical keyboard: a letter acts as a click of its key while that key is enabled.
    void keyPressEvent(QKeyEvent* event) override;
    void clearGame() override;
    void startGame() override;

private:
    void onLetterPress(int code);
    void onVoiceTimer();
    void onCheckTimer();
    void onEndGameTimer();
    void onResultTimer();
    void onSwingTimer();

    void newWord();
    // Draws a topic and a word that can be played; false when no set could be loaded.
    bool drawTopicAndWord();
    void showPattern();
    void checkLetter();
    void drawNextStage();
    int patternWidthTwips(int points);

    std::optional<WordSet> m_words;
    // A word is in play and no letter is being judged: the next press is judged.
    bool m_awaitingLetter = false;
};
