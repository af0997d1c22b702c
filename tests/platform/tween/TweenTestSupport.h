/*
 * Backs the property interfaces that tweens read and write with plain public fields, so a test can
 * set a start value or check a result directly, with no clamping in between.
 */
#pragma once
// Small widgets for tween tests: components with the properties tweens drive.
#include "platform/core/Component.h"
#include "platform/tween/TweenTargets.h"

namespace tweentest {

class FakeImage : public engine::Component, public engine::IFillAmount, public engine::IColored {
public:
    float fillAmount() const override { return fill; }
    void SetFillAmount(float a) override { fill = a; }
    engine::Color color() const override { return tint; }
    void SetColor(engine::Color c) override { tint = c; }
    // Starts full, so that a tween to 0 or 0.25 has some way to go.
    float fill = 1;
    engine::Color tint;
};

class FakeGroup : public engine::Component, public engine::IAlpha {
public:
    float alpha() const override { return a; }
    void SetAlpha(float v) override { a = v; }
    float a = 1;
};

// Carries two unrelated properties, so one component can be the target of two tweens at once.
class FakeRect : public engine::Component, public engine::IAnchoredPosition, public engine::ISliderValue {
public:
    engine::Vec2 anchoredPosition() const override { return pos; }
    void SetAnchoredPosition(engine::Vec2 p) override { pos = p; }
    float value() const override { return v; }
    void SetValue(float x) override { v = x; }
    engine::Vec2 pos;
    float v = 0;
};

} // namespace tweentest
