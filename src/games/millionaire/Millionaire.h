// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Millionaire quiz: fifteen picture questions with four spoken choices and a money ladder.

#include "frame/SoloGame.h"
#include "games/millionaire/QuizRules.h"
#include "words/WordSet.h"

#include <array>
#include <optional>

class ChoiceLabel;
class QLabel;

class Millionaire : public SoloGame
{
    Q_OBJECT
public:
    explicit Millionaire(SharedDialogs& dialogs);

    QLabel* PictureBox;
    std::array<ChoiceLabel*, quiz::AnswerCount> AnswerBox{};
    QWidget* moneyLadder; // holds the fifteen rows of Money
    std::array<QLabel*, quiz::LadderRows> Money{};
    QPushButton* nextButton; // "Suivant"

    Timer displayTimer{1700};
    Timer revealTimer{1200};
    Timer ladderTimer{1500};
    Timer resultTimer{2000};

    int LadderLevel = 0;
    std::array<int, quiz::AnswerCount> QuestionWords{};
    std::array<int, quiz::AnswerCount> BoxOrder{};
    int CorrectBox = 0;
    int ChosenBox = 0;
    int AnswersShown = -1;
    QString WinningsText;
    // The topic of the last question, which the next one avoids, in this game and the next.
    int LastTopic = 0;

    // The topic of the question on screen, drawn by the game itself.
    const WordSet& words() const { return *m_words; }

protected:
    void beforeLeavingForMenu() override;
    void clearGame() override;
    void startGame() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void clearQuestion();
    void markLadder();
    void findWinnings();

    void onNext();
    void onAnswerClick(int box);
    void onDisplayTimer();
    void onRevealTimer();
    void onLadderTimer();
    void onResultTimer();

    // False when no topic could be loaded: the game is then back in the ready state.
    bool newQuestion();
    void finishGame();
    void speakWord(int word);

    std::optional<WordSet> m_words;
    // Every answer is on screen and none has been chosen yet: a click or a key answers.
    bool m_awaitingAnswer = false;
};
