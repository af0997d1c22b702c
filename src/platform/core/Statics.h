#pragma once
// Registry of every static that outlives a scene, so that tests can start each game from scratch.
#include <functional>
#include <string>

namespace engine {

class Statics {
public:
    // Registers a reset function; call it from a namespace-scope StaticReset object.
    static void Register(const std::string& owner, std::function<void()> reset);
    // Runs every registered reset, in registration order.
    static void ResetAll();
};

// Declare one at namespace scope next to the statics it resets:
//   static engine::StaticReset reset_("UserData", [] { cache.clear(); });
struct StaticReset {
    StaticReset(const std::string& owner, std::function<void()> reset) { Statics::Register(owner, std::move(reset)); }
};

} // namespace engine
