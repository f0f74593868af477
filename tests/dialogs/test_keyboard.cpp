// SPDX-License-Identifier: GPL-3.0-or-later
// The shared on-screen keyboard: where its keys stand, what they read for the letter-case
// option, and the number a press reports.

#include "TestEnvironment.h"

#include "base/Geometry.h"
#include "base/SharedState.h"
#include "base/Widgets.h"
#include "dialogs/GetNames.h"
#include "dialogs/OnScreenKeyboard.h"
#include "games/guess/Guessing.h"
#include "games/hangman/Hangman.h"
#include "games/jigsaw/Jigsaw.h"

#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// The four screens that carry a keyboard, each with its own layout.
enum class Owner { PlayerDialog, GuessWhat, Hangman, Jigsaw };
Q_DECLARE_METATYPE(Owner)

const KeyboardLayout& layoutOf(Owner owner)
{
    switch (owner) {
    case Owner::PlayerDialog: return playerDialogKeyboard();
    case Owner::GuessWhat: return guessKeyboard();
    case Owner::Hangman: return hangmanKeyboard();
    case Owner::Jigsaw: return jigsawKeyboard();
    }
    return hangmanKeyboard();
}

class KeyboardTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QWidget> screen;

    OnScreenKeyboard* keyboardOf(Owner owner)
    {
        screen = std::make_unique<QWidget>();
        return new OnScreenKeyboard(layoutOf(owner), screen.get());
    }

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        screen.reset();
        env.reset();
    }

    void keysStandOnTheGrid_data()
    {
        // clang-format off
        QTest::addColumn<Owner>("owner");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("player a") << Owner::PlayerDialog << 97 << 0 << 0;
        QTest::newRow("player b off the grid") << Owner::PlayerDialog << 98 << 600 << 0;
        QTest::newRow("player c") << Owner::PlayerDialog << 99 << 1170 << 0;
        QTest::newRow("player m ends the top row") << Owner::PlayerDialog << 109 << 7020 << 0;
        QTest::newRow("player n starts the second") << Owner::PlayerDialog << 110 << 0 << 525;
        QTest::newRow("guess t") << Owner::GuessWhat << 116 << 3510 << 525;
        QTest::newRow("guess u off the grid") << Owner::GuessWhat << 117 << 4080 << 525;
        QTest::newRow("guess b on the grid") << Owner::GuessWhat << 98 << 585 << 0;
        QTest::newRow("jigsaw U on the grid") << Owner::Jigsaw << 85 << 4095 << 525;
        QTest::newRow("jigsaw Z") << Owner::Jigsaw << 90 << 7020 << 525;
        // Hangman's panel has a border; its keys stand inside it.
        QTest::newRow("hangman A") << Owner::Hangman << 65 << 15 << 15;
        QTest::newRow("hangman N") << Owner::Hangman << 78 << 15 << 540;
        // clang-format on
    }

    void keysStandOnTheGrid()
    {
        QFETCH(Owner, owner);
        QFETCH(int, code);
        QFETCH(int, left);
        QFETCH(int, top);
        OnScreenKeyboard* keyboard = keyboardOf(owner);
        QPushButton* key = keyboard->Letter[code];
        QCOMPARE(key->parentWidget(), keyboard->letterPanel);
        QCOMPARE(key->geometry(), geometry::rect(left, top, KeyWidth, KeyHeight));
    }

    void panelsStandWhereTheirScreensWantThem_data()
    {
        // clang-format off
        QTest::addColumn<Owner>("owner");
        QTest::addColumn<QRect>("letters");
        QTest::addColumn<bool>("lettersShown");
        QTest::addColumn<bool>("keysShown");
        QTest::addColumn<QRect>("accents");
        QTest::newRow("player") << Owner::PlayerDialog << geometry::rect(120, 2640, 10245, 1080) << true << false
                                << QRect();
        QTest::newRow("guess") << Owner::GuessWhat << geometry::rect(3240, 6840, 7725, 1200) << false << true
                               << geometry::rect(3840, 6315, 6855, 525);
        // Hangman's bordered panel is two pixels wider than its design, for its border.
        QTest::newRow("hangman") << Owner::Hangman << geometry::rect(3195, 5400, 7635, 1080) << true << true
                                 << QRect();
        QTest::newRow("jigsaw") << Owner::Jigsaw << geometry::rect(3270, 6600, 7725, 1200) << true << true
                                << geometry::rect(3855, 6075, 6855, 525);
        // clang-format on
    }

    void panelsStandWhereTheirScreensWantThem()
    {
        QFETCH(Owner, owner);
        QFETCH(QRect, letters);
        QFETCH(bool, lettersShown);
        QFETCH(bool, keysShown);
        QFETCH(QRect, accents);
        OnScreenKeyboard* keyboard = keyboardOf(owner);
        QCOMPARE(keyboard->letterPanel->geometry(), letters);
        QCOMPARE(keyboard->letterPanel->isVisibleTo(screen.get()), lettersShown);
        QCOMPARE(keyboard->Letter[keyboard->firstLetterCode()]->isVisibleTo(keyboard->letterPanel), keysShown);
        QCOMPARE(static_cast<int>(keyboard->Letter.keys().size()), 26);
        if (accents.isNull()) {
            QVERIFY(!keyboard->FrenchChars);
            QVERIFY(keyboard->Char.keys().empty());
        } else {
            QCOMPARE(keyboard->FrenchChars->geometry(), accents);
            QVERIFY(!keyboard->FrenchChars->isVisibleTo(screen.get()));
            QCOMPARE(keyboard->Char[10]->geometry(), geometry::rect(5850, 0, KeyWidth, KeyHeight));
        }
    }

    void everyKeyShowsWholeInsideItsPanel_data()
    {
        QTest::addColumn<Owner>("owner");
        QTest::newRow("player") << Owner::PlayerDialog;
        QTest::newRow("guess") << Owner::GuessWhat;
        QTest::newRow("hangman") << Owner::Hangman;
        QTest::newRow("jigsaw") << Owner::Jigsaw;
    }
    void everyKeyShowsWholeInsideItsPanel()
    {
        QFETCH(Owner, owner);
        OnScreenKeyboard* keyboard = keyboardOf(owner);
        // Within the panel's border, if it has one, which stays in sight all round.
        const QRect inside = static_cast<QFrame*>(keyboard->letterPanel)->contentsRect();
        for (const auto& [code, key] : keyboard->Letter.keys())
            QVERIFY2(inside.contains(key->geometry()), qPrintable(key->text()));
    }

    void disabledKeysAreGreyedOnEveryKeyboard_data() { everyKeyShowsWholeInsideItsPanel_data(); }
    void disabledKeysAreGreyedOnEveryKeyboard()
    {
        QFETCH(Owner, owner);
        OnScreenKeyboard* keyboard = keyboardOf(owner);
        keyboard->letterPanel->show();
        QPushButton* used = keyboard->Letter[keyboard->firstLetterCode()];
        QPushButton* free = keyboard->Letter[keyboard->firstLetterCode() + 1];
        used->show();
        free->show();
        used->setEnabled(false);
        // The face just inside the border, clear of the caption.
        const QPoint face(4, used->height() / 2);
        QCOMPARE(free->grab().toImage().pixelColor(face), KeyColour);
        QCOMPARE(used->grab().toImage().pixelColor(face), DisabledFace);
        QCOMPARE(used->palette().color(QPalette::Disabled, QPalette::ButtonText), DisabledCaption);
    }

    void captionsFollowTheLetterCase_data()
    {
        // clang-format off
        QTest::addColumn<Owner>("owner");
        QTest::addColumn<bool>("accentKey");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("atLoad");
        QTest::addColumn<QString>("capitals");
        QTest::addColumn<QString>("small");
        QTest::newRow("guess e") << Owner::GuessWhat << false << 101 << "E" << "E" << "e";
        QTest::newRow("guess é") << Owner::GuessWhat << true << 4 << "é" << "É" << "é";
        QTest::newRow("guess ç") << Owner::GuessWhat << true << 2 << "ç" << "Ç" << "ç";
        QTest::newRow("hangman A") << Owner::Hangman << false << 65 << "A" << "A" << "a";
        QTest::newRow("hangman Z") << Owner::Hangman << false << 90 << "Z" << "Z" << "z";
        QTest::newRow("jigsaw Q") << Owner::Jigsaw << false << 81 << "Q" << "Q" << "q";
        QTest::newRow("jigsaw û") << Owner::Jigsaw << true << 10 << "û" << "Û" << "û";
        QTest::newRow("jigsaw à") << Owner::Jigsaw << true << 0 << "à" << "À" << "à";
        // The player dialog never relabels its keys.
        QTest::newRow("player a") << Owner::PlayerDialog << false << 97 << "a" << "a" << "a";
        // clang-format on
    }

    void captionsFollowTheLetterCase()
    {
        QFETCH(Owner, owner);
        QFETCH(bool, accentKey);
        QFETCH(int, number);
        QFETCH(QString, atLoad);
        QFETCH(QString, capitals);
        QFETCH(QString, small);
        OnScreenKeyboard* keyboard = keyboardOf(owner);
        const KeyArray& keys = accentKey ? keyboard->Char : keyboard->Letter;
        QCOMPARE(keys[number]->text(), atLoad);

        state().CapitalLetters = false;
        keyboard->labelLetterKeys();
        QCOMPARE(keys[number]->text(), small);
        state().CapitalLetters = true;
        keyboard->labelLetterKeys();
        QCOMPARE(keys[number]->text(), capitals);
    }

    void accentKeysCarryTheirSmallLetters()
    {
        const QString smallLetters = QStringLiteral("àâçèéêëîôùû");
        for (int k = 0; k < AccentKeyCount; ++k)
            QCOMPARE(accentKeyTag(k), static_cast<int>(smallLetters.at(k).unicode()));
    }

    void aPressReportsTheKeysNumber_data()
    {
        // clang-format off
        QTest::addColumn<Owner>("owner");
        QTest::addColumn<bool>("accentKey");
        QTest::addColumn<int>("number");
        QTest::newRow("hangman K") << Owner::Hangman << false << 75;
        QTest::newRow("guess z") << Owner::GuessWhat << false << 122;
        QTest::newRow("jigsaw ô") << Owner::Jigsaw << true << 8;
        // clang-format on
    }

    void aPressReportsTheKeysNumber()
    {
        QFETCH(Owner, owner);
        QFETCH(bool, accentKey);
        QFETCH(int, number);
        OnScreenKeyboard* keyboard = keyboardOf(owner);
        KeyArray& keys = accentKey ? keyboard->Char : keyboard->Letter;
        QSignalSpy pressed(&keys, &KeyArray::clicked);
        keys[number]->click();
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).toInt(), number);
    }

    void aScreensOwnExtraKeyJoinsTheArray()
    {
        OnScreenKeyboard* keyboard = keyboardOf(Owner::PlayerDialog);
        keyboard->Letter.add(39, makeKey(keyboard->letterPanel, QStringLiteral("'"), 7605, 0));
        QSignalSpy pressed(&keyboard->Letter, &KeyArray::clicked);
        keyboard->Letter[39]->click();
        keyboard->Letter[97]->click();
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(pressed.at(0).at(0).toInt(), 39);
        QCOMPARE(pressed.at(1).at(0).toInt(), 97);
        QCOMPARE(keyboard->Letter[39]->geometry(), geometry::rect(7605, 0, KeyWidth, KeyHeight));
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
