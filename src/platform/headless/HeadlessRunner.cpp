/*
 * Advances the engine by one fixed step at a time and runs scripted functions ahead of the frames
 * they are due in. Running by count, by time or until a condition all goes through RunFrame, so
 * the script is served the same way in each. Single pointer and key calls go straight to the Input
 * queue, while Swipe spreads its later events over coming frames through At.
 */
#include "platform/headless/HeadlessRunner.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"

namespace engine::headless {

void HeadlessRunner::RunFrame() {
    const int64_t next = Clock::FrameCount() + 1;
    // A step whose frame number has already passed still runs, as the test is <= and not ==. Each
    // one is moved out and erased before it is called, so it may add further steps with At.
    for (auto it = script_.begin(); it != script_.end() && it->first <= next;) {
        auto fn = std::move(it->second);
        it = script_.erase(it);
        // A faulty scripted step is logged; the frame and the rest of the script go on.
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("exception in a scripted step: ") + e.what());
        } catch (...) {
            Log::Error("unknown exception in a scripted step");
        }
    }
    Engine::Step(step_);
    framesRun_++;
}

void HeadlessRunner::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

int HeadlessRunner::RunFor(float seconds) {
    // The small subtraction absorbs float error: 0.3f seconds at a step of 0.1f divides to about
    // 3.00000007, which would otherwise round up to 4 frames instead of 3.
    int frames = int(std::ceil(double(seconds) / double(step_) - 1e-6));
    RunFrames(frames);
    return frames;
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    if (condition()) return true;
    int limit = int(std::ceil(double(timeoutSeconds) / double(step_) - 1e-6));
    for (int i = 0; i < limit; ++i) {
        RunFrame();
        if (condition()) return true;
    }
    return false;
}

void HeadlessRunner::PointerDown(Vec2 p) { Input::QueuePointerDown(p); }
void HeadlessRunner::PointerMove(Vec2 p) { Input::QueuePointerMove(p); }
void HeadlessRunner::PointerUp(Vec2 p) { Input::QueuePointerUp(p); }

void HeadlessRunner::Tap(Vec2 p) {
    Input::QueuePointerDown(p);
    Input::QueuePointerUp(p);
}

void HeadlessRunner::Swipe(Vec2 from, Vec2 to, int frames) {
    // With 100 frames counted so far and frames = 6, the press belongs to frame 101, the moves to
    // 102 through 107 and the release to 108.
    const int64_t start = Clock::FrameCount() + 1;
    Input::QueuePointerDown(from);
    if (frames < 1) frames = 1;
    for (int i = 1; i <= frames; ++i) {
        Vec2 p = from + (to - from) * (float(i) / float(frames));
        At(start + i, [p] { Input::QueuePointerMove(p); });
    }
    At(start + frames + 1, [to] { Input::QueuePointerUp(to); });
}

void HeadlessRunner::PressKey(const std::string& name) { Input::QueueKey(name); }

void HeadlessRunner::At(int64_t frame, std::function<void()> fn) { script_.emplace(frame, std::move(fn)); }

} // namespace engine::headless
