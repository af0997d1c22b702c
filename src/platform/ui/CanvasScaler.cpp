/*
 * Works out how many window pixels one canvas unit covers, either as a fixed factor or from the
 * window and reference sizes.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

float CanvasScaler::ScaleFor(Vec2 screen, Vec2 reference, float match) {
    // Guards the divisions and logarithms below against zero or negative sizes.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // In log space opposite ratios cancel out: width ratio 2 and height ratio 0.5 with match 0.5
    // give (1 - 1) / 2 = 0, so the scale is 1, where a plain average gives 1.25.
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    float t = std::clamp(match, 0.0f, 1.0f);
    return std::exp2(logW + (logH - logW) * t);
}

float CanvasScaler::ScaleFactor() const {
    if (scaleMode_ == UiScaleMode::ConstantPixelSize) return constantScale_;
    return ScaleFor({float(Screen::width()), float(Screen::height())}, referenceResolution_, match_);
}

} // namespace engine
