#pragma once
// Inside of the tween library: the list of running root tweens and the tween phase of the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenNode.h"

namespace engine::detail {

class TweenRunner {
public:
    static TweenRunner& Get();

    // Starts running a new root node (and installs the frame hook on first use).
    void Add(const std::shared_ptr<TweenNode>& node);
    // One tween phase: every root advances by the game delta, or the real one when it ignores the
    // time scale. Nodes made during the phase get no time in it (their zero-time step starts them,
    // so a zero duration completes in the same phase).
    void Step(float delta, float unscaledDelta);
    // Runs fn on every live root that the object reaches (as target or owner); the set is taken before
    // the first call, so tweens made by the callbacks are left alone. Returns how many there were.
    int ForEachReached(const Object* o, const std::function<void(TweenNode&)>& fn);
    bool AnyPlaying(const Object* o) const;
    int AliveCount() const;
    // Drops every tween without callbacks.
    void Reset();

    Ease defaultEase = Ease::OutQuad;

private:
    void Compact();

    std::vector<std::shared_ptr<TweenNode>> roots_;
    bool stepping_ = false;
    uint64_t epoch_ = 0;  // bumped by Reset, so a step that a callback reset stops at once
    bool hookInstalled_ = false;
};

} // namespace engine::detail
