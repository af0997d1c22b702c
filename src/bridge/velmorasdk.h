#pragma once
// The phone bridge's calls that the game makes. STAND-IN until the phone bridge lands: the debug
// switch is on for developer builds and tests or when the stored switch says so, the hooks do nothing, a once-per-install event and the analytics lines are recorded
// with the analytics ("googleeventone prynd5", "clog loseclose_1 7"); of the phone calls only the
// rewarded video's are made (readiness "velmorackv" and "ShowAdVideo", on Android with the host's
// activity), and its watched-video callback comes back on the advert manager's object.
#include <functional>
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

    // Analytics lines, recorded: a named value, the line of a level left (moves used, moves left,
    // time) and the line of a level left or lost with its reason ("Exit", "Lose").
    static void clog(const std::string& name, const std::string& value);
    static void candylogs(const std::string& used, const std::string& left, const std::string& time);
    static void ExitAndLose(const std::string& reason);

    // Rewarded videos. checkad: can one be shown now (the Windows editor: yes; not Android: no; Android:
    // a remembered ready answer, else the phone side is asked). ShowVideoAd remembers the key and, on
    // Android, shows the video or, when none is ready, the warning toast; true when the phone side was
    // asked to show one.
    static bool checkad();
    static bool ShowVideoAd(const std::string& zoneId);
    // The phone side's callback: a video was watched to the end. The remembered key goes to the advert
    // manager's grant.
    static void candyvideoreward();

    // What the bridge opens to warn the player ("ADS is loading..."); the board interface sets it at
    // boot (the toast is one of its panels).
    static inline std::function<void(const std::string&)> ShowWarn;
    static constexpr const char* kAdsLoading = "ADS is loading...";

    static inline std::string lastid = "a";  // the key of the last video asked for
    static inline bool isvideo = false;      // a remembered ready answer of the phone side
};

} // namespace game
