#pragma once
// Handles to running tweens. A handle is weak: copying it is cheap, testing it tells whether the tween
// still runs, and every call on a finished or killed tween does nothing. Settings return the handle,
// so they chain:
//
//   Tweens::Move(piece, cell, 0.3f).SetEase(Ease::OutSine).OnComplete([] { ... });
//
// Settings that shape the time line (delay, loops, From, relative) count only before the tween
// starts; ease and callbacks may change at any time.
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenNode.h"

namespace engine {

class Object;
namespace detail {
struct HandleAccess;  // lets the factories wrap nodes in handles
}

// What every handle offers, whatever it points at (a tween or a sequence).
class TweenHandle {
public:
    TweenHandle() = default;

    // Queries.
    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }
    bool IsPlaying() const;  // alive and not paused
    float Elapsed() const;   // time into its loops, delay excluded
    float Duration() const;  // one loop
    int CompletedLoops() const;
    bool operator==(const TweenHandle& o) const { return !node_.owner_before(o.node_) && !o.node_.owner_before(node_); }

    // Control. A tween inside a sequence is driven by the sequence: pausing or completing it alone does
    // nothing; killing it takes it out of the sequence's play.
    void Pause() const;
    void Play() const;
    void Kill(bool complete = false) const;
    void Complete() const;  // jumps to the end, fires its callbacks and ends

protected:
    explicit TweenHandle(std::shared_ptr<detail::TweenNode> node) : node_(node) {}
    // The node while the tween is alive, else none.
    detail::TweenNode* Live() const;
    std::shared_ptr<detail::TweenNode> Lock() const;
    // Settings shared by all handle types.
    void DoEase(Ease ease, float overshoot);
    void DoDelay(float seconds);
    void DoLoops(int loops, LoopType type);
    void DoIgnoreTimeScale(bool ignore);
    void DoOwner(Object* owner);
    void DoFrom();
    void DoRelative();
    void DoCallback(detail::CallbackSlot slot, std::function<void()> fn);

    std::weak_ptr<detail::TweenNode> node_;
    friend class Sequence;
    friend class Tweens;
};

// The chainable settings, returning the handle's own type.
template <class Self>
class TweenApi : public TweenHandle {
public:
    // Easing of the progress (tweens only; sequences run linearly).
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        DoEase(ease, overshoot);
        return self();
    }
    // Seconds before it starts (it takes its start values when the delay ends).
    Self& SetDelay(float seconds) {
        DoDelay(seconds);
        return self();
    }
    // Number of loops (-1 = endless) and how each repeats.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        DoLoops(loops, type);
        return self();
    }
    // Runs on real time, untouched by the game's time scale.
    Self& SetIgnoreTimeScale(bool ignore = true) {
        DoIgnoreTimeScale(ignore);
        return self();
    }
    // Binds it to an object: it dies (silently) with that object, and Tweens::Kill/Pause/Play of that
    // object reach it.
    Self& SetOwner(Object* owner) {
        DoOwner(owner);
        return self();
    }
    // From form: the target jumps to the given value at the start and tweens back to where it was.
    Self& From() {
        DoFrom();
        return self();
    }
    // The given value is an offset from the start value.
    Self& SetRelative() {
        DoRelative();
        return self();
    }

    // Callbacks, on the frame clock: OnStart when it starts (after its delay); OnUpdate after each
    // step that moved it; OnStepComplete at the end of every loop; OnComplete once at its end (a
    // killed tween or one whose object died fires nothing); OnPause when Pause stops it.
    Self& OnStart(std::function<void()> fn) {
        DoCallback(&detail::TweenCallbacks::onStart, std::move(fn));
        return self();
    }
    Self& OnUpdate(std::function<void()> fn) {
        DoCallback(&detail::TweenCallbacks::onUpdate, std::move(fn));
        return self();
    }
    Self& OnStepComplete(std::function<void()> fn) {
        DoCallback(&detail::TweenCallbacks::onStepComplete, std::move(fn));
        return self();
    }
    Self& OnComplete(std::function<void()> fn) {
        DoCallback(&detail::TweenCallbacks::onComplete, std::move(fn));
        return self();
    }
    Self& OnPause(std::function<void()> fn) {
        DoCallback(&detail::TweenCallbacks::onPause, std::move(fn));
        return self();
    }

protected:
    using TweenHandle::TweenHandle;
    Self& self() { return static_cast<Self&>(*this); }
};

// A handle to one tween.
class Tween final : public TweenApi<Tween> {
public:
    Tween() = default;

private:
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : TweenApi(std::move(node)) {}
    friend class Sequence;
    friend class Tweens;
    friend struct detail::HandleAccess;
};

} // namespace engine
