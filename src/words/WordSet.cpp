// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordSet.h"

#include "base/Platform.h"
#include "base/RegularFile.h"
#include "base/SharedState.h"
#include "words/FieldReader.h"
#include "words/PictureCheck.h"
#include "words/TopicTable.h"
#include "words/WordMedia.h"

#include <QApplication>
#include <array>
#include <optional>

namespace {

constexpr int FieldsPerRecord = 2 + WordsPerSet;
// The catalogue is a few tens of kilobytes; anything far larger is not a catalogue.
constexpr qint64 CatalogueSizeLimit = 4 * 1024 * 1024;

struct TopicRecord
{
    QString folder;
    std::array<QString, WordsPerSet> words;
};

std::optional<TopicRecord> findRecord(const QString& cataloguePath, const QString& title)
{
    const std::optional<QByteArray> bytes = readRegularFile(cataloguePath, CatalogueSizeLimit);
    if (!bytes)
        return std::nullopt;
    FieldReader reader(decodeWindows1252(withoutDosEndOfFile(*bytes)));
    while (!reader.atEnd()) {
        std::array<QString, FieldsPerRecord> fields;
        for (QString& field : fields) {
            if (reader.atEnd())
                return std::nullopt; // a record cut short
            field = reader.next();
        }
        if (fields[0] == title) {
            TopicRecord record{fields[1], {}};
            std::copy(fields.begin() + 2, fields.end(), record.words.begin());
            return record;
        }
    }
    return std::nullopt;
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

    const std::optional<TopicRecord> record = findRecord(s.WordFilePath, s.TopicTitle);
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
