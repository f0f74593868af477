// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well text stands out from its background, by the WCAG formula: from 1 (none) to 21
// (black on white). Body text needs at least 4.5.

#include <QColor>

constexpr double ReadableContrast = 4.5;

double contrastRatio(const QColor& text, const QColor& background);
