/*
 * Gives UI elements their common draw command and hit test, both based on the rectangle stored by
 * the last layout pass. Neither one updates the layout, so that pass must have run before.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() { RectTransform::Ensure(gameObject()); }

RectTransform& Graphic::rectTransform() { return RectTransform::Ensure(gameObject()); }

DrawCommand Graphic::MakeCommand(const UiDrawState& state) const {
    DrawCommand cmd;
    auto* rt = GetComponent<RectTransform>();
    // Without a rectangle the caller gets a default command.
    if (!rt) return cmd;
    const Transform& t = transform();
    const UiRect& r = rt->laidOutRect();
    const Vec3 p = t.position();
    const Vec3 s = t.lossyScale();
    const float w = r.size.x * std::fabs(s.x), h = r.size.y * std::fabs(s.y);
    // The pivot inside the rectangle, from the left and from the bottom; a negative scale mirrors it.
    Vec2 pv = rt->pivot();
    const float px = s.x < 0 ? 1 - pv.x : pv.x;
    const float py = s.y < 0 ? 1 - pv.y : pv.y;
    const Vec2 win = Canvas::WorldToWindow(p);
    // Window y grows downward while py counts from the bottom, so the top edge is found from the
    // part above the pivot: py 0.25 and h 100 put it 75 pixels above. The pivot's y and the
    // rotation change sign for the same reason.
    cmd.rect = {win.x - px * w, win.y - (1 - py) * h, w, h};
    cmd.pivot = {px, 1 - py};
    cmd.rotationDegrees = -t.rotationZ();
    cmd.flipX = s.x < 0;
    cmd.flipY = s.y < 0;
    cmd.color = color_.WithAlpha(color_.a * state.alpha);
    cmd.clip = state.clip;
    return cmd;
}

bool Graphic::HitTest(Vec2 windowPixels) const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return false;
    // Testing in local space takes rotation and scale into account.
    Vec3 local = transform().InverseTransformPoint(Canvas::WindowToWorld(windowPixels));
    return rt->laidOutRect().Contains({local.x, local.y});
}

} // namespace engine
