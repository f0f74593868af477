// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/TopicGrid.h"

int moveTopicSelection(int s, ArrowKey key)
{
    if (s == NoTopicSelected) {
        switch (key) {
        case ArrowKey::Down:
        case ArrowKey::Right: return 0;
        case ArrowKey::Up: return OtherTopic;
        case ArrowKey::Left: return 63;
        }
    }
    switch (key) {
    case ArrowKey::Down: return s == OtherTopic ? 0 : s + 1;
    case ArrowKey::Up: return s == 0 ? OtherTopic : s - 1;
    case ArrowKey::Right:
        if (s == OtherTopic)
            return 15;
        if (s > 63)
            return s - 64;
        if (s < 62)
            return s + 16;
        return s == 62 ? 14 : OtherTopic;
    case ArrowKey::Left:
        if (s <= 13)
            return s + 64;
        if (s == OtherTopic)
            return 63;
        if (s == 14)
            return 62;
        if (s == 15)
            return OtherTopic;
        return s - 16;
    }
    return s;
}
