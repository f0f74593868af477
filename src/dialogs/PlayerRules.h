// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the player dialog that do not depend on its widgets.

#include <QString>
#include <optional>

// OK is open once both names are typed (a name of spaces counts) and, in Snap, both snap
// keys are chosen.
bool playersComplete(bool snap, const QString& nameA, const QString& nameB, const QString& keyA, const QString& keyB);

// A small letter typed on the computer's keyboard into a name box starts a word, and becomes
// a capital, when nothing or a space stands before it.
bool startsWordOnKeyboard(const QString& textBefore);

// On the on-screen keyboard a letter also becomes a capital after an apostrophe and after
// "Mc" ("O'Brien", "McDonald").
bool startsWordOnScreen(const QString& textBefore);

// What a snap-key box holds once text has come in, however it came (typed, pasted, dropped,
// from an input method): a capital letter A to Z, a small letter turned into its capital, or
// nothing; nullopt when the text is none of these, as no key would type it.
std::optional<QString> snapKeyText(const QString& text);

// A name box takes whatever its keys type: any printable character. Control characters
// (line breaks, tabs), which no key types into it, keep pasted text out.
bool acceptableName(const QString& text);

// The message when both players chose the same snap key; who names the other player.
QString keyClashMessage(const QString& knownName, const QString& typedName);
