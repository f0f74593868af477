#include "dialogs/OnScreenKeyboard.h"

#include "shell/Geometry.h"
#include "shell/SharedState.h"
#include "shell/Widgets.h"

#include <QFrame>
#include <QPushButton>

namespace {

constexpr int LettersPerRow = 13;
constexpr int LetterCount = 26;

const int accentTags[AccentKeyCount] = {224, 226, 231, 232, 233, 234, 235, 238, 244, 249, 251};

struct PanelPlace
{
    int left, top, width, height;
};

struct KeyboardLayout
{
    int firstCode;
    bool capitalsAtLoad;
    PanelPlace letters;
    QColor letterPanelColour;
    bool bordered;
    bool lettersShownAtLoad;
    bool keysShownAtLoad;
    // The one key that stands 15 twips off the grid, if any.
    int offGridCode;
    int offGridLeft;
    bool hasAccents;
    PanelPlace accents;
};

using Owner = OnScreenKeyboard::Owner;

const KeyboardLayout& layoutOf(Owner owner)
{
    static const KeyboardLayout playerDialog{
        97, false, {120, 2640, 10245, 1080}, {224, 224, 224}, false, true, false, 'b', 600, false, {}};
    static const KeyboardLayout guessWhat{
        97, true, {3240, 6840, 7725, 1200}, {255, 224, 192}, false, false, true, 'u', 4080, true,
        {3840, 6315, 6855, 525}};
    static const KeyboardLayout hangman{
        65, true, {3195, 5400, 7605, 1080}, Qt::white, true, true, true, 0, 0, false, {}};
    static const KeyboardLayout jigsaw{
        65, true, {3270, 6600, 7725, 1200}, {0, 64, 0}, false, true, true, 0, 0, true, {3855, 6075, 6855, 525}};
    switch (owner) {
    case Owner::PlayerDialog: return playerDialog;
    case Owner::GuessWhat: return guessWhat;
    case Owner::Hangman: return hangman;
    case Owner::Jigsaw: return jigsaw;
    }
    return hangman;
}

QWidget* makePanel(QWidget* parent, const PanelPlace& place, const QColor& colour, bool bordered)
{
    auto* panel = new QFrame(parent);
    if (bordered) {
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
        panel->setLineWidth(1);
    }
    setBackColour(panel, colour);
    geometry::place(panel, place.left, place.top, place.width, place.height);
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

OnScreenKeyboard::OnScreenKeyboard(Owner owner, QWidget* parent) : QObject(parent), m_owner(owner)
{
    const KeyboardLayout& layout = layoutOf(owner);

    // Inside a bordered panel the keys stand in its client area, as they do in a plain one.
    letterPanel = makePanel(parent, layout.letters, layout.letterPanelColour, layout.bordered);
    const int border = layout.bordered ? geometry::twips(1) : 0;
    letterPanel->setVisible(layout.lettersShownAtLoad);
    for (int p = 0; p < LetterCount; ++p) {
        const int code = layout.firstCode + p;
        QPoint place = letterKeyPlace(p);
        if (code == layout.offGridCode)
            place.setX(layout.offGridLeft);
        QPushButton* key = makeKey(letterPanel, letterKeyCaption(code, layout.capitalsAtLoad),
                                   border + place.x(), border + place.y());
        key->setVisible(layout.keysShownAtLoad);
        Letter.add(code, key);
    }

    if (layout.hasAccents) {
        FrenchChars = makePanel(parent, layout.accents, layout.letterPanelColour, false);
        FrenchChars->setVisible(false);
        for (int k = 0; k < AccentKeyCount; ++k)
            Char.add(k, makeKey(FrenchChars, letterKeyCaption(accentTags[k], false), KeyWidth * k, 0));
    }
}

int OnScreenKeyboard::firstLetterCode() const { return layoutOf(m_owner).firstCode; }

void OnScreenKeyboard::LabelLetterKeys()
{
    if (m_owner == Owner::PlayerDialog)
        return;
    const bool capitals = state().CapitalLetters;
    for (const auto& [code, key] : Letter.keys())
        key->setText(letterKeyCaption(code, capitals));
    for (const auto& [k, key] : Char.keys())
        key->setText(letterKeyCaption(accentTags[k], capitals));
}
