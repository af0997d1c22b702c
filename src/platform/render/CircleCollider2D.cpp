/*
 * Tests a world point by its distance from the circle's transformed centre.
 */
#include "platform/render/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace engine {

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    // Absolute values keep the radius positive on mirrored objects: radius 0.5 with scale (-2, 1)
    // gives 1.
    const float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    const Vec2 centre = t.TransformPoint(Vec3{offset().x, offset().y, 0}).xy();
    return (worldPoint - centre).Length() <= r + 1e-5f;
}

} // namespace engine
