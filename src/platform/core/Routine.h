#pragma once
// Timed routines on C++20 coroutines. A routine belongs to a component: starting it runs it at once up
// to its first wait; the frame loop resumes it when the wait ends; it ends with its owner's object
// (destroyed or deactivated). Write routines with parameters by value, never as capturing lambdas, and
// keep each co_await a statement of its own. A wait condition that captures more than plain values (a
// Ref, a string) is built before its co_await: g++ 12 gets the lifetime of a capturing lambda written
// inside the co_await expression wrong. A condition that throws ends its routine, as a throwing step does.
//
//   engine::Routine Blink(Ref<Image> img) {
//       co_await engine::WaitSeconds(0.3f);
//       std::function<bool()> shown = [img] { return img->enabled(); };
//       co_await engine::WaitUntil(shown);
//       co_await engine::WaitForEndOfFrame();
//   }
//   handle = StartRoutine(Blink(image));
//   StartRoutine(Blink(image), handle);  // handle set before Blink's first step
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;
struct RoutineState;

// The coroutine type of every timed routine.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr exception;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    Handle h_;
};

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Condition, OtherRoutine };

// Book-keeping of one running routine (shared with its handles).
struct RoutineState {
    Routine::Handle coro;
    Component* owner = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0;                 // game or real time at which a timed wait ends
    int64_t notBeforeFrame = 0;        // a wait never ends in the frame it began
    std::function<bool()> condition;  // true = done waiting
    std::shared_ptr<RoutineState> other;
    bool running = false;             // inside a resume
    bool stopRequested = false;
    bool done = false;
    ~RoutineState();
};

// A stored handle to a routine: compare with none, test whether it still runs, stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : s_(std::move(s)) {}
    bool Running() const { return s_ && !s_->done; }
    explicit operator bool() const { return s_ != nullptr; }
    bool operator==(std::nullptr_t) const { return s_ == nullptr; }
    bool operator==(const RoutineHandle& o) const { return s_ == o.s_; }
    // Stops the routine (if it still runs) and keeps the handle; Reset() forgets it too.
    void Stop();
    void Reset() { s_.reset(); }
    const std::shared_ptr<RoutineState>& State() const { return s_; }

    // co_await handle: wait until that routine has ended.
    bool await_ready() const noexcept { return !Running(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> s_;
};

// Awaitables.
struct WaitSeconds {
    float seconds = 0;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitRealSeconds {
    float seconds = 0;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Resumes on the first frame (after this one) at which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// The frame loop's side of routines and delayed calls.
class Routines {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    // The same, with the handle written to `into` before the first step runs: a step that asks for the
    // routine (a request that only re-arms a running one) finds it in place already.
    static RoutineHandle Start(Component* owner, Routine routine, RoutineHandle& into);
    // Resumes routines whose wait (other than end of frame) is over, and runs delayed calls that fell due.
    static void RunFramePhase();
    static void RunEndOfFramePhase();
    // Delayed calls bound to a component (a method by name, or a function).
    static void Delay(Component* owner, const std::string& name, float delay, float repeat, std::function<void()> fn);
    static void CancelDelayed(Component* owner, const std::string& name);  // "" = all of the owner's
    static bool IsDelayed(Component* owner, const std::string& name);
    static size_t RunningCount();
    static void Reset();

private:
    static RoutineHandle StartInto(Component* owner, Routine routine, RoutineHandle* into);
};

} // namespace engine
