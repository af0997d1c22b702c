#pragma once
// The phone bridge's calls that the board makes. STAND-IN until the phone bridge lands: the debug
// switch is off, the hooks do nothing and a once-per-install event is recorded with the analytics
// ("googleeventone prynd5").
#include <string>

namespace game {

class velmorasdk {
public:
    velmorasdk() = delete;

    // The debug switch; non-zero turns the developer tools on. Off until the bridge reads it from the
    // phone; a developer build or a test may set it.
    static inline int debug = 0;
    static int getDebug() { return debug; }
    // Hooks of a counted target and of the win poll; they do nothing on any platform.
    static void dd1() {}
    static void dd2() {}
    // An event the phone side counts once per install.
    static void googleeventone(const std::string& name);
};

} // namespace game
