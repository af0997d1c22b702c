#pragma once
// Base of the 2D colliders that the point queries of Physics2D find: a shape in the object's local
// space (moved by `offset`), on the object's layer. Each live collider registers itself.
#include <cstdint>
#include <map>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }
    // Creation order among colliders (the last tie-breaker of the topmost rule).
    int64_t sequence() const { return sequence_; }

    // True when the world point lies inside the shape (edges included).
    virtual bool OverlapPoint(Vec2 worldPoint) const = 0;
    // Enabled on an active object that is not about to be destroyed.
    bool Queryable() const;

    // Every live collider, by creation order.
    static const std::map<int64_t, Collider2D*>& All();

protected:
    Collider2D();

private:
    Vec2 offset_{};
    int64_t sequence_ = 0;
};

} // namespace engine
