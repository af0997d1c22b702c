#pragma once
// The frame loop. One frame, in this order: between-frame hooks (phone callbacks); advance the clocks;
// read input; UI pointer events; first-frame hooks; every-frame hooks; routines and delayed calls;
// tweens; late-frame hooks; draw; end-of-frame routines; deferred destroys; a requested scene load;
// the commit of the stored values.
#include <functional>
#include <string>

namespace engine {

enum class FramePhase { BetweenFrames, UiEvents, Tweens, Draw };

class Engine {
public:
    // Runs one frame with the given real seconds since the previous one.
    static void Step(float realDelta);
    // Services plug into their phase by name (a second registration under a name replaces the first).
    static void SetPhaseHook(FramePhase phase, const std::string& name, std::function<void()> fn);
    static void RemovePhaseHook(FramePhase phase, const std::string& name);
    // The game asked to quit (the window backend closes after this frame).
    static void Quit();
    static bool QuitRequested();
    // Commits the stored values and destroys every object (quit, end of a test).
    static void Shutdown();
    // Back to a fresh process state (tests): objects, routines, scenes, input, clock; hooks stay.
    static void Reset();
};

} // namespace engine
