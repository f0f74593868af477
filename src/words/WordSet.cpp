// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordSet.h"

#include "base/Platform.h"
#include "base/SharedState.h"
#include "words/Catalogue.h"
#include "words/PictureCheck.h"
#include "words/TopicTable.h"
#include "words/WordMedia.h"

#include <QApplication>
#include <algorithm>
#include <optional>

namespace {

std::optional<CatalogueTopic> findTopic(const QString& cataloguePath, const QString& title)
{
    const std::optional<std::vector<CatalogueTopic>> topics = readCatalogue(cataloguePath);
    if (!topics)
        return std::nullopt;
    const auto found = std::find_if(topics->begin(), topics->end(),
                                    [&](const CatalogueTopic& topic) { return topic.title == title; });
    return found == topics->end() ? std::nullopt : std::optional<CatalogueTopic>(*found);
}

} // namespace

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

bool setPicturesLoad()
{
    SharedState& s = state();
    for (int n = 0; n < s.WordCount; ++n) {
        s.ScratchPath = wordPicturePath(n);
        if (!pictureLoads(s.ScratchPath))
            return false;
    }
    return true;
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

    const std::optional<CatalogueTopic> record = findTopic(s.WordFilePath, s.TopicTitle);
    if (!record) {
        ReportSetError(InvalidFileMessage);
        return;
    }

    s.SetFolderName = record->folder;
    s.WordCount = WordsPerSet;
    for (int k = 0; k < WordsPerSet; ++k) {
        const NormalisedWord word = NormaliseWord(record->words[k]);
        s.SetWords[k] = word.shown;
        s.SetWordsUpper[k] = word.capitals;
    }

    if (!setPicturesLoad())
        ReportSetError(PicturesNotFoundMessage);
}

bool LoadOtherRandomTopic(const std::function<bool()>& playable)
{
    constexpr int Attempts = 3;
    SharedState& s = state();
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const int topic = drawTopic(s.LastTopic);
        s.TopicTitle = TopicTitleOf(topic);
        s.LastTopic = topic;
        LoadTopic();
        if (s.setLoaded() && playable())
            return true;
    }
    return false;
}
