#pragma once
// Fixed-step driver of the frame loop without a window: runs frames, for a time or until a condition,
// and feeds scripted pointer and key input. Used by tests, benchmarks and tools.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine::headless {

class HeadlessRunner {
public:
    explicit HeadlessRunner(float step = 1.0f / 60.0f) : step_(step) {}

    float step() const { return step_; }
    void RunFrame();
    void RunFrames(int count);
    // Runs whole frames until at least `seconds` of frame time have passed; returns the frames run.
    int RunFor(float seconds);
    // Runs frames until the condition holds (checked before each frame and after each); false when the
    // timeout (seconds of frame time) ran out first.
    bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds);
    int64_t framesRun() const { return framesRun_; }

    // Scripted input, in window pixels. A tap presses in the next frame and releases in the one after.
    void PointerDown(Vec2 pixels);
    void PointerMove(Vec2 pixels);
    void PointerUp(Vec2 pixels);
    void Tap(Vec2 pixels);
    // Press at `from`, move in `frames` steps to `to`, release there.
    void Swipe(Vec2 from, Vec2 to, int frames = 6);
    void PressKey(const std::string& name);
    // Runs fn just before the frame with the given engine frame number; an exception from it is logged.
    void At(int64_t frame, std::function<void()> fn);

private:
    float step_;
    int64_t framesRun_ = 0;
    std::multimap<int64_t, std::function<void()>> script_;
};

} // namespace engine::headless
