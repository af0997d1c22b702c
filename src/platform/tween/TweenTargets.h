#pragma once
// The properties tweens can drive on widgets and renderers. A widget implements the ones it has; the
// tween library only knows these interfaces (and scene transforms).
#include "platform/core/Math.h"

namespace engine {

struct IFillAmount {
    virtual ~IFillAmount() = default;
    virtual float fillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

struct IColored {
    virtual ~IColored() = default;
    virtual Color color() const = 0;
    virtual void SetColor(Color c) = 0;
};

struct IAlpha {
    virtual ~IAlpha() = default;
    virtual float alpha() const = 0;
    virtual void SetAlpha(float a) = 0;
};

struct IAnchoredPosition {
    virtual ~IAnchoredPosition() = default;
    virtual Vec2 anchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vec2 p) = 0;
};

struct ISliderValue {
    virtual ~ISliderValue() = default;
    virtual float value() const = 0;
    virtual void SetValue(float v) = 0;
};

} // namespace engine
