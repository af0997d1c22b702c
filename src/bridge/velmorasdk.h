#pragma once
// The phone bridge's calls that the board makes. STAND-IN until the phone bridge lands: the debug
// switch is on for developer builds and tests or when the stored switch says so, the hooks do nothing
// and a once-per-install event is recorded with the analytics ("googleeventone prynd5").
#include <string>

namespace game {

class velmorasdk {
public:
    velmorasdk() = delete;

    // The debug switch: 1 (the developer tools on) when `debug` is set (a developer build, a test) or
    // the stored switch is "1", else 0.
    static constexpr const char* kDebugKey = "Caegmopen1";
    static inline int debug = 0;
    static int getDebug();
    // Hooks of a counted target and of the win poll; they do nothing on any platform.
    static void dd1() {}
    static void dd2() {}
    // An event the phone side counts once per install.
    static void googleeventone(const std::string& name);
};

} // namespace game
