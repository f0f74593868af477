// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen keyboard of buttons that lets words and names be typed with the mouse. The
// player dialog, guess-what, hangman and jigsaw share its layout and look; a key's number is
// the character code it stands for, and each screen decides what a press does.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <map>
#include <optional>

class QPushButton;
class QWidget;

// A row of like keys addressed by their numbers (Letter[97] is the key "a"). A press of any
// of them is reported once, with the key's number.
class KeyArray : public QObject
{
    Q_OBJECT
public:
    QPushButton* operator[](int number) const;
    bool contains(int number) const { return m_keys.count(number) != 0; }
    const std::map<int, QPushButton*>& keys() const { return m_keys; }

    // Takes a key into the array under its number.
    void add(int number, QPushButton* key);

Q_SIGNALS:
    void clicked(int number);

private:
    std::map<int, QPushButton*> m_keys;
};

// The keys' look.
inline const QColor KeyColour{128, 128, 255};
QFont keyFont();
constexpr int KeyWidth = 585;
constexpr int KeyHeight = 525;

// A key with the keyboard's look, placed in twips inside its panel.
QPushButton* makeKey(QWidget* panel, const QString& caption, int left, int top, int width = KeyWidth,
                     int height = KeyHeight, const QFont& font = keyFont());

// Where the letter at alphabet position p (0 for A) stands in its panel, in twips: A to M in
// the top row, N to Z below.
QPoint letterKeyPlace(int alphabetPosition);

// The caption of a letter or accent key for the letter-case option: the capital of the
// key's letter when capitals are wanted, else its small letter, whichever case the key's
// number is in.
QString letterKeyCaption(int code, bool capitalLetters);

constexpr int AccentKeyCount = 11;
// The small accented letter that accent key k types (its tag).
int accentKeyTag(int k);

// Where one screen's keyboard stands and how it looks; each screen gives its own.
struct KeyboardLayout
{
    // The code of the first letter key: 97 for small letters, 65 for capitals.
    int firstCode = 97;
    // The keys' captions at load: capitals or small letters.
    bool capitalsAtLoad = false;
    // The letter panel: left, top, width, height in twips.
    QRect letters;
    QColor panelColour;
    bool bordered = false;
    bool lettersShownAtLoad = true;
    bool keysShownAtLoad = true;
    // The one key that stands off the grid, if any (0 for none), and its left.
    int offGridCode = 0;
    int offGridLeft = 0;
    // The row of accent keys, for the screens whose words need them.
    std::optional<QRect> accents = std::nullopt;
    // The keys' captions follow the letter-case option; the player dialog's never do.
    bool followsLetterCase = true;
    // The 26 letter keys are one stop of the Tab key, at the key last reached, and the arrow
    // keys move between them; otherwise each key is a stop of its own.
    bool lettersAreOneTabStop = false;
};

class OnScreenKeyboard : public QObject
{
    Q_OBJECT
public:
    // Builds the letter panel with its 26 keys inside parent and, where the layout has one,
    // the accent panel with its eleven keys.
    OnScreenKeyboard(const KeyboardLayout& layout, QWidget* parent);

    // The panel of the letter keys (a panel the owner places as its layout says).
    QWidget* letterPanel;
    // The accent keys' panel; nullptr on the keyboards without accents.
    QWidget* FrenchChars = nullptr;

    KeyArray Letter;
    KeyArray Char;

    // The code of the first letter key: 97 for small letters, 65 for capitals.
    int firstLetterCode() const { return m_layout.firstCode; }

    // Captions the letter keys, and the accent keys if any, for CapitalLetters; a keyboard
    // that does not follow the letter case is left alone.
    void labelLetterKeys();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The letter key at alphabet position p.
    QPushButton* letterAt(int position) const;
    int positionOf(const QObject* key) const;
    void moveTabStopTo(int position);
    // The enabled key an arrow reaches from position p; -1 for none.
    int arrowTarget(int position, int arrowKey) const;

    const KeyboardLayout& m_layout;
    int m_tabStop = 0;
};
