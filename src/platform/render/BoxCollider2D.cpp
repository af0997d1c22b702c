/*
 * Tests a world point against the rectangle by moving the point into local space, so rotation and
 * scale need no handling of their own.
 */
#include "platform/render/BoxCollider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    // A zero scale flattens the box and cannot be inverted.
    if (scale.x == 0 || scale.y == 0) return false;
    const Vec3 local = t.InverseTransformPoint(Vec3{worldPoint.x, worldPoint.y, t.position().z});
    const float eps = 1e-5f;
    return std::fabs(local.x - offset().x) <= size_.x * 0.5f + eps &&
           std::fabs(local.y - offset().y) <= size_.y * 0.5f + eps;
}

} // namespace engine
