// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one rounding rule for halves that the screens and the games share.

// numerator / 2 rounded to the nearest whole number, a half going to the even neighbour
// (7 / 2 gives 4, 5 / 2 gives 2, -3 / 2 gives -2).
constexpr int halfToEven(int numerator)
{
    const int half = numerator / 2;
    if (numerator % 2 == 0)
        return half;
    // numerator is odd: the exact value is half + 0.5 (or half - 0.5 for negatives).
    const int lower = numerator > 0 ? half : half - 1;
    return lower % 2 == 0 ? lower : lower + 1;
}
