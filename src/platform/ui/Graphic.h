#pragma once
// Base of the UI elements that draw something (images, texts) and can be hit by the pointer: a tint
// colour, whether the pointer can hit it, and its drawing into the frame's draw list. Other components
// that draw inside a canvas (UI skeletons, UI particles) derive from it too.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/DrawList.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenTargets.h"

namespace engine {

class RectTransform;

// What the canvas hierarchy adds to an element while drawing: canvas-group alpha and mask clip.
struct UiDrawState {
    float alpha = 1;  // product of the canvas groups above
    PixelRect clip;   // window pixels; w <= 0 = not clipped
};

class Graphic : public Component, public IColored, public IAlpha {
public:
    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    float alpha() const override { return color_.a; }
    void SetAlpha(float a) override { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    RectTransform& rectTransform();

    // Drawing pass (layout up to date): appends this element's commands.
    virtual void AppendDraw(std::vector<DrawCommand>& out, const UiDrawState& state) = 0;
    // Whether a window-pixel point lies over this element, from the last layout pass.
    virtual bool HitTest(Vec2 windowPixels) const;

protected:
    void Awake() override;
    // A command over the laid-out rectangle: rect, rotation, pivot, flips, tint times alpha, clip.
    DrawCommand MakeCommand(const UiDrawState& state) const;

    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

} // namespace engine
