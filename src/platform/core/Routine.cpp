/*
 * A single scheduler drives coroutines and delayed calls by polling them each frame. Starting a
 * routine moves its coroutine frame into a shared RoutineState and runs the first step; each
 * co_await then records in that state what to wait for, and the frame phases resume it once that
 * holds. Steps and callbacks may start, stop or reset things during a walk, so the walks go by
 * index up to a size taken beforehand, and entries are marked finished first and erased only when
 * no phase is running.
 */
#include "platform/core/Routine.h"

#include <algorithm>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace engine {

namespace {
// The Ref tells whether the owner is alive; the raw pointer serves only for comparison and is
// never dereferenced. A repeat of 0 means the call runs once.
struct DelayedCall {
    Ref<Component> owner;
    Component* ownerKey = nullptr;
    std::string name;
    double due = 0;
    float repeat = 0;
    std::function<void()> fn;
    bool cancelled = false;
};
struct Scheduler {
    std::vector<std::shared_ptr<RoutineState>> routines;  // in start order
    std::vector<DelayedCall> delayed;
    int phaseDepth = 0;   // inside a frame phase that walks the lists
    uint64_t epoch = 0;   // bumped by every reset; a phase that sees it change stops walking
};
Scheduler& S() {
    static Scheduler s;
    return s;
}
// Absorbs rounding, so that a wait does not slip by a frame: 0.3f widened to double is about
// 0.300000012, which a clock standing at 0.3 would otherwise miss.
constexpr double kTimeEpsilon = 1e-5;

void LogRoutineError(const char* what, const std::exception_ptr& ex) {
    try {
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in a routine") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("unknown exception in a routine") + what);
    }
}

// Resumes one routine; afterwards it is either waiting again or done.
void Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    // The old wait is cleared before resuming, because the step's next co_await writes the new one
    // into the same fields.
    s->wait = WaitKind::None;
    s->condition = nullptr;
    s->other.reset();
    // While this is set, Stop only leaves a request: a coroutine's frame must not be destroyed
    // while it executes.
    s->running = true;
    s->coro.resume();
    s->running = false;
    if (s->coro.done()) {
        // The exception lives in the promise, inside the coroutine frame, so it has to be read
        // before the frame is destroyed below.
        if (auto ex = s->coro.promise().exception) LogRoutineError("", ex);
        s->done = true;
    }
    if (s->stopRequested) s->done = true;
    if (s->done && s->coro) {
        s->coro.destroy();
        s->coro = {};
    }
}

bool WaitOver(const RoutineState& s, int64_t frame) {
    if (frame < s.notBeforeFrame) return false;
    switch (s.wait) {
        case WaitKind::GameSeconds: return Clock::Time() + kTimeEpsilon >= s.until;
        case WaitKind::RealSeconds: return Clock::RealTimeSinceStartup() + kTimeEpsilon >= s.until;
        case WaitKind::NextFrame: return true;
        case WaitKind::Condition: return s.condition && s.condition();
        case WaitKind::OtherRoutine: return !s.other || s.other->done;
        // End-of-frame waits are never over here; RunEndOfFramePhase checks those itself.
        default: return false;
    }
}

// Whether the wait is over; a wait condition that throws is logged and ends its routine.
bool ReadyToResume(const std::shared_ptr<RoutineState>& s, int64_t frame) {
    try {
        return WaitOver(*s, frame);
    } catch (...) {
        LogRoutineError("'s wait condition", std::current_exception());
        RoutineHandle(s).Stop();
        return false;
    }
}

// Marks a phase walking the scheduler's lists, so that a reset from inside leaves them in place.
struct PhaseScope {
    // A counter rather than a flag, so that only the outermost phase compacts the lists.
    PhaseScope() { S().phaseDepth++; }
    ~PhaseScope() { S().phaseDepth--; }
    PhaseScope(const PhaseScope&) = delete;
    PhaseScope& operator=(const PhaseScope&) = delete;
};

// Valid only once StartInto has set the promise's pointer, which it does before the first resume.
RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }

void SetWait(Routine::Handle h, WaitKind kind) {
    auto& s = StateOf(h);
    s.wait = kind;
    s.notBeforeFrame = Clock::FrameCount() + 1;
}
} // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

RoutineState::~RoutineState() {
    // Frees a frame that was never finished or stopped, such as one refused because its owner was
    // inactive.
    if (coro && !running) coro.destroy();
}

void RoutineHandle::Stop() {
    if (!s_ || s_->done) return;
    if (s_->running) {  // a routine stopping itself ends at its next wait
        s_->stopRequested = true;
        return;
    }
    // Marked before the frame is destroyed: if a destructor in it calls Stop again, that call
    // returns at the check above instead of destroying the frame twice.
    s_->done = true;
    if (s_->coro) {
        s_->coro.destroy();
        s_->coro = {};
    }
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
    SetWait(h, WaitKind::OtherRoutine);
    StateOf(h).other = s_;
    // Must follow SetWait, which writes the next frame here. A waiter that comes later in start
    // order resumes in the same walk in which the other ends; an earlier one resumes in the next
    // frame.
    StateOf(h).notBeforeFrame = 0;  // may go on as soon as the other one ends
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, WaitKind::GameSeconds);
    StateOf(h).until = Clock::Time() + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, WaitKind::RealSeconds);
    StateOf(h).until = Clock::RealTimeSinceStartup() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, WaitKind::NextFrame); }

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, WaitKind::EndOfFrame);
    // The current frame is allowed, so a wait begun before the end-of-frame phase ends in that
    // same frame. One begun during that phase waits for the next, since the walk has already
    // passed it.
    StateOf(h).notBeforeFrame = Clock::FrameCount();
}

void WaitUntil::await_suspend(Routine::Handle h) {
    SetWait(h, WaitKind::Condition);
    StateOf(h).condition = std::move(condition);
}

void WaitWhile::await_suspend(Routine::Handle h) {
    SetWait(h, WaitKind::Condition);
    StateOf(h).condition = [c = std::move(condition)] { return !c(); };
}

RoutineHandle Routines::StartInto(Component* owner, Routine routine, RoutineHandle* into) {
    // Takes the frame out of the Routine, whose destructor would otherwise destroy it on return.
    Routine::Handle h = routine.Release();
    if (!h) {
        if (into) *into = {};
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->coro = h;
    s->owner = owner;
    // A raw pointer, because the state owns the coroutine frame and a shared one would form a
    // cycle.
    h.promise().state = s.get();
    if (into) *into = RoutineHandle(s);
    if (owner && !owner->gameObject().activeInHierarchy()) {
        Log::Warning("a routine cannot start on an inactive object");
        // No step has run; the caller gets a non-empty handle whose Running() is false.
        s->done = true;
        return RoutineHandle(s);
    }
    if (owner) {
        auto& own = owner->extras().routines;
        // The owner's list holds weak pointers and is pruned of ended routines once it reaches 32
        // entries, so it does not grow with every start.
        if (own.size() >= 32)
            std::erase_if(own, [](const std::weak_ptr<RoutineState>& w) {
                auto l = w.lock();
                return !l || l->done;
            });
        own.push_back(s);
    }
    // Listed before the first step runs, so routines started by that step come after this one in
    // order.
    S().routines.push_back(s);
    Resume(s);
    return RoutineHandle(s);
}

RoutineHandle Routines::Start(Component* owner, Routine routine) { return StartInto(owner, std::move(routine), nullptr); }

RoutineHandle Routines::Start(Component* owner, Routine routine, RoutineHandle& into) {
    return StartInto(owner, std::move(routine), &into);
}

void Routines::RunFramePhase() {
    auto& sch = S();
    const uint64_t epoch = sch.epoch;
    {
        // Routines started meanwhile wait for the next frame; a reset from a step stops the walk.
        PhaseScope scope;
        const int64_t frame = Clock::FrameCount();
        const size_t n = sch.routines.size();
        for (size_t i = 0; i < n && sch.epoch == epoch; ++i) {
            // Copies the shared pointer, since a step that starts a routine may reallocate the
            // vector.
            auto s = sch.routines[i];
            if (!s->done && s->wait != WaitKind::EndOfFrame && s->wait != WaitKind::None && ReadyToResume(s, frame))
                Resume(s);
        }
    }
    if (sch.phaseDepth == 0) std::erase_if(sch.routines, [](const auto& s) { return s->done; });

    // Delayed calls that fell due, in the order they were made; calls made meanwhile wait.
    {
        PhaseScope scope;
        const double now = Clock::Time();
        const size_t m = sch.delayed.size();
        for (size_t i = 0; i < m && i < sch.delayed.size() && sch.epoch == epoch; ++i) {
            if (sch.delayed[i].cancelled || sch.delayed[i].due > now + kTimeEpsilon) continue;
            // Works on a copy, because the callback may add calls and reallocate the list.
            DelayedCall call = sch.delayed[i];
            Component* c = call.owner.TryGet();
            // The entry is settled before the callback runs, so a cancel made inside it sticks.
            // Adding to the due time, not to now, keeps the rhythm: due at 1.0 with repeat 0.5 and
            // run at 1.1, it is next due at 1.5. A call that has fallen behind runs once per frame
            // until it catches up.
            if (call.repeat > 0) sch.delayed[i].due += call.repeat;
            else sch.delayed[i].cancelled = true;
            if (!c) {
                sch.delayed[i].cancelled = true;
                continue;
            }
            if (call.fn) World::Guard("delayed call", c, call.fn);
            else if (!c->CallMethod(call.name)) Log::Warning("no method named " + call.name + " to call later");
        }
    }
    if (sch.phaseDepth == 0) std::erase_if(sch.delayed, [](const DelayedCall& d) { return d.cancelled || !d.owner; });
}

void Routines::RunEndOfFramePhase() {
    auto& sch = S();
    const uint64_t epoch = sch.epoch;
    {
        PhaseScope scope;
        const int64_t frame = Clock::FrameCount();
        const size_t n = sch.routines.size();
        for (size_t i = 0; i < n && sch.epoch == epoch; ++i) {
            auto s = sch.routines[i];
            if (!s->done && s->wait == WaitKind::EndOfFrame && frame >= s->notBeforeFrame) Resume(s);
        }
    }
    if (sch.phaseDepth == 0) std::erase_if(sch.routines, [](const auto& s) { return s->done; });
}

void Routines::Delay(Component* owner, const std::string& name, float delay, float repeat,
                     std::function<void()> fn) {
    S().delayed.push_back({Ref<Component>(owner), owner, name, Clock::Time() + delay, repeat, std::move(fn), false});
    if (owner) owner->hasDelayedCalls_ = true;
}

void Routines::CancelDelayed(Component* owner, const std::string& name) {
    // Destroying a component cancels all of its calls: without a walk over everyone's calls when it
    // never made one.
    if (owner && !owner->hasDelayedCalls_) return;
    // Only marks entries, as this may be called from inside the walk over the same list.
    for (auto& d : S().delayed)
        if (d.ownerKey == owner && (name.empty() || d.name == name)) d.cancelled = true;
    // Cancelling by name may leave other calls pending, so only a full cancel clears the flag.
    if (owner && name.empty()) owner->hasDelayedCalls_ = false;
}

// A one-off call is already marked when its callback runs, so it reports false from inside; a
// repeating one reports true.
bool Routines::IsDelayed(Component* owner, const std::string& name) {
    for (auto& d : S().delayed)
        if (!d.cancelled && d.ownerKey == owner && d.owner && (name.empty() || d.name == name)) return true;
    return false;
}

size_t Routines::RunningCount() {
    size_t n = 0;
    for (auto& s : S().routines)
        if (!s->done) ++n;
    return n;
}

void Routines::Reset() {
    auto& sch = S();
    // Any phase in progress compares this with the value it started with and stops before its next
    // entry.
    sch.epoch++;
    // Stopping may run coroutine frames' destructors, which may start or stop more: walk a copy.
    auto routines = sch.routines;
    for (auto& s : routines) RoutineHandle(s).Stop();
    for (auto& d : sch.delayed) d.cancelled = true;
    if (sch.phaseDepth > 0) return;  // the phase in progress drops them when it ends
    sch.routines.clear();
    sch.delayed.clear();
}

} // namespace engine
