/*
 * Runs the frame as a fixed sequence of phases over the clock, input, world, routines and stored
 * values, with named hooks run between them. The hooks and the quit flag live in one shared state;
 * Quit only sets the flag, and Step does not look at it.
 */
#include "platform/core/Engine.h"

#include <map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/io/Prefs.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/core/World.h"

namespace engine {

namespace {
struct Hook {
    std::string name;
    std::function<void()> fn;
};
struct EngineState {
    std::map<FramePhase, std::vector<Hook>> hooks;
    bool quit = false;
};
EngineState& S() {
    static EngineState s;
    return s;
}

void RunHooks(FramePhase phase) {
    auto it = S().hooks.find(phase);
    if (it == S().hooks.end()) return;
    // Because of the copy, a hook added during its own phase first runs the next time that phase
    // comes, and one removed there still runs this time.
    auto hooks = it->second;  // a hook may register another
    for (auto& h : hooks) World::Guard(h.name.c_str(), nullptr, h.fn);
}
} // namespace

void Engine::SetPhaseHook(FramePhase phase, const std::string& name, std::function<void()> fn) {
    auto& list = S().hooks[phase];
    for (auto& h : list)
        if (h.name == name) {
            // Replacing in place keeps the hook's position in the running order.
            h.fn = std::move(fn);
            return;
        }
    list.push_back({name, std::move(fn)});
}

void Engine::RemovePhaseHook(FramePhase phase, const std::string& name) {
    std::erase_if(S().hooks[phase], [&](const Hook& h) { return h.name == name; });
}

void Engine::Step(float realDelta) {
    RunHooks(FramePhase::BetweenFrames);
    // The hooks above still see the previous frame's deltas; everything below sees the new ones.
    Clock::BeginFrame(realDelta);
    Input::BeginFrame();
    RunHooks(FramePhase::UiEvents);
    World::RunStartPhase();
    World::RunUpdatePhase();
    Routines::RunFramePhase();
    RunHooks(FramePhase::Tweens);
    World::RunLateUpdatePhase();
    RunHooks(FramePhase::Draw);
    Routines::RunEndOfFramePhase();
    // Objects marked during the frame go before a new scene is loaded, and the commit comes last
    // so that it includes values stored during the load.
    World::FlushDestroys();
    SceneManager::RunRequestedLoad();
    try {
        Prefs::Commit();
    } catch (const std::exception& e) {
        Log::Error(std::string("stored values not committed: ") + e.what());
    }
}

void Engine::Quit() { S().quit = true; }
bool Engine::QuitRequested() { return S().quit; }

void Engine::Shutdown() {
    try {
        Prefs::Commit();
    } catch (const std::exception& e) {
        Log::Error(std::string("stored values not committed: ") + e.what());
    }
    World::DestroyAll();
    Routines::Reset();
}

void Engine::Reset() {
    // Objects go first, so that their teardown still finds routines, tweens and input in place.
    // Unlike Shutdown, this commits nothing itself.
    World::DestroyAll();
    Routines::Reset();
    Tweens::Reset();
    Templates::DropPrototypes();
    SceneManager::Reset();
    Input::Reset();
    Clock::Reset();
    Screen::Reset();
    S().quit = false;
}

} // namespace engine
