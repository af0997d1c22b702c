/*
 * Keeps the list of running root tweens and advances them once per tween phase. The first Add
 * installs the hook that calls Step. Killing a node only sets its flag; Compact takes flagged
 * nodes out later, and stepping_ tells the other methods to leave the list alone while Step walks
 * it. A node that gains a parent leaves the same way, as its sequence drives it from then on.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine::detail {

TweenRunner& TweenRunner::Get() {
    static TweenRunner runner;
    return runner;
}

void TweenRunner::Add(const std::shared_ptr<TweenNode>& node) {
    if (!hookInstalled_) {
        Engine::SetPhaseHook(FramePhase::Tweens, "tweens",
                             [] { Get().Step(Clock::DeltaTime(), Clock::UnscaledDeltaTime()); });
        hookInstalled_ = true;
    }
    node->bornInStep = stepping_;
    roots_.push_back(node);
}

void TweenRunner::Step(float delta, float unscaledDelta) {
    const uint64_t epoch = epoch_;
    stepping_ = true;
    bool dropped = false;
    // Index loop: callbacks may add roots (appended, stepped with no time) or kill any. Nothing leaves
    // the list before the loop ends (a reset from a callback only kills), so `n` stays valid.
    for (size_t i = 0; i < roots_.size(); ++i) {
        TweenNode* n = roots_[i].get();
        if (n->parent) {  // now driven by a sequence
            dropped = true;
            continue;
        }
        if (n->killed || n->Lost()) {
            // Compact does not test Lost(), so a lost root has to be flagged to be removed.
            n->killed = true;
            dropped = true;
            continue;
        }
        if (n->paused) continue;
        const double dt = n->bornInStep ? 0.0 : double(n->ignoreTimeScale ? unscaledDelta : delta);
        n->bornInStep = false;
        try {
            n->Advance(dt);
        } catch (const std::exception& e) {
            Log::Error(std::string("exception in a tween, which is dropped: ") + e.what());
            n->killed = true;
        } catch (...) {
            Log::Error("unknown exception in a tween, which is dropped");
            n->killed = true;
        }
        // A finished root is done for good, whereas a completed child inside a sequence stays
        // alive so that it can be rewound for another loop.
        if (n->complete) n->killed = true;
        dropped = dropped || n->killed;
        // Reset has killed the roots listed at that moment; those the callback added afterwards
        // wait for the next step.
        if (epoch_ != epoch) {
            dropped = true;
            break;
        }
    }
    stepping_ = false;
    if (dropped) Compact();
}

void TweenRunner::Compact() {
    std::erase_if(roots_, [](const std::shared_ptr<TweenNode>& n) { return n->killed || n->parent; });
}

int TweenRunner::ForEachReached(const Object* o, const std::function<void(TweenNode&)>& fn) {
    if (!o) return 0;
    // Shared pointers keep the nodes valid even if fn empties roots_. fn may still be handed a
    // node that an earlier call has killed.
    std::vector<std::shared_ptr<TweenNode>> hit;
    for (auto& n : roots_)
        if (!n->killed && !n->parent && !n->Lost() && n->ReachedBy(o)) hit.push_back(n);
    for (auto& n : hit) fn(*n);
    // Removing entries during a step would shift the indices Step is using, so it is left to the
    // Compact at its end.
    if (!stepping_) Compact();
    return int(hit.size());
}

bool TweenRunner::AnyPlaying(const Object* o) const {
    return std::any_of(roots_.begin(), roots_.end(), [o](const std::shared_ptr<TweenNode>& n) {
        return o && !n->killed && !n->parent && !n->paused && !n->Lost() && n->ReachedBy(o);
    });
}

int TweenRunner::AliveCount() const {
    return int(std::count_if(roots_.begin(), roots_.end(), [](const std::shared_ptr<TweenNode>& n) {
        // Paused roots count here, though AnyPlaying leaves them out.
        return !n->killed && !n->parent && !n->Lost();
    }));
}

void TweenRunner::Reset() {
    for (auto& n : roots_) n->killed = true;  // handles held elsewhere see them dead
    if (!stepping_) roots_.clear();           // a step in progress drops them when it ends
    ++epoch_;
    defaultEase = Ease::OutQuad;
}

} // namespace engine::detail
