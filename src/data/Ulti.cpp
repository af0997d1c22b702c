/*
 * Implements the clock readings, random draws, cell shuffles and booster/reward conversions. The
 * timestamp and the 32-bit time share one rounding helper, so they agree on the second, while the
 * count from year 1 rounds down instead. Draws and shuffles consume engine randomness, so the
 * number and order of draws decide what a given seed produces.
 */
#include "data/Ulti.h"

#include <cstdio>
#include <limits>

#include "platform/core/Clock.h"

namespace game {

namespace {
// Rounds towards minus infinity for a positive b, where plain division would round towards zero:
// -1 by 1000 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Local milliseconds since 1970 as whole seconds, halves to the even second.
int64_t LocalSecondsHalfEven() {
    const int64_t ms = engine::Clock::LocalNowMs();
    const int64_t s = FloorDiv(ms, 1000);
    const int64_t rest = ms - s * 1000;
    // The remainder is 0 to 999 even before 1970, thanks to the floor. 1500 ms has an odd second
    // and goes up to 2; 2500 ms stays at 2.
    if (rest > 500 || (rest == 500 && (s % 2 != 0))) return s + 1;
    return s;
}

// Milliseconds from 0001-01-01 00:00 to 1970-01-01 00:00.
const int64_t kMsFromYear1 = -engine::DaysFromCivil(1, 1, 1) * 86400000LL;
} // namespace

// Clocks

std::string Ulti::GetTimeStamp() { return std::to_string(LocalSecondsHalfEven()); }

int Ulti::GetNowTime() {
    const int64_t s = LocalSecondsHalfEven();
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(s);
}

int64_t Ulti::GetCurrentSecond() { return FloorDiv(engine::Clock::LocalNowMs() + kMsFromYear1, 1000); }

double Ulti::gethaomiao() { return double(engine::Clock::UtcNowMs()); }

std::string Ulti::GetNowTime_Day() { return engine::Clock::LocalNow().DayKey(); }

// The clock is read once, so the three fields belong to the same moment.
std::string Ulti::GetNowTime_Hours() {
    const engine::DateTime t = engine::Clock::LocalNow();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d_%02d_%02d", t.hour, t.minute, t.second);
    return buf;
}

// Random draws and shuffles

std::vector<std::string_view> Ulti::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

int Ulti::RandomInt(int start, int end) {
    int draws[5] = {};
    for (int& d : draws) d = engine::Random::Range(start, end);
    return draws[engine::Random::Range(0, 5)];
}

std::vector<engine::Vec2>& Ulti::RObjV(std::vector<engine::Vec2>& list) {
    const int count = int(list.size());
    for (int i = 0; i < count; ++i) {
        // The range starts at i, so an item may stay in place and positions already filled are not
        // touched again.
        int j = RandomInt(i, count);
        std::swap(list[i], list[j]);
    }
    return list;
}

std::vector<engine::Vec2>& Ulti::UpsetArr(std::vector<engine::Vec2>& list) {
    const int count = int(list.size());
    for (int i = 0; i < count; ++i) {
        engine::SystemRandom fresh;
        int j = fresh.Next(i, count);
        std::swap(list[i], list[j]);
    }
    return list;
}

// Conversions

RewardType Ulti::PropsToRewardType(PropsSkillType t) { return RewardType(int(t) + 1); }
// Offset 4 here against 1 for the other booster type; the reverse conversions subtract the same
// offsets without a range check.
RewardType Ulti::PropsToRewardType(PlayPropsSkvelmoraillType t) { return RewardType(int(t) + 4); }
PropsSkillType Ulti::RewardTypeToProps(RewardType r) { return PropsSkillType(int(r) - 1); }
PlayPropsSkvelmoraillType Ulti::RewardTypeToPlayProps(RewardType r) { return PlayPropsSkvelmoraillType(int(r) - 4); }

} // namespace game
