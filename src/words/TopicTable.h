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
QString TopicTitleOf(int i);
