#pragma once
// A value between a minimum and a maximum, shown by a fill (and optionally a handle) and set by
// pressing or dragging along it.
#include "platform/ui/Selectable.h"
#include "platform/tween/TweenTargets.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiHandlers.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public ISliderValue, public IPointerDownHandler, public IDragHandler {
public:
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    void SetMinValue(float v);
    float maxValue() const { return max_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);

    // The value is kept within [min, max] and rounded with wholeNumbers.
    float value() const override { return value_; }
    void SetValue(float v) override { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    // The fill: an image with a fill method gets the fill amount; any other rectangle is stretched
    // through its anchors. The handle is moved through its anchors.
    RectTransform* fillRect() const { return fillRect_.TryGet(); }
    void SetFillRect(RectTransform* rt);
    RectTransform* handleRect() const { return handleRect_.TryGet(); }
    void SetHandleRect(RectTransform* rt);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    float Clean(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 windowPixels);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

} // namespace engine
