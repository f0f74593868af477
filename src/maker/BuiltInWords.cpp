// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker/BuiltInWords.h"

#include "words/Catalogue.h"
#include "words/WordSet.h"

#include <algorithm>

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
