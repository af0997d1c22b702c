#pragma once
// A circle collider of `radius` local units around `offset`; the radius grows with the larger of the
// object's x and y scales.
#include "platform/render/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    bool OverlapPoint(Vec2 worldPoint) const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
