// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordSet.h"

#include "base/Platform.h"
#include "base/Random.h"
#include "base/SharedState.h"
#include "words/Catalogue.h"
#include "words/PictureCheck.h"
#include "words/TopicTable.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>

NormalisedWord normaliseWord(const QString& word)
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
        topic.words[k] = normaliseWord(found->words[k]);
    return topic;
}

std::optional<SetProblem> readSetPictures(WordSet& set, const std::array<QString, WordsPerSet>& paths)
{
    for (int n = 0; n < WordsPerSet; ++n) {
        DecodedPicture read = decodePicture(paths[n]);
        const QString file = QFileInfo(paths[n]).fileName();
        switch (read.problem) {
        case PictureProblem::None: set.words[n].picture = std::move(read.image); continue;
        case PictureProblem::Missing: return SetProblem{PicturesNotFoundMessage, file};
        case PictureProblem::TooLarge: return SetProblem{PicturesTooLargeMessage, file};
        case PictureProblem::Unreadable: return SetProblem{PicturesUnreadableMessage, file};
        }
    }
    return std::nullopt;
}

int drawPlayableWord(const WordSet& set, const std::function<bool(const Word&)>& playable)
{
    if (std::none_of(set.words.begin(), set.words.end(), playable))
        return -1;
    int n = 0;
    do
        n = randomInt(WordsPerSet);
    while (!playable(set.words[n]));
    return n;
}

void reportSetError(const SetProblem& problem)
{
    platform::beep();
    platform::message(QApplication::activeWindow(), problem.text());
}

SetOrProblem loadTopic(const QString& dataFolder, const QString& title)
{
    const QString catalogueName = QStringLiteral("Words_f.txt");
    const std::optional<QByteArray> catalogue = readCatalogueFile(dataFolder + catalogueName);
    if (!catalogue)
        return {std::nullopt, {InvalidFileMessage, catalogueName + QStringLiteral(" cannot be read.")}};
    const std::optional<TopicWords> topic = topicFromCatalogue(*catalogue, title);
    if (!topic)
        return {std::nullopt, {InvalidFileMessage, catalogueName + QStringLiteral(" has no topic ") + title + u'.'}};

    WordSet set{title, shortTopicTitle(title), {}, {}};
    const QString& folder = topic->folder;
    std::array<QString, WordsPerSet> pictures;
    for (int n = 0; n < WordsPerSet; ++n) {
        // Named after the topic's folder and the word's number: "Farm/Farm3.jpg".
        const QString name = folder + u'/' + folder + QString::number(n);
        pictures[n] = dataFolder + QStringLiteral("Pictures/") + name + QStringLiteral(".jpg");
        Word& word = set.words[n];
        word.shown = topic->words[n].shown;
        word.capitals = topic->words[n].capitals;
        word.cardPicture = dataFolder + QStringLiteral("Pictures/") + name + QStringLiteral("a.jpg");
        word.recording = dataFolder + QStringLiteral("Sounds/") + name + QStringLiteral(".wav");
    }
    if (std::optional<SetProblem> problem = readSetPictures(set, pictures))
        return {std::nullopt, std::move(*problem)};
    return {std::move(set), {}};
}

std::optional<WordSet> loadOtherRandomTopic(int& lastTopic, const std::function<bool(const WordSet&)>& playable)
{
    constexpr int Attempts = 3;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const int topic = drawTopic(lastTopic);
        lastTopic = topic;
        SetOrProblem loaded = loadTopic(state().AppFolder, topicTitleOf(topic));
        if (!loaded.set)
            reportSetError(loaded.problem);
        else if (!playable || playable(*loaded.set))
            return std::move(loaded.set);
    }
    return std::nullopt;
}
