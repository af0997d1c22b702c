#pragma once
// Inside of the tween library: the nodes that the runner steps (tweeners, intervals, sequences) and
// their time line. Game code uses the handles of Tween.h and the factories of Tweens.h instead.
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenPath.h"

namespace engine {

// Restart: every loop runs from the start values to the end; Yoyo: every other loop runs back.
enum class LoopType { Restart, Yoyo };

namespace detail {

class SequenceNode;

// The callbacks of a node, kept apart: most tweens have none or one, and the stepped state stays small.
struct TweenCallbacks {
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onPause;
};
using CallbackSlot = std::function<void()> TweenCallbacks::*;

// Times closer than this count as equal (frame times are sums of float deltas).
constexpr double kTimeEpsilon = 1e-6;

// One animation on the time line: a tweener, an interval or a sequence.
class TweenNode {
public:
    virtual ~TweenNode() = default;

    // Settings, changed through the handles.
    float delay = 0;
    int loops = 1;  // -1 = endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    bool ignoreTimeScale = false;
    bool from = false, relative = false;
    // What Tweens::Kill / Pause / Play reach it by: the tweened object and an owner.
    const Object* target = nullptr;
    const Object* owner = nullptr;
    std::shared_ptr<detail::Life> targetLife, ownerLife;  // it dies with these
    std::unique_ptr<TweenCallbacks> callbacks;             // made when the first is set
    void SetCallback(CallbackSlot slot, std::function<void()> fn);

    // State.
    SequenceNode* parent = nullptr;
    bool killed = false, paused = false, started = false, complete = false;
    bool bornInStep = false;  // made during the tween phase: its first step adds no time
    double delayElapsed = 0;
    double position = 0;      // time into its loops, delay excluded
    int loopsDone = 0;        // index of the current loop

    // One loop's length.
    virtual double Duration() const = 0;
    // All loops (infinite when endless; 0 when a loop takes no time).
    double FullDuration() const;
    // Delay and all loops: the room it takes in a sequence.
    double Span() const { return double(delay) + FullDuration(); }

    bool Alive() const;  // neither it nor an enclosing sequence was killed
    bool Lost() const;   // an object it depends on was destroyed
    TweenNode& Root();
    bool ReachedBy(const Object* o) const { return o && (o == target || o == owner); }

    // Moves to `pos` on its own time line (delay excluded) and renders it. Forward moves fire the
    // callbacks; backward moves (a yoyo sequence playing back) fire only OnUpdate.
    virtual void Goto(double pos, bool forward);
    // Silent jumps, for sequences that restart: back to the first frame, or on to the last.
    virtual void Rewind();
    virtual void SnapToEnd();
    // A root's step: its delay first, then its time.
    void Advance(double dt);
    // Jumps to the end and completes (endless loops end with the current loop).
    void CompleteNow();
    // Pauses a playing root and fires OnPause.
    void PauseNow();

protected:
    virtual void Startup() {}       // captures the start values
    virtual void Render(float t) {}  // t: normalised time of the current loop, already mirrored for yoyo
    void Fire(CallbackSlot slot, const char* what) {
        if (callbacks && callbacks.get()->*slot) FireGuarded(callbacks.get()->*slot, what);
    }
    // Runs a copy (the callback may replace itself); an exception is logged and swallowed.
    static void FireGuarded(std::function<void()> fn, const char* what);
    bool Halted() const { return !Alive(); }
    bool CheckLost();                // kills the whole chain, silently, when a target died
    bool IsBackLoop(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    int LastLoop() const;
};

// Value arithmetic of the tweeners.
template <class V>
V Interpolate(const V& a, const V& b, float t) {
    if constexpr (std::is_same_v<V, int>) return int(std::lround(double(a) + double(b - a) * double(t)));
    else if constexpr (std::is_same_v<V, Color>) return Color::Lerp(a, b, t);
    else return a + (b - a) * t;
}
template <class V>
V Add(const V& a, const V& b) {
    if constexpr (std::is_same_v<V, Color>) return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    else return a + b;
}

// The start and end values of a tweener and the way between them.
template <class V>
struct ValueTrack {
    V start{}, end{};
    // Takes the start values from `now`; `end` holds the given value until then.
    void Begin(const V& now, bool from, bool relative, bool shortestAngle) {
        const V given = relative ? Add(now, end) : end;
        start = from ? given : now;
        end = from ? now : given;
        if constexpr (std::is_same_v<V, float>)
            if (shortestAngle) {
                // Start from the equivalent angle nearest the end, so the end stays as given.
                float turn = std::fmod(end - start, 360.0f);
                if (turn > 180) turn -= 360;
                if (turn < -180) turn += 360;
                start = end - turn;
            }
    }
    V At(float eased) const { return Interpolate(start, end, eased); }
};

// Drives one value through a getter and a setter, from its value at the start to `to`.
template <class V>
class Tweener final : public TweenNode {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;
    Tweener(Getter get, Setter set, V to, float duration)
        : get_(std::move(get)), set_(std::move(set)), duration_(duration) {
        track_.end = to;
    }
    double Duration() const override { return duration_ > 0 ? duration_ : 0; }

protected:
    void Startup() override { track_.Begin(get_(), from, relative, false); }
    void Render(float t) override { set_(track_.At(EaseValue(ease, t, overshoot))); }

private:
    Getter get_;
    Setter set_;
    ValueTrack<V> track_;
    float duration_ = 0;
};

// Drives one property of a scene object's transform (the common case, kept free of indirections).
template <class V>
class TransformTweener final : public TweenNode {
public:
    using Get = V (*)(Transform&);
    using Set = void (*)(Transform&, V);
    TransformTweener(GameObject* obj, Get get, Set set, V to, float duration)
        : obj_(obj), get_(get), set_(set), duration_(duration) {
        track_.end = to;
    }
    double Duration() const override { return duration_ > 0 ? duration_ : 0; }
    bool shortestAngle = false;  // degrees: turn the short way round

protected:
    void Startup() override { track_.Begin(get_(obj_->transform()), from, relative, shortestAngle); }
    void Render(float t) override {
        if (GameObject* g = obj_.TryGet()) set_(g->transform(), track_.At(EaseValue(ease, t, overshoot)));
    }

private:
    Ref<GameObject> obj_;
    Get get_;
    Set set_;
    ValueTrack<V> track_;
    float duration_ = 0;
};

// Moves an object (its world or local position) along a path that starts where it is when the tween
// starts.
class PathTweener final : public TweenNode {
public:
    PathTweener(GameObject* obj, bool local, std::vector<Vec3> waypoints, float duration, PathType type,
                PathMode mode, int resolution);
    double Duration() const override { return duration_ > 0 ? duration_ : 0; }

protected:
    void Startup() override;
    void Render(float t) override;

private:
    Ref<GameObject> obj_;
    bool local_ = false;
    std::vector<Vec3> waypoints_;
    float duration_ = 0;
    PathType type_;
    PathMode mode_;
    int resolution_;
    TweenPath path_;
};

// Time that passes and nothing else (delayed calls).
class IntervalNode final : public TweenNode {
public:
    explicit IntervalNode(float duration) : duration_(duration) {}
    double Duration() const override { return duration_ > 0 ? duration_ : 0; }

private:
    float duration_ = 0;
};

} // namespace detail
} // namespace engine
