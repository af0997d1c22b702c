#pragma once
// Mixin of the components that play on the frame clock (animators, clip players, skeletons). Once a
// frame, in the tween phase (after the every-frame hooks and the routines), every live one whose
// component is enabled on an active object advances by the frame's game delta, in creation order.
// Something started during a frame begins to advance in the next one.
#include <cstdint>
#include <map>

namespace engine {

class Component;

class Animated {
public:
    Animated(const Animated&) = delete;
    Animated& operator=(const Animated&) = delete;
    virtual ~Animated();

    // One frame of the clock.
    virtual void AdvanceFrame(float deltaSeconds) = 0;

    // The frame loop's hook (registered by the first animated component).
    static void TickAll();

protected:
    explicit Animated(Component* self);
    Component& animatedComponent() const { return *self_; }

private:
    Component* self_ = nullptr;
    int64_t sequence_ = 0;
};

} // namespace engine
