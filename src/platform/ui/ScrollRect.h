#pragma once
// A scroll view: moves its content inside a viewport by dragging, horizontally and/or vertically,
// with inertia after release and, by movement type, elastic or clamped edges. Its normalized position
// runs from 0 to 1 on each axis (0 = content's left / bottom edge at the viewport's, 1 = right / top).
// Drag notifications may also be handed to it by other components (nested scroll views); a drag begun
// that way without an end (a list that hands on only the begin) ends once the pointer is up.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiHandlers.h"

namespace engine {

class RectTransform;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Called in the late phase of a frame in which the content or the rectangles moved.
    UiEvent<Vec2> onValueChanged;

    RectTransform* content() const { return content_.TryGet(); }
    void SetContent(RectTransform* rt);
    // The visible area; this object's own rectangle when none is set.
    RectTransform* viewport();
    void SetViewport(RectTransform* rt);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    ScrollMovement movementType() const { return movement_; }
    void SetMovementType(ScrollMovement m) { movement_ = m; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Fraction of the velocity left after one second of gliding.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r) { decelerationRate_ = r; }

    // Canvas units per second of the content, along each axis.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // Positions; setting one moves the content at once and stops the glide on that axis.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return NormalizedAxis(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
    float verticalNormalizedPosition() { return NormalizedAxis(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }
    // Sizes of the content and of the viewport, in the content's parent space.
    Vec2 contentSize();
    Vec2 viewSize();

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    bool UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    Vec2 PointerInContentSpace(Vec2 windowPixels) const;
    float NormalizedAxis(int axis);
    void SetNormalizedAxis(int axis, float value);
    void UpdatePrevious();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    ScrollMovement movement_ = ScrollMovement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Bounds view_{}, contentBounds_{};
    bool hasPrevious_ = false;
    Bounds prevView_{}, prevContent_{};
    Vec2 prevPosition_{};
};

} // namespace engine
