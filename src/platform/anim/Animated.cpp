/*
 * Keeps a registry of the live animated components under rising creation numbers and advances them
 * from a single hook. The constructor enters an object and sets the hook on first use, the
 * destructor takes the object out, and TickAll walks a copy of the registry.
 */
#include "platform/anim/Animated.h"

#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"

namespace engine {

namespace {
struct Registry {
    std::map<int64_t, Animated*> live;
    int64_t next = 1;
    bool hooked = false;
};
Registry& R() {
    static Registry r;
    return r;
}
} // namespace

Animated::Animated(Component* self) : self_(self), sequence_(R().next++) {
    R().live[sequence_] = this;
    if (!R().hooked) {
        R().hooked = true;
        Engine::SetPhaseHook(FramePhase::Tweens, "animation clock", &Animated::TickAll);
    }
}

Animated::~Animated() { R().live.erase(sequence_); }

void Animated::TickAll() {
    // Callbacks may create or destroy animated components: walk a snapshot and skip the dead.
    std::vector<std::pair<Animated*, Ref<Component>>> snapshot;
    snapshot.reserve(R().live.size());
    for (auto& [seq, a] : R().live) snapshot.emplace_back(a, Ref<Component>(a->self_));
    const float dt = Clock::DeltaTime();
    for (auto& [a, ref] : snapshot) {
        // The component reference is tested before the raw Animated pointer is touched, since an
        // earlier callback in this same walk may have destroyed the object.
        Component* c = ref.TryGet();
        if (!c || !c->IsActiveAndEnabled()) continue;
        World::Guard("AdvanceFrame", c, [a = a, dt] { a->AdvanceFrame(dt); });
    }
}

} // namespace engine
