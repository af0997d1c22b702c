#pragma once
// A rectangle collider: `size` in the object's local units, centred on `offset`; it turns and scales
// with the object.
#include "platform/render/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }

    bool OverlapPoint(Vec2 worldPoint) const override;

private:
    Vec2 size_{1, 1};
};

} // namespace engine
