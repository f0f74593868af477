// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one source of chance.

#include <functional>

// A uniform draw from [0, 1).
double rnd();

// A random whole number from 0 to n - 1: the whole part of n times rnd().
int randomInt(int n);

// Seeds the generator from the clock.
void randomize();

// Tests replace the draws (an empty function gives back the generator). reseed, when given,
// is what randomize() does instead of seeding the generator, so that a test can see it.
void setRandomSource(std::function<double()> source, std::function<void()> reseed = {});
