/*
 * Keeps one shared ClockState behind the static Clock calls and converts between dates and
 * milliseconds since 1970. BeginFrame sets the deltas once per frame and adds them to the running
 * totals, which the getters then read. The wall clock either advances with those frames (virtual)
 * or asks the operating system.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
struct ClockState {
    float delta = 0, unscaledDelta = 0, timeScale = 1;
    double time = 0, realTime = 0;
    double gameMs = 0;  // fractions kept, so that frames add up exactly
    int64_t frames = 0;
    int targetFps = 60;
    bool virtualWall = true;
    double virtualUtcMs = 1767225600000.0;  // 2026-01-01 00:00 UTC; fractions kept so frames add up exactly
    int localOffsetMinutes = 0;
};
ClockState& S() {
    static ClockState s;
    return s;
}

// Rounds toward negative infinity for positive b, where plain division rounds toward zero. So -1
// ms falls in day -1 with 86399999 ms left over, and the time of day in FromMs is never negative.
int64_t FloorDiv(int64_t a, int64_t b) { return (a >= 0) ? a / b : -((-a + b - 1) / b); }
} // namespace

// Counts years from March, which puts the leap day at the end of its year; 400-year eras of 146097
// days repeat exactly. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and
// 4 * 146097 + 135080 - 719468 = 0.
int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int64_t DateTime::ToMs() const {
    return ((DaysFromCivil(year, month, day) * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL + millisecond;
}

DateTime DateTime::FromMs(int64_t ms) {
    int64_t days = FloorDiv(ms, 86400000LL);
    int64_t rest = ms - days * 86400000LL;
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    DateTime t;
    t.day = int(doy - (153 * mp + 2) / 5 + 1);
    t.month = int(mp < 10 ? mp + 3 : mp - 9);
    t.year = int(yoe + era * 400 + (t.month <= 2));
    t.hour = int(rest / 3600000);
    t.minute = int(rest / 60000 % 60);
    t.second = int(rest / 1000 % 60);
    t.millisecond = int(rest % 1000);
    return t;
}

int DateTime::DayOfWeek() const {
    int64_t days = DaysFromCivil(year, month, day);
    // The remainder can be negative before 1970, hence the + 7: day -1 gives (-1 + 11) % 7 = 3, a
    // Wednesday.
    return int(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}

std::string DateTime::DayKey() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, month, day);
    return buf;
}

float Clock::DeltaTime() { return S().delta; }
float Clock::UnscaledDeltaTime() { return S().unscaledDelta; }
double Clock::Time() { return S().time; }
double Clock::RealTimeSinceStartup() { return S().realTime; }
int64_t Clock::FrameCount() { return S().frames; }
float Clock::TimeScale() { return S().timeScale; }
void Clock::SetTimeScale(float scale) { S().timeScale = scale < 0 ? 0 : scale; }
int Clock::TargetFrameRate() { return S().targetFps; }
void Clock::SetTargetFrameRate(int fps) { S().targetFps = fps; }
// The small addition keeps a sum that rounding left just under a whole millisecond from reading
// one too low.
int64_t Clock::GameMs() { return int64_t(std::floor(S().gameMs + 1e-6)); }

int64_t Clock::UtcNowMs() {
    if (S().virtualWall) return int64_t(std::floor(S().virtualUtcMs + 1e-6));
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::LocalNowMs() {
    if (S().virtualWall) return UtcNowMs() + S().localOffsetMinutes * 60000LL;
    int64_t utc = UtcNowMs();
    std::time_t secs = std::time_t(FloorDiv(utc, 1000));
    std::tm local{};
    localtime_r(&secs, &local);
    // The local fields are taken as a plain date; the milliseconds, lost in whole seconds, come
    // from the UTC value.
    DateTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
               int(utc - FloorDiv(utc, 1000) * 1000)};
    return t.ToMs();
}

DateTime Clock::LocalNow() { return DateTime::FromMs(LocalNowMs()); }
DateTime Clock::UtcNow() { return DateTime::FromMs(UtcNowMs()); }

void Clock::UseVirtualWallClock(int64_t utcStartMs, int localOffsetMinutes) {
    S().virtualWall = true;
    S().virtualUtcMs = double(utcStartMs);
    S().localOffsetMinutes = localOffsetMinutes;
}
void Clock::UseSystemWallClock() { S().virtualWall = false; }
void Clock::SetVirtualUtcMs(int64_t utcMs) { S().virtualUtcMs = double(utcMs); }
void Clock::SetLocalOffsetMinutes(int minutes) { S().localOffsetMinutes = minutes; }

// Only game time is scaled: a real delta of 0.5 at scale 2 adds 1000 to gameMs but 500 to the
// virtual wall clock. A scale changed during a frame counts from the next call.
void Clock::BeginFrame(float realDelta) {
    auto& s = S();
    if (realDelta < 0) realDelta = 0;
    s.unscaledDelta = realDelta;
    s.delta = realDelta * s.timeScale;
    s.time += s.delta;
    s.gameMs += double(s.delta) * 1000.0;
    s.realTime += realDelta;
    s.frames += 1;
    if (s.virtualWall) s.virtualUtcMs += double(realDelta) * 1000.0;
}

// The wall clock's source, instant and offset survive; time scale and target frame rate return to
// their defaults.
void Clock::Reset() {
    auto wall = S().virtualWall;
    auto utc = S().virtualUtcMs;
    auto offset = S().localOffsetMinutes;
    S() = ClockState{};
    S().virtualWall = wall;
    S().virtualUtcMs = utc;
    S().localOffsetMinutes = offset;
}

} // namespace engine
