// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/OnScreenKeyboard.h"

#include "base/Geometry.h"
#include "base/SharedState.h"
#include "base/Widgets.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int LettersPerRow = 13;
constexpr int LetterCount = 26;
constexpr int LetterRows = LetterCount / LettersPerRow;

const int accentTags[AccentKeyCount] = {224, 226, 231, 232, 233, 234, 235, 238, 244, 249, 251};

QWidget* makePanel(QWidget* parent, const QRect& place, const QColor& colour, bool bordered)
{
    auto* panel = new QFrame(parent);
    if (bordered) {
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
        panel->setLineWidth(1);
    }
    setBackColour(panel, colour);
    geometry::place(panel, place.x(), place.y(), place.width(), place.height());
    return panel;
}

} // namespace

QPushButton* KeyArray::operator[](int number) const { return m_keys.at(number); }

void KeyArray::add(int number, QPushButton* key)
{
    m_keys[number] = key;
    connect(key, &QPushButton::clicked, this, [this, number] { Q_EMIT clicked(number); });
}

QFont keyFont() { return comicSans(15.75, true); }

QPushButton* makeKey(QWidget* panel, const QString& caption, int left, int top, int width, int height,
                     const QFont& font)
{
    return makeButton(panel, caption, KeyColour, font, left, top, width, height);
}

QPoint letterKeyPlace(int alphabetPosition)
{
    return {KeyWidth * (alphabetPosition % LettersPerRow), KeyHeight * (alphabetPosition / LettersPerRow)};
}

QString letterKeyCaption(int code, bool capitalLetters)
{
    // Small letters are 32 above their capitals, both for a to z and for the accented letters.
    const bool isSmall = (code >= 'a' && code <= 'z') || (code >= 224 && code <= 254 && code != 247);
    const bool isCapital = (code >= 'A' && code <= 'Z') || (code >= 192 && code <= 222 && code != 215);
    int shown = code;
    if (capitalLetters && isSmall)
        shown = code - 32;
    else if (!capitalLetters && isCapital)
        shown = code + 32;
    return QString(QChar(static_cast<char16_t>(shown)));
}

int accentKeyTag(int k) { return accentTags[k]; }

OnScreenKeyboard::OnScreenKeyboard(const KeyboardLayout& layout, QWidget* parent) : QObject(parent), m_layout(layout)
{
    // Inside a bordered panel the keys stand in its client area, as they do in a plain one,
    // and the panel grows by its border so that the last column and row show whole inside it.
    const int border = layout.bordered ? geometry::twips(1) : 0;
    QRect panelPlace = layout.letters;
    panelPlace.setWidth(std::max(panelPlace.width(), LettersPerRow * KeyWidth + 2 * border));
    panelPlace.setHeight(std::max(panelPlace.height(), LetterRows * KeyHeight + 2 * border));
    letterPanel = makePanel(parent, panelPlace, layout.panelColour, layout.bordered);
    letterPanel->setVisible(layout.lettersShownAtLoad);
    for (int p = 0; p < LetterCount; ++p) {
        const int code = layout.firstCode + p;
        QPoint place = letterKeyPlace(p);
        if (code == layout.offGridCode)
            place.setX(layout.offGridLeft);
        QPushButton* key =
            makeKey(letterPanel, letterKeyCaption(code, layout.capitalsAtLoad), border + place.x(), border + place.y());
        key->setVisible(layout.keysShownAtLoad);
        Letter.add(code, key);
        if (layout.lettersAreOneTabStop)
            key->installEventFilter(this);
    }
    if (layout.lettersAreOneTabStop)
        moveTabStopTo(0);

    if (layout.accents) {
        FrenchChars = makePanel(parent, *layout.accents, layout.panelColour, false);
        FrenchChars->setVisible(false);
        for (int k = 0; k < AccentKeyCount; ++k)
            Char.add(k, makeKey(FrenchChars, letterKeyCaption(accentTags[k], false), KeyWidth * k, 0));
    }
}

QPushButton* OnScreenKeyboard::letterAt(int position) const { return Letter[m_layout.firstCode + position]; }

int OnScreenKeyboard::positionOf(const QObject* key) const
{
    for (int p = 0; p < LetterCount; ++p) {
        if (letterAt(p) == key)
            return p;
    }
    return -1;
}

void OnScreenKeyboard::moveTabStopTo(int position)
{
    m_tabStop = position;
    // A key is reached with Tab or the arrows, never by a click: a click leaves the focus where
    // the screen puts it.
    for (int p = 0; p < LetterCount; ++p)
        letterAt(p)->setFocusPolicy(p == position ? Qt::TabFocus : Qt::NoFocus);
}

int OnScreenKeyboard::arrowTarget(int position, int arrowKey) const
{
    const int row = position / LettersPerRow;
    const int column = position % LettersPerRow;
    const auto enabled = [this](int p) { return letterAt(p)->isEnabled(); };
    switch (arrowKey) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Along the alphabet, from one row into the other, round from Z to A.
        const int step = arrowKey == Qt::Key_Right ? 1 : LetterCount - 1;
        for (int p = (position + step) % LetterCount; p != position; p = (p + step) % LetterCount) {
            if (enabled(p))
                return p;
        }
        return -1;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // To the other row, at the nearest enabled key to the same column.
        const int otherRow = (row + 1) % LetterRows;
        for (int distance = 0; distance < LettersPerRow; ++distance) {
            for (int c : {column - distance, column + distance}) {
                if (c >= 0 && c < LettersPerRow && enabled(otherRow * LettersPerRow + c))
                    return otherRow * LettersPerRow + c;
            }
        }
        return -1;
    }
    default: return -1;
    }
}

bool OnScreenKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    const int position = positionOf(watched);
    if (position < 0)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: moveTabStopTo(position); break;
    case QEvent::EnabledChange:
        // A used key is out of reach: the stop moves on to a key that can still be pressed.
        if (position == m_tabStop && !letterAt(position)->isEnabled()) {
            if (const int next = arrowTarget(position, Qt::Key_Right); next >= 0)
                moveTabStopTo(next);
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
            break;
        if (const int target = arrowTarget(position, key); target >= 0) {
            moveTabStopTo(target);
            letterAt(target)->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void OnScreenKeyboard::labelLetterKeys()
{
    if (!m_layout.followsLetterCase)
        return;
    const bool capitals = state().CapitalLetters;
    for (const auto& [code, key] : Letter.keys())
        key->setText(letterKeyCaption(code, capitals));
    for (const auto& [k, key] : Char.keys())
        key->setText(letterKeyCaption(accentTags[k], capitals));
}
