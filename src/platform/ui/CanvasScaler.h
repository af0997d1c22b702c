#pragma once
// Scales a root canvas to the window: with a reference resolution, the scale factor is the
// log-average of the width ratio and the height ratio, weighted by the width-or-height match
// (0 = fit the width, 1 = fit the height).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    UiScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(UiScaleMode mode) { scaleMode_ = mode; }
    Vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 r) { referenceResolution_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // The factor of the constant-pixel-size mode.
    float constantScaleFactor() const { return constantScale_; }
    void SetConstantScaleFactor(float s) { constantScale_ = s > 0 ? s : 1; }

    // Canvas units to window pixels for the present window size (engine::Screen).
    float ScaleFactor() const;
    // The scale-with-screen-size formula for a given window.
    static float ScaleFor(Vec2 screen, Vec2 reference, float match);

private:
    UiScaleMode scaleMode_ = UiScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution_{720, 1280};
    float match_ = 0;
    float constantScale_ = 1;
};

} // namespace engine
