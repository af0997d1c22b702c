/*
 * Registers each collider from construction to destruction under a growing number, so that queries
 * can walk them in creation order.
 */
#include "platform/render/Collider2D.h"

#include "platform/core/GameObject.h"

namespace engine {

namespace {
struct Colliders {
    std::map<int64_t, Collider2D*> live;
    int64_t next = 1;
};
Colliders& C() {
    static Colliders c;
    return c;
}
} // namespace

Collider2D::Collider2D() : sequence_(C().next++) { C().live[sequence_] = this; }
Collider2D::~Collider2D() { C().live.erase(sequence_); }

const std::map<int64_t, Collider2D*>& Collider2D::All() { return C().live; }

bool Collider2D::Queryable() const {
    // Destruction may be pending on the component alone or on its whole object; either excludes
    // it.
    return IsActiveAndEnabled() && !IsDestroyPending() && !gameObject().IsDestroyPending();
}

} // namespace engine
