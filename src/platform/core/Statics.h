#pragma once
// Registry of every static that outlives a scene. Each is registered with how long it lives in the game:
// the run (the whole process: caches, counters of the run, results handed from one scene to the next)
// or one level (the game resets those where a level starts, through ResetLevel). Tests reset every
// static between cases (ResetAll), so that each game starts as a fresh process would.
#include <functional>
#include <string>

namespace engine {

enum class StaticScope {
    Run,    // reset only with a fresh process (ResetAll)
    Level,  // reset where the game starts a level (ResetLevel), and by ResetAll
};

class Statics {
public:
    // Registers a reset function; call it from a namespace-scope StaticReset object.
    static void Register(const std::string& owner, std::function<void()> reset, StaticScope scope = StaticScope::Run);
    // Runs every registered reset, in registration order (a fresh process, in tests).
    static void ResetAll();
    // Runs the resets of the level's statics, in registration order.
    static void ResetLevel();
};

// Declare one at namespace scope next to the statics it resets:
//   static engine::StaticReset reset_("UserData", [] { cache.clear(); });
//   static engine::StaticReset level_("SkillManager", engine::StaticScope::Level, [] { last = 0; });
struct StaticReset {
    StaticReset(const std::string& owner, std::function<void()> reset) { Statics::Register(owner, std::move(reset)); }
    StaticReset(const std::string& owner, StaticScope scope, std::function<void()> reset) {
        Statics::Register(owner, std::move(reset), scope);
    }
};

} // namespace engine
