/*
 * Scrolls a content rectangle by writing its anchored position, from drags, from normalized
 * positions and from a per-frame glide. UpdateBounds measures view and content in the content's
 * parent space and must run before CalculateOffset, which reads those stored boxes to tell how far
 * the content has to go back. OnBeginDrag records the start, OnDrag places the content relative to
 * it, and LateUpdate meanwhile derives a velocity that carries the content on after release.
 * LateUpdate also compares with the previously recorded values and fires onValueChanged on a
 * difference.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/Canvas.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged past an edge shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Stays below viewSize however far the pull goes: a stretch of 100 in a view of 200 shows
    // about 43.
    float d = (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return overStretch < 0 ? -d : d;
}
} // namespace

// ---- Lifecycle

void ScrollRect::Awake() { RectTransform::Ensure(gameObject()); }

// The next LateUpdate then only records a baseline instead of reporting a change against old
// values.
void ScrollRect::OnEnable() { hasPrevious_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::SetContent(RectTransform* rt) {
    content_ = rt;
    hasPrevious_ = false;
}

void ScrollRect::SetViewport(RectTransform* rt) { viewport_ = rt; }

RectTransform* ScrollRect::viewport() {
    if (RectTransform* v = viewport_.TryGet()) return v;
    return &RectTransform::Ensure(gameObject());
}

// ---- Geometry (everything in the content's parent space, where anchored-position moves happen)

Vec2 ScrollRect::PointerInContentSpace(Vec2 windowPixels) const {
    Vec3 world = Canvas::WindowToWorld(windowPixels);
    RectTransform* c = content_.TryGet();
    GameObject* parent = c ? c->gameObject().parent() : nullptr;
    Vec3 p = parent ? parent->transform().InverseTransformPoint(world) : world;
    return {p.x, p.y};
}

// False means there is no content, and the stored boxes keep their old values. Both layouts are
// refreshed first, as laidOutRect only holds the result of the last placement.
bool ScrollRect::UpdateBounds() {
    RectTransform* c = content_.TryGet();
    if (!c) return false;
    RectTransform* v = viewport();
    v->UpdateLayoutChain();
    c->UpdateLayoutChain();
    GameObject* parent = c->gameObject().parent();
    auto boundsOf = [&](RectTransform* rt) {
        const UiRect& r = rt->laidOutRect();
        const Vec3 local[4] = {{r.min.x, r.min.y, 0}, {r.min.x, r.max().y, 0}, {r.max().x, r.max().y, 0}, {r.max().x, r.min.y, 0}};
        Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
                 {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
        for (auto& l : local) {
            Vec3 w = rt->transform().TransformPoint(l);
            Vec3 p = parent ? parent->transform().InverseTransformPoint(w) : w;
            b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
            b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
        }
        return b;
    };
    view_ = boundsOf(v);
    contentBounds_ = boundsOf(c);
    // Content smaller than the view behaves as if it filled the view, around its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        float excess = At(view_.size(), axis) - At(contentBounds_.size(), axis);
        if (excess <= 0) continue;
        // With view 300, content 100 and pivot 1 the low edge drops by 200 and the high edge
        // stays, so top-pivoted content rests at the top.
        float pivot = At(c->pivot(), axis);
        At(contentBounds_.min, axis) -= excess * pivot;
        At(contentBounds_.max, axis) += excess * (1 - pivot);
    }
    return true;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movement_ == ScrollMovement::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) continue;
        float lo = At(contentBounds_.min, axis) + At(delta, axis);
        float hi = At(contentBounds_.max, axis) + At(delta, axis);
        float minOffset = At(view_.min, axis) - lo;  // negative: the content's low edge is inside the view
        float maxOffset = At(view_.max, axis) - hi;  // positive: the content's high edge is inside the view
        // View 0..100, content -50..150 and delta 80 put the low edge at 30, so the offset is -30.
        // UpdateBounds has made the content box at least as large as the view, so both edges
        // cannot be inside at once.
        if (minOffset < -0.001f) At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f) At(offset, axis) = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content_.TryGet();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position == now) return;
    c->SetAnchoredPosition(position);
    // CalculateOffset and the change check read the stored boxes, so these must follow the move.
    UpdateBounds();
}

Vec2 ScrollRect::contentSize() {
    UpdateBounds();
    return contentBounds_.size();
}

Vec2 ScrollRect::viewSize() {
    UpdateBounds();
    return view_.size();
}

// ---- Normalized position

float ScrollRect::NormalizedAxis(int axis) {
    if (!UpdateBounds()) return 0;
    float hidden = At(contentBounds_.size(), axis) - At(view_.size(), axis);
    if (hidden <= 0.0001f) return At(view_.min, axis) > At(contentBounds_.min, axis) + 0.001f ? 1.0f : 0.0f;
    // View 0..100 over content -50..150 hides 100 units, which gives 50 / 100 = 0.5.
    return (At(view_.min, axis) - At(contentBounds_.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    if (!UpdateBounds()) return;
    RectTransform* c = content_.TryGet();
    float hidden = At(contentBounds_.size(), axis) - At(view_.size(), axis);
    // The value is not limited to 0..1, so 1.2 places the content past its edge.
    float wantedMin = At(view_.min, axis) - value * hidden;
    float move = wantedMin - At(contentBounds_.min, axis);
    if (std::fabs(move) <= 0.01f) return;
    Vec2 pos = c->anchoredPosition();
    At(pos, axis) += move;
    c->SetAnchoredPosition(pos);
    At(velocity_, axis) = 0;
    UpdateBounds();
}

Vec2 ScrollRect::normalizedPosition() { return {NormalizedAxis(0), NormalizedAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

// ---- Dragging

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!IsActiveAndEnabled() || !UpdateBounds()) return;
    // Follow the finger from where it went down, so the content keeps under it.
    pointerStart_ = PointerInContentSpace(data.pressPosition);
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_ || !IsActiveAndEnabled() || !UpdateBounds()) return;
    // Measured from the fixed start rather than step by step, so the content meets the same point
    // under the finger again after an overshoot.
    Vec2 position = contentStart_ + (PointerInContentSpace(data.position) - pointerStart_);
    Vec2 offset = CalculateOffset(position - content_->anchoredPosition());
    position = position + offset;
    if (movement_ == ScrollMovement::Elastic) {
        // The position now sits at the edge, and the subtraction lets part of the pull show:
        // offset -30 in a view of 100 ends about 14 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view_.size().y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

// ---- Per frame: glide, spring back, report changes

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.TryGet();
    if (!c || !UpdateBounds()) return;
    // A begin-drag handed on with no end-drag after it: the drag is over once the pointer is.
    if (dragging_ && !Input::PointerHeld() && !Input::PointerDown()) dragging_ = false;
    const float dt = Clock::UnscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 pos = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            if (movement_ == ScrollMovement::Elastic && At(offset, axis) != 0) {
                // v refers into velocity_, so the spring takes over the speed of the release. This
                // branch comes before the inertia test, so content springs back with inertia off
                // too.
                At(pos, axis) = SmoothDamp(At(pos, axis), At(pos, axis) + At(offset, axis), v, elasticity_, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // pow makes the slowdown independent of frame rate: at rate 0.135, half a second
                // leaves about 37% of the speed. The cut below 1 ends a glide that would otherwise
                // only creep towards zero.
                v *= std::pow(decelerationRate_, dt);
                if (std::fabs(v) < 1) v = 0;
                At(pos, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movement_ == ScrollMovement::Clamped) {
            // Tests the planned position before it is written; an axis that hits its edge loses
            // its speed.
            Vec2 clamp = CalculateOffset(pos - c->anchoredPosition());
            pos = pos + clamp;
            if (clamp.x != 0) velocity_.x = 0;
            if (clamp.y != 0) velocity_.y = 0;
        }
        SetContentPosition(pos);
    }
    if (dragging_ && inertia_ && dt > 0 && hasPrevious_) {
        Vec2 now = c->anchoredPosition();
        Vec2 fresh = (now - prevPosition_) * (1 / dt);
        // Closes a share of dt * 10 of the gap to the latest speed, at most all of it: 10 units in
        // 0.02 s is 500, so a velocity of 0 becomes 100. This has to precede UpdatePrevious, which
        // overwrites prevPosition_.
        velocity_ = velocity_ + (fresh - velocity_) * std::min(1.0f, dt * 10);
    }
    if (!hasPrevious_) {
        UpdatePrevious();
        return;
    }
    if (!(view_ == prevView_) || !(contentBounds_ == prevContent_) || c->anchoredPosition() != prevPosition_) {
        // Recorded before the listeners run, so a move made by one of them counts as a new change
        // in the next frame.
        UpdatePrevious();
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevious() {
    if (RectTransform* c = content_.TryGet()) prevPosition_ = c->anchoredPosition();
    prevView_ = view_;
    prevContent_ = contentBounds_;
    hasPrevious_ = true;
}

} // namespace engine
