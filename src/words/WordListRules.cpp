// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordListRules.h"

QString userPictureName(const QString& base, int m) { return base + QString::number(m) + QStringLiteral(".jpg"); }

QString userRecordingName(const QString& base, int m) { return base + QString::number(m) + QStringLiteral(".wav"); }

bool isTypeableCharacter(QChar c)
{
    static const QString typeable = [] {
        const QString small = QStringLiteral("abcdefghijklmnopqrstuvwxyz"
                                             "àâçèéêëîôùû"
                                             "ïüÿæ"
                                             "œ");
        return small + small.toUpper() + QStringLiteral(" '-");
    }();
    return typeable.contains(c);
}

bool entryTooLongToShow(const QString& entry) { return entry.trimmed().size() > MaxEntryLength; }

bool entryFitsWordFile(const QString& entry)
{
    return !entry.trimmed().isEmpty() && !entry.contains(u'"') && !entry.contains(u'\n') && !entry.contains(u'\r');
}

QString wordFileField(const QString& entry)
{
    const QString trimmed = entry.trimmed();
    return trimmed.contains(u',') ? u'"' + trimmed + u'"' : trimmed;
}
