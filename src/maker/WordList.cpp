// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/WordList.h"

#include "base/Sound.h"
#include "words/WordListRules.h"
#include "words/WordSet.h"

#include <QFileInfo>

void givePicture(ListEntry& entry, QImage source)
{
    entry.source = std::move(source);
    entry.sourceFile = sourcePictureFile(entry.source);
    entry.keptPicture.clear();
    entry.zoom = 1.0;
    reframePicture(entry, entry.framing, {0.5, 0.5});
}

bool giveRecording(ListEntry& entry, QByteArray recording)
{
    // A recording the games would skip is not taken: the word keeps the voice it had.
    if (!recording.isEmpty() && !isPlayableWave(recording, recording.size()))
        return false;
    entry.recording = std::move(recording);
    entry.keptRecording.clear();
    return true;
}

void reframePicture(ListEntry& entry, Framing framing, QPointF focus)
{
    entry.framing = framing;
    entry.focus = focus;
    entry.picture = framePicture(entry.source, framing, focus, entry.zoom);
    entry.pictureFile = gameJpeg(entry.picture);
}

void moveEntry(WordList& list, int from, int to)
{
    ListEntry moved = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(moved));
}

QString untypeableCharacters(const QString& word)
{
    // A right single quotation mark reaches the games as an apostrophe.
    const QString shown = normaliseWord(word).shown;
    QString untypeable;
    for (const QChar c : shown) {
        if (!isTypeableCharacter(c) && !untypeable.contains(c))
            untypeable.append(c);
    }
    return untypeable;
}

QStringList entryProblems(const ListEntry& entry)
{
    QStringList problems;
    if (entry.word.trimmed().isEmpty()) {
        problems.append(QStringLiteral("le mot est vide"));
    } else if (entryTooLongToShow(entry.word)) {
        problems.append(
            QStringLiteral("le mot est trop long pour les jeux (%1 caractères au plus)").arg(MaxEntryLength));
    } else if (!entryFitsWordFile(entry.word)) {
        problems.append(QStringLiteral("un mot ne peut pas contenir de guillemets (\")"));
    } else if (const QString untypeable = untypeableCharacters(entry.word); !untypeable.isEmpty()) {
        QStringList quoted;
        for (const QChar c : untypeable)
            quoted.append(QStringLiteral("« %1 »").arg(c));
        problems.append(QStringLiteral("les touches des jeux ne tapent pas %1").arg(quoted.join(QStringLiteral(", "))));
    }
    if (!entry.hasPicture() && !entry.keptPicture.isEmpty()) {
        problems.append(QStringLiteral("les jeux ne savent pas lire son image « %1 »")
                            .arg(QFileInfo(entry.keptPicture).fileName()));
    } else if (!entry.hasPicture()) {
        problems.append(QStringLiteral("pas d'image"));
    }
    return problems;
}

QStringList listProblems(const WordList& list)
{
    const int count = static_cast<int>(list.size());
    if (count < MinUserEntries)
        return {QStringLiteral("Il faut au moins %1 mots : il en manque %2.")
                    .arg(MinUserEntries)
                    .arg(MinUserEntries - count)};
    if (count > MaxUserEntries)
        return {QStringLiteral("Une liste a au plus %1 mots : il y en a %2 de trop.")
                    .arg(MaxUserEntries)
                    .arg(count - MaxUserEntries)};
    return {};
}

QStringList allProblems(const WordList& list)
{
    QStringList problems = listProblems(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const QStringList problemsOfEntry = entryProblems(list[i]);
        if (problemsOfEntry.isEmpty())
            continue;
        const QString word = list[i].word.trimmed();
        const QString named =
            word.isEmpty() ? QStringLiteral("Mot %1").arg(i + 1) : QStringLiteral("Mot %1 « %2 »").arg(i + 1).arg(word);
        problems.append(named + QStringLiteral(" : ") + problemsOfEntry.join(QStringLiteral(" ; ")) + u'.');
    }
    return problems;
}
