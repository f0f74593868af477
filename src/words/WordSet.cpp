// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordSet.h"

#include "base/Platform.h"
#include "base/SharedState.h"
#include "words/Catalogue.h"
#include "words/PictureCheck.h"
#include "words/TopicTable.h"
#include "words/WordMedia.h"

#include <QApplication>

NormalisedWord NormaliseWord(const QString& word)
{
    NormalisedWord result;
    result.shown.reserve(word.size());
    result.capitals.reserve(word.size());
    for (QChar c : word) {
        if (c == QChar(0x2019)) // code 146 in Windows-1252
            c = u'\'';
        result.shown.append(c);
        const char16_t code = c.unicode();
        if ((code >= u'a' && code <= u'z') || (code > 223 && code <= 255))
            c = QChar(static_cast<char16_t>(code - 32));
        else if (c == u'œ')
            c = u'Œ'; // a small "œ" in a word written in capitals would read as a slip
        result.capitals.append(c);
    }
    return result;
}

std::optional<TopicWords> topicFromCatalogue(const QByteArray& catalogue, const QString& title)
{
    const std::optional<CatalogueTopic> found = findTopic(catalogue, title);
    if (!found)
        return std::nullopt;
    TopicWords topic{found->folder, {}};
    for (int k = 0; k < WordsPerSet; ++k)
        topic.words[k] = NormaliseWord(found->words[k]);
    return topic;
}

void checkSetPictures()
{
    SharedState& s = state();
    for (int n = 0; n < s.WordCount; ++n) {
        s.ScratchPath = wordPicturePath(n);
        switch (pictureProblem(s.ScratchPath)) {
        case PictureProblem::None: continue;
        case PictureProblem::Missing: ReportSetError(PicturesNotFoundMessage); return;
        case PictureProblem::TooLarge: ReportSetError(PicturesTooLargeMessage); return;
        case PictureProblem::Unreadable: ReportSetError(PicturesUnreadableMessage); return;
        }
    }
}

void ReportSetError(const QString& message)
{
    platform::beep();
    platform::message(QApplication::activeWindow(), message);
    state().SetWords[0].clear();
}

void LoadTopic()
{
    SharedState& s = state();
    s.UserFileLoaded = false;
    s.WordFilePath = s.AppFolder + QStringLiteral("Words_f.txt");

    const std::optional<QByteArray> catalogue = readCatalogueFile(s.WordFilePath);
    const std::optional<TopicWords> topic = catalogue ? topicFromCatalogue(*catalogue, s.TopicTitle) : std::nullopt;
    if (!topic) {
        ReportSetError(InvalidFileMessage);
        return;
    }

    s.SetFolderName = topic->folder;
    s.WordCount = WordsPerSet;
    for (int k = 0; k < WordsPerSet; ++k) {
        s.SetWords[k] = topic->words[k].shown;
        s.SetWordsUpper[k] = topic->words[k].capitals;
    }

    checkSetPictures();
}

bool LoadOtherRandomTopic(int& lastTopic, const std::function<bool()>& playable)
{
    constexpr int Attempts = 3;
    SharedState& s = state();
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const int topic = drawTopic(lastTopic);
        s.TopicTitle = TopicTitleOf(topic);
        lastTopic = topic;
        LoadTopic();
        if (s.setLoaded() && playable())
            return true;
    }
    return false;
}
