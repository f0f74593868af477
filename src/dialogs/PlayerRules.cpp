#include "dialogs/PlayerRules.h"

bool playersComplete(bool snap, const QString& nameA, const QString& nameB, const QString& keyA,
                     const QString& keyB)
{
    const bool names = !nameA.isEmpty() && !nameB.isEmpty();
    return snap ? names && !keyA.isEmpty() && !keyB.isEmpty() : names;
}

bool startsWordOnKeyboard(const QString& textBefore) { return textBefore.isEmpty() || textBefore.endsWith(u' '); }

bool startsWordOnScreen(const QString& textBefore)
{
    return startsWordOnKeyboard(textBefore) || textBefore.endsWith(u'\'') || textBefore.endsWith(u"Mc");
}

QString keyClashMessage(const QString& knownName, const QString& typedName)
{
    const QString who = !knownName.isEmpty() ? knownName
                        : !typedName.isEmpty() ? typedName
                                               : QStringLiteral("The other player");
    return who + QStringLiteral(" chose that key.");
}
