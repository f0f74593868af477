// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordMedia.h"

#include "base/SharedState.h"
#include "base/Sound.h"
#include "words/WordListRules.h"

namespace {

QString builtInPicturePath(int n, const QString& ending)
{
    const SharedState& s = state();
    return s.PicturesFolder + s.SetFolderName + u'/' + s.SetFolderName + QString::number(n) + ending;
}

QPixmap loadScratchPicture(const QString& path, QSize frame)
{
    state().ScratchPath = path;
    return QPixmap::fromImage(readPicture(path, frame));
}

} // namespace

QString wordPicturePath(int n)
{
    const SharedState& s = state();
    if (s.UserFileLoaded)
        return s.UserFileFolder + userPictureName(s.SetFolderName, s.UserFileIndex[n]);
    return builtInPicturePath(n, QStringLiteral(".jpg"));
}

QPixmap wordPicture(int n, QSize frame) { return loadScratchPicture(wordPicturePath(n), frame); }

CardPicture cardPicture(int n, QSize frame)
{
    if (!state().UserFileLoaded) {
        QPixmap card = loadScratchPicture(builtInPicturePath(n, QStringLiteral("a.jpg")), frame);
        if (!card.isNull())
            return {std::move(card), true};
    }
    return {wordPicture(n, frame), false};
}

void playWord(int n)
{
    SharedState& s = state();
    if (s.UserFileLoaded) {
        // By its full path: the current folder says nothing about where the word file is.
        s.ScratchPath = s.UserFileFolder + userRecordingName(s.SetFolderName, s.SoundFileIndex[n]);
        PlaySoundFile(s.ScratchPath);
    } else {
        s.ScratchPath = s.SetFolderName + u'/' + s.SetFolderName + QString::number(n) + QStringLiteral(".wav");
        PlaySound(s.ScratchPath);
    }
}

void replayScratchSound()
{
    const SharedState& s = state();
    if (s.UserFileLoaded)
        PlaySoundFile(s.ScratchPath);
    else
        PlaySound(s.ScratchPath);
}

QString shownWord(int n)
{
    const SharedState& s = state();
    return s.CapitalLetters ? s.SetWordsUpper[n] : s.SetWords[n];
}
