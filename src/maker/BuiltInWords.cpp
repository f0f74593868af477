// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/BuiltInWords.h"

#include "words/Catalogue.h"
#include "words/WordSet.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Longest first, so that "de la " is taken before "de ".
const QStringList& articles()
{
    static const QStringList all{QStringLiteral("de la "), QStringLiteral("de l'"), QStringLiteral("les "),
                                 QStringLiteral("une "),   QStringLiteral("des "),  QStringLiteral("le "),
                                 QStringLiteral("la "),    QStringLiteral("un "),   QStringLiteral("du "),
                                 QStringLiteral("l'")};
    return all;
}

// The word without its article.
QStringView withoutArticle(const QString& folded) { return QStringView(folded).mid(articleOf(folded).size()); }

} // namespace

QString articleOf(const QString& word)
{
    const QString folded = foldedForSearch(word);
    for (const QString& article : articles()) {
        if (folded.startsWith(article) && folded.size() > article.size())
            return word.left(article.size());
    }
    return {};
}

QString foldedForSearch(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D).toLower();
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.replace(QStringLiteral("œ"), QStringLiteral("oe")).replace(QChar(0x2019), u'\'');
}

BuiltInWords::BuiltInWords(const QString& dataFolder)
{
    const auto topics = readCatalogue(dataFolder + QStringLiteral("Words_f.txt"));
    if (!topics)
        return;
    for (const CatalogueTopic& topic : *topics) {
        for (int n = 0; n < WordsPerTopic; ++n) {
            const QString stem = topic.folder + u'/' + topic.folder + QString::number(n);
            m_words.push_back({normaliseWord(topic.words[std::size_t(n)]).shown, topic.title.simplified(),
                               dataFolder + QStringLiteral("Pictures/") + stem + QStringLiteral(".jpg"),
                               dataFolder + QStringLiteral("Sounds/") + stem + QStringLiteral(".wav")});
            m_folded.push_back(foldedForSearch(m_words.back().word));
        }
    }
}

std::vector<BuiltInWord> BuiltInWords::find(const QString& text, int limit) const
{
    const QString wanted = foldedForSearch(text.trimmed());
    if (wanted.isEmpty())
        return {};
    // The word itself first ("chat" finds "le chat" before "le chaton"), then the words it
    // begins, then those it is in.
    std::vector<BuiltInWord> same;
    std::vector<BuiltInWord> starting;
    std::vector<BuiltInWord> holding;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        const QString& folded = m_folded[i];
        // "chat" begins "le chat" as much as "chat": the article does not count.
        const auto articleEnd =
            std::find_if(folded.begin(), folded.end(), [](QChar c) { return c == u' ' || c == u'\''; });
        const QStringView noun =
            articleEnd == folded.end() ? QStringView(folded) : QStringView(folded).mid(articleEnd - folded.begin() + 1);
        if (folded == wanted || noun == wanted)
            same.push_back(m_words[i]);
        else if (folded.startsWith(wanted) || noun.startsWith(wanted))
            starting.push_back(m_words[i]);
        else if (folded.contains(wanted))
            holding.push_back(m_words[i]);
    }
    same.insert(same.end(), starting.begin(), starting.end());
    same.insert(same.end(), holding.begin(), holding.end());
    if (same.size() > std::size_t(limit))
        same.resize(std::size_t(limit));
    return same;
}

std::optional<BuiltInWord> BuiltInWords::sameWord(const QString& text) const
{
    const QString wanted = foldedForSearch(text.simplified());
    if (wanted.isEmpty())
        return std::nullopt;
    const QStringView noun = withoutArticle(wanted);
    std::optional<BuiltInWord> found;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (m_folded[i] == wanted)
            return m_words[i];
        if (!found && withoutArticle(m_folded[i]) == noun)
            found = m_words[i];
    }
    return found;
}

std::optional<QString> BuiltInWords::wordSpokenBy(const QByteArray& recording) const
{
    if (recording.isEmpty())
        return std::nullopt;
    if (!m_recordingSizes) {
        m_recordingSizes.emplace();
        for (std::size_t i = 0; i < m_words.size(); ++i)
            m_recordingSizes->emplace(QFileInfo(m_words[i].recordingPath).size(), i);
    }
    const auto [first, last] = m_recordingSizes->equal_range(recording.size());
    for (auto candidate = first; candidate != last; ++candidate) {
        QFile file(m_words[candidate->second].recordingPath);
        if (file.open(QIODevice::ReadOnly) && file.read(recording.size() + 1) == recording)
            return m_words[candidate->second].word;
    }
    return std::nullopt;
}
