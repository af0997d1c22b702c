// The pacing of interstitial adverts: the stored last time and the day's count decide, on every
// platform, whether a scene change asks the phone for one.
#include <string>

#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "platform/io/Prefs.h"

namespace game {

namespace {
constexpr const char* kLastTime = "Velmoraadtimelastime";
std::string DayCountKey() { return "VelmoratodayIns" + Ulti::GetNowTime_Day(); }
} // namespace

bool velmorasdk::adtime(int miao) {
    const int now = Ulti::GetNowTime();
    // A difference in 64 bits: a clock set far back or forth does not wrap.
    if (int64_t(now) - engine::Prefs::GetInt(kLastTime, 0) < miao) return false;
    engine::Prefs::SetInt(kLastTime, now);
    return true;
}

void velmorasdk::showinscandy2(const std::string& local) {
    const std::string dayKey = DayCountKey();
    const int n = engine::Prefs::GetInt(dayKey, 0);
    if (n > 3 && local == "Exit") return;
    const int pass = UserData::DB_PassLevel();
    if (pass <= velmorapaymanagers::interstitialAdOpenNumber) return;
    if (!adtime(pass <= 100 ? 120 : 300)) return;
    clog("ins", local);
    engine::Prefs::SetInt(dayKey, n + 1);
    debugi();  // "CandyShowins", on Android with its activity only
}

} // namespace game
