// The portrait: one figure in a 50 by 58 box put together from four layers,
// the right arm (picWEP, 14 by 58 at 0,2), the left arm (picSHIELD, 14 by 58
// at 35,2), the body (picBODY, 22 by 35 at 14,20) and the head (picHEAD, 16 by
// 22 at 17,0). Every layer paints the same background under the figure, so the
// layers join whatever each one shows. Rows 20 and 21, where head and body
// overlap, show only the neck in both; column 35, where body and left arm
// overlap, shows only the background in both.
#pragma once

#include <functional>

#include "paint.h"

namespace assetgen {

constexpr int kPortraitScale = 4;   // parts are painted at four times the size

struct LayerRect {
    int x, y, w, h;
};
constexpr LayerRect kRightArmRect{0, 2, 14, 58};
constexpr LayerRect kLeftArmRect{35, 2, 14, 58};
constexpr LayerRect kBodyRect{14, 20, 22, 35};
constexpr LayerRect kHeadRect{17, 0, 16, 22};
constexpr LayerRect kWholeRect{0, 0, 50, 58};

// The background behind the figure at a pixel of the portrait.
Rgb PortraitBackground(int x, int y);

// A painter draws into a canvas of the whole portrait at kPortraitScale, in
// portrait pixels (the canvas is already scaled).
using PartPainter = std::function<void(Canvas&)>;

// Paints the parts, shrinks them, crops the layer and puts it over the background.
Canvas PortraitLayer(const LayerRect& r, const std::vector<PartPainter>& parts);

// The default parts. female selects the girl's head and body.
void PaintDefaultHead(Canvas& c, bool female);
void PaintNeck(Canvas& c, bool female);
void PaintDefaultBody(Canvas& c, bool female);
// A bare arm: right (the picture's left) or left.
void PaintBareArm(Canvas& c, bool left);
// The hand over whatever it holds.
void PaintHand(Canvas& c, bool left);
// Where the hand of each arm is, in portrait pixels.
Pt HandPoint(bool left);

// The eyes, brows and mouth, set pixel by pixel on a finished head layer.
void PaintFaceDetails(Canvas& head, bool female, bool eyes = true);

// Portrait pixels to the painting canvas.
inline float S(float v) { return v * kPortraitScale; }

}  // namespace assetgen
