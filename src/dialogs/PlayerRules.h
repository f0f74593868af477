#pragma once
// The rules of the player dialog that do not depend on its widgets.

#include <QString>

// OK is open once both names are typed (a name of spaces counts) and, in Snap, both snap
// keys are chosen.
bool playersComplete(bool snap, const QString& nameA, const QString& nameB, const QString& keyA,
                     const QString& keyB);

// A small letter typed on the computer's keyboard into a name box starts a word, and becomes
// a capital, when nothing or a space stands before it.
bool startsWordOnKeyboard(const QString& textBefore);

// On the on-screen keyboard a letter also becomes a capital after an apostrophe and after
// "Mc" ("O'Brien", "McDonald").
bool startsWordOnScreen(const QString& textBefore);

// The message when both players chose the same snap key; who names the other player.
QString keyClashMessage(const QString& knownName, const QString& typedName);
