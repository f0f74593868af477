// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrow keys of the topic chooser walk the topic numbers as a grid of five columns of
// sixteen: column c holds 16c to 16c + 15, and the last one 64 to 77 with "Autres" (78) at
// its foot. Nothing selected is -1; from there every arrow lands on a topic, so that the
// first key already shows one: Down and Right on the first (0), Up on the last ("Autres"),
// Left on the foot of the fourth column (63).

#include "words/TopicTable.h"

enum class ArrowKey { Left = 37, Up = 38, Right = 39, Down = 40 };

constexpr int NoTopicSelected = -1;

// The selection after one arrow key.
int moveTopicSelection(int selected, ArrowKey key);

// 0 to 78: a label of the chooser.
constexpr bool isTopicNumber(int selected) { return selected >= 0 && selected <= OtherTopic; }
