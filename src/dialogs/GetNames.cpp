// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/GetNames.h"

#include "base/Geometry.h"
#include "base/Platform.h"
#include "base/SharedState.h"
#include "base/Widgets.h"
#include "dialogs/OnScreenKeyboard.h"
#include "dialogs/PlayerRules.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <functional>
#include <optional>

namespace {

constexpr int WindowWidth = 10305;
constexpr int HeightAtLoad = 2640;
constexpr int HeightWithKeyboard = 3885;
constexpr int HeightWithoutKeyboard = 2700;
constexpr int NameLength = 25;

const QString ComputerKey = QStringLiteral("?");

// The keyboard's command keys use the free numbers below 32.
enum CommandKey { EnterKey = 0, CursorLeftKey = 1, CursorRightKey = 2, DeleteKey = 3 };

struct ExtraKey
{
    int number;
    const char* caption;
    const char* toolTip;
    int left, top, width, height;
    bool symbol;
};

// Beside the letters: punctuation, the cursor, delete and a double-height Enter.
const ExtraKey extraKeys[] = {
    {'\'', "'", "apostrophe", 7605, 0, KeyWidth, KeyHeight, false},
    {'-', "-", "hyphen", 7605, 525, KeyWidth, KeyHeight, false},
    {' ', "", "space", 8190, 0, KeyWidth, KeyHeight, true},
    {CursorLeftKey, "<", "Move cursor left", 8190, 525, KeyWidth, KeyHeight, false},
    {DeleteKey, "\u232B", "delete", 8775, 0, KeyWidth, KeyHeight, true},
    {CursorRightKey, ">", "Move cursor right", 8775, 525, KeyWidth, KeyHeight, false},
    {EnterKey, "\u21B5", "Enter", 9360, 0, 705, 1050, true},
};

QFont extraKeyFont(const ExtraKey& key)
{
    if (!key.symbol)
        return comicSans(20.25, true);
    // The command symbols come from a font that has them; Enter fills its tall key.
    return designFont(QStringLiteral("DejaVu Sans"), key.number == EnterKey ? 24 : 15.75, key.number == EnterKey);
}

QLineEdit* makeTextBox(QWidget* parent, int left, int top, int width, int maxLength, Qt::Alignment alignment)
{
    auto* box = new QLineEdit(parent);
    box->setFont(comicSans(12));
    box->setMaxLength(maxLength);
    box->setAlignment(alignment);
    geometry::place(box, left, top, width, 495);
    return box;
}

// Keeps a text box to what its keys type, whichever way text comes in: pasted (Ctrl+V,
// Shift+Insert, the middle button, the context menu), dropped or given by an input method.
class KeysOnlyValidator : public QValidator
{
public:
    using Rule = std::function<std::optional<QString>(const QString&)>;
    KeysOnlyValidator(Rule rule, QObject* parent) : QValidator(parent), m_rule(std::move(rule)) {}

    State validate(QString& input, int& position) const override
    {
        const std::optional<QString> kept = m_rule(input);
        if (!kept)
            return Invalid;
        input = *kept;
        position = std::min(position, static_cast<int>(input.size()));
        return Acceptable;
    }

private:
    Rule m_rule;
};

std::optional<QString> nameText(const QString& text)
{
    return acceptableName(text) ? std::optional<QString>(text) : std::nullopt;
}

QString keyLetter(int code) { return code == 0 ? QString() : QString(QChar(static_cast<char16_t>(code))); }

int keyCode(const QLineEdit* box) { return box->text().isEmpty() ? 0 : box->text().front().unicode(); }

bool isSmallLetter(QChar c) { return c >= u'a' && c <= u'z'; }

// The text in front of what a typed character replaces.
QString textBeforeInsertion(const QLineEdit* box)
{
    const int at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    return box->text().left(at);
}

} // namespace

bool sharedPlayersComplete(const PlayerQuestions& questions)
{
    const Players& p = state().players;
    return playersComplete(questions.snapKeys, p.PlayerAName, p.PlayerBName, keyLetter(p.PlayerAKey),
                           keyLetter(p.PlayerBKey));
}

const KeyboardLayout& playerDialogKeyboard()
{
    // Small letters, with the keys hidden until the keyboard button shows them; the dialog
    // decides each typed letter's case itself, so the captions never change.
    static const KeyboardLayout layout{.firstCode = 97,
                                       .letters = QRect(120, 2640, 10245, 1080),
                                       .panelColour = QColor(224, 224, 224),
                                       .keysShownAtLoad = false,
                                       .offGridCode = 'b',
                                       .offGridLeft = 600,
                                       .followsLetterCase = false};
    return layout;
}

GetNames::GetNames() : Keyboard(new OnScreenKeyboard(playerDialogKeyboard(), this)), Letter(Keyboard->Letter)
{
    giveDialogFrame(this, QStringLiteral("Ludomot"));
    setBackColour(this, QColor(224, 224, 224));
    setFixedSize(geometry::px(WindowWidth), geometry::px(HeightAtLoad));
    geometry::centreOnScreen(this, WindowWidth, HeightAtLoad);
    const QFont font = comicSans(12);

    playersGroup = new QGroupBox(this);
    geometry::place(playersGroup, 120, 120, 2175, 1335);
    onePlayerOption = new QRadioButton(QStringLiteral(" 1 joueur"), playersGroup);
    twoPlayersOption = new QRadioButton(QStringLiteral(" 2 joueurs"), playersGroup);
    onePlayerOption->setToolTip(QStringLiteral(" 1 player "));
    twoPlayersOption->setToolTip(QStringLiteral(" 2 players "));
    for (QRadioButton* option : {onePlayerOption, twoPlayersOption})
        option->setFont(font);
    geometry::place(onePlayerOption, 240, 240, 1455, 375);
    geometry::place(twoPlayersOption, 240, 720, 1455, 375);
    twoPlayersOption->setChecked(true);
    for (QRadioButton* option : {onePlayerOption, twoPlayersOption})
        option->installEventFilter(this);

    firstNameCaption = makeLabel(this, QStringLiteral("Nom du premier joueur?"), font, 3000, 240, 2655, 375);
    firstNameCaption->setToolTip(QStringLiteral(" Name of first player? "));
    firstKeyCaption = makeLabel(this, QStringLiteral("Touche?"), font, 4740, 900, 975, 375);
    secondNameCaption = makeLabel(this, QStringLiteral("Nom du deuxième joueur?"), font, 2880, 1500, 2775, 375);
    secondNameCaption->setToolTip(QStringLiteral(" Name of second player? "));
    secondKeyCaption = makeLabel(this, QStringLiteral("Touche?"), font, 4740, 2100, 975, 375);

    TextBox[0] = makeTextBox(this, 5760, 240, 4335, NameLength, Qt::AlignLeft);
    TextBox[2] = makeTextBox(this, 5760, 840, 615, 1, Qt::AlignCenter);
    TextBox[1] = makeTextBox(this, 5760, 1440, 4335, NameLength, Qt::AlignLeft);
    TextBox[3] = makeTextBox(this, 5760, 2040, 615, 1, Qt::AlignCenter);
    for (int box = 0; box < 4; ++box) {
        TextBox[box]->setValidator(new KeysOnlyValidator(box < 2 ? nameText : snapKeyText, TextBox[box]));
        TextBox[box]->installEventFilter(this);
        connect(TextBox[box], &QLineEdit::textChanged, this, [this, box] { textChanged(box); });
    }

    showKeyboardButton = makeButton(this, QStringLiteral("Clavier"), ButtonTeal, font, 240, 1920, 1335, 495,
                                    QStringLiteral(" Keyboard "));
    okButton = makeButton(this, QStringLiteral("OK"), ButtonTeal, font, 7080, 2040, 1215, 495);
    cancelButton = makeButton(this, QStringLiteral("Cancel"), ButtonTeal, font, 8640, 2040, 1215, 495);

    for (const ExtraKey& key : extraKeys) {
        QPushButton* button = makeKey(Keyboard->letterPanel, QString::fromUtf8(key.caption), key.left, key.top,
                                      key.width, key.height, extraKeyFont(key));
        button->setToolTip(QString::fromUtf8(key.toolTip));
        button->hide();
        Letter.add(key.number, button);
    }
    // A key press must leave the text box its focus, its cursor and its selection.
    for (const auto& [number, key] : Letter.keys())
        key->setFocusPolicy(Qt::NoFocus);

    markFocusOfPlainControls(this);
    orderTabsByReading(this);

    connect(onePlayerOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            onePlayerChosen();
    });
    connect(twoPlayersOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            twoPlayersChosen();
    });
    connect(&Letter, &KeyArray::clicked, this, &GetNames::letterKey);
    connect(okButton, &QPushButton::clicked, this, &GetNames::accepted);
    connect(cancelButton, &QPushButton::clicked, this, &GetNames::reject);
    connect(showKeyboardButton, &QPushButton::clicked, this, &GetNames::keyboardButton);
    connect(&openingTimer, &Timer::tick, this, &GetNames::onOpeningTimer);
}

PlayersOutcome GetNames::showModally(const PlayerQuestions& questions)
{
    m_questions = questions;
    m_outcome = PlayersOutcome::Kept;
    // Nothing of an earlier opening shows while the opening tick is due.
    okButton->setEnabled(false);
    if (state().players.PlayerAName.isEmpty())
        TextBox[0]->clear();
    openingTimer.setEnabled(true);
    platform::showModal(*this);
    return m_outcome;
}

void GetNames::onOpeningTimer()
{
    openingTimer.setEnabled(false);
    CurrentBox = -1;
    const SharedState& s = state();
    const Players& p = s.players;
    for (QWidget* keyControl : {static_cast<QWidget*>(firstKeyCaption), static_cast<QWidget*>(secondKeyCaption),
                                static_cast<QWidget*>(TextBox[2]), static_cast<QWidget*>(TextBox[3])})
        keyControl->setVisible(asksKeys());

    TypedTwoPlayers = p.TwoPlayers;
    TextBox[0]->setText(p.PlayerAName);
    TextBox[1]->setText(p.PlayerBName);
    if (!p.TwoPlayers) {
        TextBox[1]->setText(ComputerName);
        TextBox[1]->setToolTip(QStringLiteral("Computer"));
    }
    // A key left in the second box by an earlier opening must not clash with the first
    // player's key about to be shown.
    TextBox[3]->clear();
    TextBox[2]->setText(keyLetter(p.PlayerAKey));
    TextBox[3]->setText(p.TwoPlayers ? keyLetter(p.PlayerBKey) : ComputerKey);

    if (p.PlayerAName.isEmpty())
        focusBox(0);
    else if (asksKeys() && p.PlayerAKey == 0)
        focusBox(2);
    else if (p.PlayerBName.isEmpty())
        focusBox(1);
    else if (asksKeys() && p.PlayerBKey == 0)
        focusBox(3);
    else
        focusBox(0);

    (p.TwoPlayers ? twoPlayersOption : onePlayerOption)->setChecked(true);
    showKeyboard(s.ShowKeyboard);
    showKeyboardButton->setToolTip(s.ShowKeyboard ? QStringLiteral(" Hide keyboard ")
                                                  : QStringLiteral(" Show keyboard "));
    updateOkButton();
}

void GetNames::onePlayerChosen()
{
    TypedTwoPlayers = false;
    TextBox[1]->setText(ComputerName);
    TextBox[1]->setToolTip(QStringLiteral("Computer"));
    TextBox[1]->setEnabled(false);
    TextBox[3]->setText(ComputerKey);
    TextBox[3]->setEnabled(false);
    if (TextBox[0]->text().isEmpty())
        focusBox(0);
    else if (asksKeys() && TextBox[2]->text().isEmpty())
        focusBox(2);
    else
        okButton->setFocus();
}

void GetNames::twoPlayersChosen()
{
    TypedTwoPlayers = true;
    TextBox[1]->clear();
    TextBox[1]->setToolTip(QString());
    TextBox[1]->setEnabled(true);
    TextBox[3]->clear();
    TextBox[3]->setEnabled(true);
    if (TextBox[0]->text().isEmpty())
        focusBox(0);
    else if (asksKeys() && TextBox[2]->text().isEmpty())
        focusBox(2);
    else
        focusBox(1);
}

void GetNames::textChanged(int box)
{
    switch (box) {
    case 0: TypedNameA = TextBox[0]->text(); break;
    case 1: TypedNameB = TextBox[1]->text(); break;
    case 2:
        checkKeyClash(2);
        TypedKeyA = keyCode(TextBox[2]);
        break;
    case 3:
        checkKeyClash(3);
        TypedKeyB = keyCode(TextBox[3]);
        break;
    }
    updateOkButton();
}

void GetNames::checkKeyClash(int box)
{
    const int other = box == 2 ? 3 : 2;
    if (TextBox[box]->text().isEmpty() || TextBox[box]->text() != TextBox[other]->text())
        return;
    const QString& otherName = state().players.name(box == 2 ? 2 : 1);
    const QString otherTyped = TextBox[box == 2 ? 1 : 0]->text();
    platform::beep();
    platform::message(this, keyClashMessage(otherName, otherTyped));
    TextBox[box]->clear();
}

void GetNames::updateOkButton()
{
    okButton->setEnabled(playersComplete(asksKeys(), TypedNameA, TypedNameB, TextBox[2]->text(), TextBox[3]->text()));
}

bool GetNames::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == onePlayerOption || watched == twoPlayersOption) && event->type() == QEvent::KeyPress)
        return arrowOnOptions(static_cast<QKeyEvent*>(event)->key());
    const auto box = std::find(TextBox.begin(), TextBox.end(), watched);
    if (box == TextBox.end())
        return QDialog::eventFilter(watched, event);
    const int index = static_cast<int>(box - TextBox.begin());
    if (event->type() == QEvent::FocusIn)
        CurrentBox = index;
    if (event->type() == QEvent::KeyPress)
        return typedOnKeyboard(index, static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

bool GetNames::arrowOnOptions(int key)
{
    // An arrow key chooses as a click does, focus included: the option button's own handling
    // would put the focus back on it after the choice has moved it to a name box, and the name
    // typed next would be lost.
    QRadioButton* chosen = nullptr;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left: chosen = onePlayerOption; break;
    case Qt::Key_Down:
    case Qt::Key_Right: chosen = twoPlayersOption; break;
    default: return false;
    }
    if (!chosen->isChecked()) {
        chosen->setFocus();
        chosen->setChecked(true);
    }
    return true;
}

bool GetNames::typedOnKeyboard(int box, QKeyEvent* event)
{
    QLineEdit* edit = TextBox[box];
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        enterOnKeyboard(box);
        return true;
    }
    const QString text = event->text();
    // Keys that type nothing (arrows, Tab, Delete, Backspace...) and shortcuts (Ctrl+V...)
    // keep their usual work; what a shortcut brings in is held to the box's rule all the same.
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (shortcut || text.size() != 1 || text.front() < u' ' || text.front() == QChar(0x7F))
        return false;
    if (box >= 2) {
        // A snap key is a capital letter; anything else is refused aloud.
        const std::optional<QString> key = snapKeyText(text);
        if (key)
            edit->insert(*key);
        else
            platform::beep();
        return true;
    }
    const QChar typed = text.front();
    if (isSmallLetter(typed) && startsWordOnKeyboard(textBeforeInsertion(edit))) {
        edit->insert(typed.toUpper());
        return true;
    }
    return false;
}

bool GetNames::runOkIfEnabled()
{
    if (!okButton->isEnabled())
        return false;
    accepted();
    return true;
}

void GetNames::enterOnKeyboard(int box)
{
    const bool twoPlayers = TypedTwoPlayers;
    switch (box) {
    case 0:
        if (asksKeys())
            focusBox(2);
        else if (twoPlayers)
            focusBox(1);
        else
            runOkIfEnabled();
        break;
    case 1:
        if (asksKeys())
            focusBox(3);
        else if (!runOkIfEnabled())
            focusBox(0);
        break;
    case 2:
        if (twoPlayers)
            focusBox(1);
        else if (!runOkIfEnabled())
            platform::beep();
        break;
    default:
        if (!runOkIfEnabled())
            platform::beep();
        break;
    }
}

void GetNames::letterKey(int number)
{
    if (CurrentBox < 0)
        return;
    if (number == EnterKey) {
        enterOnScreen();
        return;
    }
    QLineEdit* edit = TextBox[CurrentBox];
    // The computer's row is not for typing into.
    if (!edit->isEnabled())
        return;
    const bool keyBox = CurrentBox >= 2;
    if (number == CursorLeftKey) {
        edit->cursorBackward(false);
    } else if (number == CursorRightKey) {
        edit->cursorForward(false);
    } else if (number == DeleteKey) {
        edit->backspace();
    } else if (keyBox && (number < 'a' || number > 'z')) {
        // Snap keys are letters only, whichever keyboard they are typed on.
        platform::beep();
    } else {
        QChar typed(static_cast<char16_t>(number));
        if (isSmallLetter(typed) && (keyBox || startsWordOnScreen(textBeforeInsertion(edit))))
            typed = typed.toUpper();
        edit->insert(typed);
    }
    edit->setFocus();
}

void GetNames::enterOnScreen()
{
    if (runOkIfEnabled())
        return;
    const bool twoPlayers = TypedTwoPlayers;
    switch (CurrentBox) {
    case 0:
        if (asksKeys())
            focusBox(2);
        else if (twoPlayers)
            focusBox(1);
        break;
    case 1: focusBox(asksKeys() ? 3 : 0); break;
    case 2:
        if (twoPlayers)
            focusBox(1);
        else
            platform::beep();
        break;
    default: platform::beep(); break;
    }
}

void GetNames::keyboardButton()
{
    const bool shown = height() != geometry::px(HeightWithKeyboard);
    showKeyboard(shown);
    state().ShowKeyboard = shown;
    showKeyboardButton->setToolTip(shown ? QStringLiteral(" Hide Keyboard ") : QStringLiteral(" Show Keyboard "));
    if (CurrentBox >= 1 && TextBox[CurrentBox]->isEnabled())
        focusBox(CurrentBox);
    else
        focusBox(0);
}

void GetNames::showKeyboard(bool shown)
{
    setFixedHeight(geometry::px(shown ? HeightWithKeyboard : HeightWithoutKeyboard));
    for (const auto& [number, key] : Letter.keys())
        key->setVisible(shown);
    showKeyboardButton->setText(shown ? QStringLiteral("Cacher") : QStringLiteral("Clavier"));
}

void GetNames::focusBox(int box)
{
    TextBox[box]->setFocus();
    // The box counts as the keyboard's box at once, even before the window is active.
    CurrentBox = box;
}

void GetNames::accepted()
{
    Players& p = state().players;
    p.TwoPlayers = TypedTwoPlayers;
    p.PlayerAName = TypedNameA;
    p.PlayerBName = TypedNameB;
    p.PlayerAKey = TypedKeyA;
    p.PlayerBKey = TypedKeyB;
    m_outcome = PlayersOutcome::Accepted;
    accept();
}

void GetNames::reject()
{
    QDialog::reject();
    // The players as they were before the dialog opened, whatever was typed or chosen since.
    m_outcome = sharedPlayersComplete(m_questions) ? PlayersOutcome::Kept : PlayersOutcome::Unusable;
}
