#pragma once
// Guess-what: the pictures come round in a fixed hidden order; players type the word of the
// next one.

#include "shell/frame/TopicGame.h"

class QLabel;
class QLineEdit;
struct KeyboardLayout;

// Small letters with guess-what's "U" standing off the grid, hidden until wanted, and a row
// of accent keys above them.
const KeyboardLayout& guessKeyboard();

class Guessing : public TopicGame
{
    Q_OBJECT
public:
    explicit Guessing(SharedDialogs& dialogs);

    QLabel* PictureBox; // the picture frame of the game and of the review
    QLabel* Image1;
    QLabel* WordBox;    // the answer field's frame in a game, the word in the review
    QLineEdit* TextBox; // the person's answer
    QPushButton* Command11; // the review's "Encore"

protected:
    void startGame() override;
    void stopGame() override;
};
