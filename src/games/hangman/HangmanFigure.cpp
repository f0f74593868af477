// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/hangman/HangmanFigure.h"

#include "base/Geometry.h"
#include "games/hangman/ShapeCanvas.h"

namespace hangman {

namespace {

const QColor GallowsBlack{0, 0, 0};
const QColor ManBlue{0, 0, 255};
const QColor DarkEyeBlue{0, 0, 192};
constexpr int BodyWidth = 3;
constexpr int FaceWidth = 1;

// A panel inside the frame's client area, placed in twips.
ShapeCanvas* manPanel(ShapeCanvas& frame, int left, int top, int width, int height)
{
    auto* panel = new ShapeCanvas(&frame);
    const int border = geometry::twips(frame.frameWidth());
    geometry::place(panel, border + left, border + top, width, height);
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    return panel;
}

struct Pose
{
    int left, top;
    QRect head;
    QLine leftEye, rightEye, nose, body, leftArm, rightArm, leftLeg, rightLeg, leftFoot, rightFoot;
};

// clang-format off
const Pose poses[SwingPoseCount] = {
    {1200, 630, {600, 0, 495, 375}, {735, 180, 815, 180}, {870, 180, 945, 195}, {840, 210, 840, 270},
     {840, 360, 780, 960}, {810, 600, 210, 690}, {1410, 750, 810, 600}, {780, 960, 420, 1530},
     {1140, 1560, 780, 960}, {420, 1530, 180, 1410}, {1380, 1440, 1140, 1560}},
    {1200, 630, {600, 0, 495, 375}, {735, 165, 815, 180}, {870, 180, 945, 195}, {840, 210, 825, 270},
     {810, 360, 720, 960}, {780, 600, 180, 660}, {1410, 780, 810, 600}, {720, 960, 320, 1500},
     {1080, 1560, 720, 960}, {320, 1500, 60, 1380}, {1320, 1500, 1080, 1560}},
    {1440, 630, {360, 0, 495, 375}, {510, 195, 570, 180}, {645, 180, 705, 180}, {600, 210, 600, 270},
     {600, 360, 660, 960}, {630, 600, 30, 750}, {1230, 690, 630, 600}, {660, 960, 330, 1560},
     {1080, 1500, 660, 960}, {330, 1560, 60, 1440}, {1380, 1380, 1080, 1500}},
    {1440, 630, {360, 0, 495, 375}, {510, 195, 570, 180}, {645, 180, 705, 165}, {600, 210, 615, 270},
     {630, 360, 720, 960}, {660, 600, 60, 780}, {1290, 660, 660, 600}, {720, 960, 450, 1560},
     {1170, 1470, 720, 960}, {450, 1560, 150, 1470}, {1430, 1350, 1170, 1470}},
};
// clang-format on

} // namespace

void drawGallows(ShapeCanvas& frame)
{
    frame.addLine({240, 2520, 3360, 2520}, 8, GallowsBlack); // ground
    frame.addLine({600, 240, 600, 2520}, 8, GallowsBlack);   // post
    frame.addLine({600, 240, 2160, 240}, 8, GallowsBlack);   // beam
    frame.addLine({1200, 240, 600, 840}, 8, GallowsBlack);   // brace
    frame.addLine({2040, 240, 2040, 600}, 5, GallowsBlack);  // rope
}

GrowingMan makeGrowingMan(ShapeCanvas& frame)
{
    GrowingMan man{};
    man.panel = manPanel(frame, 1440, 630, 1335, 1605);
    man.head = man.panel->addCircle({360, 0, 495, 375}, BodyWidth, ManBlue, false);
    man.faceLines = {man.panel->addLine({510, 180, 570, 180}, FaceWidth, ManBlue, false),
                     man.panel->addLine({645, 180, 705, 180}, FaceWidth, ManBlue, false),
                     man.panel->addLine({600, 210, 600, 270}, FaceWidth, ManBlue, false)};
    const QLine parts[7] = {
        {600, 360, 600, 960},   // body
        {600, 960, 240, 1560},  // left leg
        {960, 1560, 600, 960},  // right leg
        {600, 600, 0, 720},     // left arm
        {1200, 720, 600, 600},  // right arm
        {240, 1560, 0, 1440},   // left foot
        {1200, 1440, 960, 1560} // right foot
    };
    for (int k = 0; k < 7; ++k)
        man.bodyParts[k] = man.panel->addLine(parts[k], BodyWidth, ManBlue, false);
    return man;
}

ShapeCanvas* makeSwingPose(ShapeCanvas& frame, int pose)
{
    const Pose& p = poses[pose - 1];
    ShapeCanvas* panel = manPanel(frame, p.left, p.top, 1575, 1725);
    panel->addCircle(p.head, BodyWidth, ManBlue);
    panel->addLine(p.leftEye, FaceWidth, pose == 1 ? DarkEyeBlue : ManBlue);
    panel->addLine(p.rightEye, FaceWidth, ManBlue);
    panel->addLine(p.nose, FaceWidth, ManBlue);
    for (const QLine& limb : {p.body, p.leftArm, p.rightArm, p.leftLeg, p.rightLeg, p.leftFoot, p.rightFoot})
        panel->addLine(limb, BodyWidth, ManBlue);
    return panel;
}

} // namespace hangman
