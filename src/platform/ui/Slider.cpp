/*
 * Keeps one number inside a range, draws it by moving anchors or a fill amount, and turns pointer
 * positions back into that number. Every value change goes through Set, which cleans the input,
 * refreshes the visuals and then tells the handlers. Drawing and input share the normalized 0 to 1
 * form, and both mirror it for reversed directions, so the picture stays under the pointer.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
// Reversed directions start at the right or top edge, where anchors are 1, so their position is 1
// - t.
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
} // namespace

// ---- Range and value

void Slider::SetMinValue(float v) {
    min_ = v;
    // Cleaning the current value again pulls it into the new range; handlers hear of it only if
    // that changes it.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::Clean(float v) const {
    // std::clamp requires lo <= hi, so the ends are sorted in case min_ is above max_.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float clean = Clean(v);
    // The comparison uses the cleaned value: with whole numbers, a drag from 3.1 to 3.4 stays at 3
    // and raises no event.
    bool changed = clean != value_;
    value_ = clean;
    // Visuals come before the event, so a handler already finds the new value and picture in
    // place.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A range with min_ above max_ still works: from 10 to 0,
    // the value 7.5 gives -2.5 / -10 = 0.25.
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

// ---- Visuals

void Slider::SetFillRect(RectTransform* rt) {
    fillRect_ = rt;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
    handleRect_ = rt;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int axis = Vertical(direction_) ? 1 : 0;
    const bool rev = Reversed(direction_);
    if (RectTransform* fill = fillRect_.TryGet()) {
        auto* img = fill->GetComponent<Image>();
        if (img && img->fillMethod() != FillMethod::None) {
            img->SetFillAmount(t);
        } else {
            // Stretch from the start edge to the value: the far anchor moves (the near one when reversed).
            Vec2 lo{0, 0}, hi{1, 1};
            // Picks the single anchor coordinate to move; the others keep the full stretch. With t
            // = 0.3, LeftToRight covers 0 to 0.3 and RightToLeft covers 0.7 to 1.
            float& moving = axis == 0 ? (rev ? lo.x : hi.x) : (rev ? lo.y : hi.y);
            moving = rev ? 1 - t : t;
            fill->SetAnchors(lo, hi);
        }
    }
    if (RectTransform* handle = handleRect_.TryGet()) {
        Vec2 lo{0, 0}, hi{1, 1};
        float at = rev ? 1 - t : t;
        // Both anchors meet at one point along the slider's axis and stay stretched across it.
        if (axis == 0) lo.x = hi.x = at;
        else lo.y = hi.y = at;
        handle->SetAnchors(lo, hi);
    }
}

// ---- Pointer

void Slider::SetFromPointer(Vec2 windowPixels) {
    // The track: the fill's parent, else the handle's parent, else the slider itself.
    RectTransform* track = &rectTransform();
    // The fill comes last in the list, so its parent overrides the handle's when both have one.
    for (RectTransform* part : {handleRect_.TryGet(), fillRect_.TryGet()})
        if (part && part->gameObject().parent())
            if (auto* p = part->gameObject().parent()->GetComponent<RectTransform>()) track = p;
    track->UpdateLayoutChain();
    Vec3 local = track->transform().InverseTransformPoint(Canvas::WindowToWorld(windowPixels));
    UiRect r = track->laidOutRect();
    const int axis = Vertical(direction_) ? 1 : 0;
    float size = axis == 0 ? r.size.x : r.size.y;
    // A track without extent cannot be divided by, so the value stays as it is.
    if (size <= 0) return;
    // With r.min.x = -50 and a width of 200, local.x = 0 gives 0.25, or 0.75 once reversed.
    // Positions beyond the track are clamped in SetNormalizedValue, so dragging past an end holds
    // the value there.
    float t = ((axis == 0 ? local.x - r.min.x : local.y - r.min.y)) / size;
    SetNormalizedValue(Reversed(direction_) ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    // Checked on each move, so a slider made non-interactable during a drag stops following the
    // pointer.
    if (IsInteractable()) SetFromPointer(data.position);
}

} // namespace engine
