// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/PlayerRules.h"

#include <algorithm>

bool playersComplete(bool snap, const QString& nameA, const QString& nameB, const QString& keyA, const QString& keyB)
{
    const bool names = !nameA.isEmpty() && !nameB.isEmpty();
    return snap ? names && !keyA.isEmpty() && !keyB.isEmpty() : names;
}

bool startsWordOnKeyboard(const QString& textBefore) { return textBefore.isEmpty() || textBefore.endsWith(u' '); }

bool startsWordOnScreen(const QString& textBefore)
{
    return startsWordOnKeyboard(textBefore) || textBefore.endsWith(u'\'') || textBefore.endsWith(u"Mc");
}

std::optional<QString> snapKeyText(const QString& text)
{
    if (text.isEmpty())
        return text;
    if (text.size() != 1)
        return std::nullopt;
    const QChar c = text.front();
    if (c >= u'a' && c <= u'z')
        return QString(c.toUpper());
    if (c >= u'A' && c <= u'Z')
        return text;
    return std::nullopt;
}

bool acceptableName(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString keyClashMessage(const QString& knownName, const QString& typedName)
{
    const QString who = !knownName.isEmpty()   ? knownName
                        : !typedName.isEmpty() ? typedName
                                               : QStringLiteral("The other player");
    return who + QStringLiteral(" chose that key.");
}
