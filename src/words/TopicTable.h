// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 79 topic labels of the topic chooser: 0 to 77 are the built-in topics, 78 is "Autres",
// a word file of the user's own. A topic's catalogue title is its label's caption, except
// for the nine two-line labels whose run of spaces is a single space in the title.

#include <QString>

constexpr int BuiltInTopicCount = 78;
constexpr int OtherTopic = 78; // "Autres"
constexpr int TopicLabelCount = 79;

struct TopicLabel
{
    QString caption;
    QString toolTip;
};

const TopicLabel& topicLabel(int index);

// The catalogue title of built-in topic i (0 to 77).
QString topicTitleOf(int i);

// A topic's title as the one-player games show it: "Adjectifs (1)" reads "Adjectifs", the two
// sets of kitchen things read alike, and the three number sets read "Les nombres".
QString shortTopicTitle(const QString& title);

// A built-in topic (0 to 77) other than lastTopic, for the one-player games, which never ask
// twice running from the same topic.
int drawTopic(int lastTopic);
