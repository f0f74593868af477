// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gallows and the man of the hangman screen: the man drawn part by part as the misses
// grow, and the four tilted poses he swings through once he is complete.

#include <array>

class CanvasShape;
class ShapeCanvas;

namespace hangman {

// Draws the gallows in the frame; they stay for good.
void drawGallows(ShapeCanvas& frame);

// The man that grows by one part per miss; every part starts hidden.
struct GrowingMan
{
    ShapeCanvas* panel;
    CanvasShape* head;
    std::array<CanvasShape*, 3> faceLines; // eyes and nose, drawn with the head
    std::array<CanvasShape*, 7> bodyParts; // body, legs, arms, feet, in the order they are drawn
};
GrowingMan makeGrowingMan(ShapeCanvas& frame);

constexpr int SwingPoseCount = 4;
// Swing pose 1 to 4: a complete man, tilted, in a panel of its own.
ShapeCanvas* makeSwingPose(ShapeCanvas& frame, int pose);

} // namespace hangman
