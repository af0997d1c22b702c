/*
 * Turns elapsed time into a loop index and a 0..1 share of that loop, renders the result and fires
 * the callbacks. The runner calls Advance on a root, which uses up the delay and hands the rest to
 * Goto; a sequence calls Goto on its children directly. Goto runs Startup once, on the first
 * forward move, and stores the new position before the step and update callbacks run. Since a
 * callback may kill the chain, Halted is checked again before more work follows. PathTweener
 * supplies Startup and Render for movement along a TweenPath.
 */
#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "platform/core/Log.h"
#include "platform/tween/TweenSequenceNode.h"

namespace engine::detail {

// Shape of the time line.

double TweenNode::FullDuration() const {
    const double d = Duration();
    if (d <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return d * double(std::max(loops, 1));
}

// Index of the final loop: 3 loops give 2, while 0 loops count as one and give 0.
int TweenNode::LastLoop() const { return loops < 0 ? INT_MAX : std::max(loops, 1) - 1; }

bool TweenNode::Alive() const {
    for (const TweenNode* n = this; n; n = n->parent)
        if (n->killed) return false;
    return true;
}

bool TweenNode::Lost() const {
    return (targetLife && !targetLife->alive) || (ownerLife && !ownerLife->alive);
}

TweenNode& TweenNode::Root() {
    TweenNode* n = this;
    while (n->parent) n = n->parent;
    return *n;
}

bool TweenNode::CheckLost() {
    if (!Lost()) return false;
    Root().killed = true;  // a chain whose object is gone ends without callbacks
    return true;
}

// Because exceptions stop here, a failing callback leaves its tween running; one that reached the
// runner would drop the whole root.
void TweenNode::FireGuarded(std::function<void()> fn, const char* what) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in a tween's ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("unknown exception in a tween's ") + what);
    }
}

void TweenNode::SetCallback(CallbackSlot slot, std::function<void()> fn) {
    if (!callbacks) {
        // Clearing a slot when nothing was ever set allocates nothing.
        if (!fn) return;
        callbacks = std::make_unique<TweenCallbacks>();
    }
    callbacks.get()->*slot = std::move(fn);
}

// Moving on the time line.

void TweenNode::Goto(double pos, bool forward) {
    if (Halted() || CheckLost()) return;
    const double full = FullDuration();
    pos = std::clamp(pos, 0.0, full);
    if (!started) {
        if (!forward) return;
        started = true;
        Startup();
        Fire(&TweenCallbacks::onStart, "OnStart");
        if (Halted()) return;
    }
    const double d = Duration();
    const bool atEnd = pos >= full - kTimeEpsilon;
    int loop;
    double local;  // 0..1 within the loop
    if (d <= 0 || atEnd) {
        // For an endless node without length LastLoop() is INT_MAX, which would count as that many
        // crossed loops below, so index 0 is used.
        loop = d <= 0 && loops < 0 ? 0 : LastLoop();
        local = 1;
    } else {
        // The epsilon lets a sum just short of a border enter the next loop: with d = 0.5, pos
        // 0.9999995 gives loop 2, and the clamp below lifts the slightly negative local to 0.
        loop = int(std::min(std::floor((pos + kTimeEpsilon) / d), double(LastLoop())));
        local = std::clamp((pos - double(loop) * d) / d, 0.0, 1.0);
    }
    // Loops left behind by this move, each owed one OnStepComplete: with d = 1, going from 0.9 to
    // 2.5 gives loop 2, crossed 2 and local 0.5. The last loop gets its call from the atEnd branch
    // instead.
    const int crossed = forward ? std::max(0, loop - loopsDone) : 0;
    loopsDone = loop;
    position = pos;
    const float t = float(local);
    Render(IsBackLoop(loop) ? 1 - t : t);
    for (int i = 0; i < crossed; ++i) {
        Fire(&TweenCallbacks::onStepComplete, "OnStepComplete");
        if (Halted()) return;
    }
    Fire(&TweenCallbacks::onUpdate, "OnUpdate");
    if (Halted()) return;
    if (!forward) {
        if (!atEnd) complete = false;
        return;
    }
    if (atEnd && !complete) {
        complete = true;
        Fire(&TweenCallbacks::onStepComplete, "OnStepComplete");
        if (Halted()) return;
        Fire(&TweenCallbacks::onComplete, "OnComplete");
    }
}

void TweenNode::Rewind() {
    if (!started || Halted() || CheckLost()) return;
    loopsDone = 0;
    position = 0;
    complete = false;
    Render(0);
}

void TweenNode::SnapToEnd() {
    // Passing false keeps the step and completion callbacks from firing.
    if (started) Goto(FullDuration(), false);
}

void TweenNode::Advance(double dt) {
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < double(delay) - kTimeEpsilon) return;
        // What is left of the step after the delay moves the tween: delay 0.5, elapsed 0.4 and dt
        // 0.3 leave 0.2.
        dt = std::max(0.0, delayElapsed - double(delay));
        delayElapsed = delay;
    }
    Goto(position + dt, true);
}

void TweenNode::CompleteNow() {
    if (Halted() || complete) return;
    if (loops < 0) loops = loopsDone + 1;  // the current loop becomes the last
    delayElapsed = delay;
    Goto(FullDuration(), true);
}

void TweenNode::PauseNow() {
    // A child cannot pause by itself, since its sequence drives it without looking at paused.
    if (Halted() || paused || parent) return;
    paused = true;
    Fire(&TweenCallbacks::onPause, "OnPause");
}

// Paths.

PathTweener::PathTweener(GameObject* obj, bool local, std::vector<Vec3> waypoints, float duration, PathType type,
                         PathMode mode, int resolution)
    : obj_(obj), local_(local), waypoints_(std::move(waypoints)), duration_(duration), type_(type), mode_(mode),
      resolution_(resolution) {}

void PathTweener::Startup() {
    Transform& t = obj_->transform();
    const Vec3 start = local_ ? t.localPosition() : t.position();
    std::vector<Vec3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(start);
    // Relative waypoints are offsets from the start, not from one another: start x = 2 with
    // offsets 1 and 3 gives 3 and 5.
    for (const Vec3& w : waypoints_) points.push_back(relative ? start + w : w);
    path_ = TweenPath(std::move(points), type_, mode_, resolution_);
}

void PathTweener::Render(float t) {
    GameObject* g = obj_.TryGet();
    if (!g) return;
    // An eased value outside 0..1 is cut off, so the object never leaves the ends of the path.
    const Vec3 p = path_.Evaluate(std::clamp(EaseValue(ease, t, overshoot), 0.0f, 1.0f));
    if (local_) g->transform().SetLocalPosition(p);
    else g->transform().SetPosition(p);
}

} // namespace engine::detail
