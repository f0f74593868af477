// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Random.h"

#include <QDateTime>
#include <random>

namespace {
std::mt19937_64 generator{std::random_device{}()};
std::function<double()> replacement;
std::function<void()> replacementReseed;
} // namespace

double rnd()
{
    if (replacement)
        return replacement();
    // 53 random bits scaled into [0, 1): never 1.
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

int randomInt(int n) { return static_cast<int>(n * rnd()); }

void randomize()
{
    if (replacementReseed) {
        replacementReseed();
        return;
    }
    generator.seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}

void setRandomSource(std::function<double()> source, std::function<void()> reseed)
{
    replacement = std::move(source);
    replacementReseed = std::move(reseed);
}
