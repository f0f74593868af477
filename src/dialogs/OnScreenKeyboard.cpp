// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/OnScreenKeyboard.h"

#include "base/Geometry.h"
#include "base/SharedState.h"
#include "base/Widgets.h"

#include <QFrame>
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
    }

    if (layout.accents) {
        FrenchChars = makePanel(parent, *layout.accents, layout.panelColour, false);
        FrenchChars->setVisible(false);
        for (int k = 0; k < AccentKeyCount; ++k)
            Char.add(k, makeKey(FrenchChars, letterKeyCaption(accentTags[k], false), KeyWidth * k, 0));
    }
}

void OnScreenKeyboard::LabelLetterKeys()
{
    if (!m_layout.followsLetterCase)
        return;
    const bool capitals = state().CapitalLetters;
    for (const auto& [code, key] : Letter.keys())
        key->setText(letterKeyCaption(code, capitals));
    for (const auto& [k, key] : Char.keys())
        key->setText(letterKeyCaption(accentTags[k], capitals));
}
