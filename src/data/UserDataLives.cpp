// Lives, infinite lives, timed boosters and the lives refill.
#include <algorithm>
#include <limits>

#include "data/Ulti.h"
#include "data/UserData.h"

namespace game {

namespace {
const char* kLoveCount = "Velmorafunlovetc";
// Holds the second at which the lives will be full again; 0 means that no refill is running.
const char* kFullLoveTime = "Velmorafunlovet";
const char* kLoveInfiniteEnd = "Velmoralovepower";
std::string SkillTimeKey(int id) { return "Velmorasktimef" + std::to_string(id); }

int ToInt(int64_t v) {
    return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

// Stored life state

int UserData::BraskLoveCount() { return ReadInt(kLoveCount, 0); }
void UserData::BraskLoveCount(int value) { WriteInt(kLoveCount, value); }
int UserData::BraskFullLoveTime() { return ReadInt(kFullLoveTime, 0); }
void UserData::BraskFullLoveTime(int value) { WriteInt(kFullLoveTime, value); }

// Reading lives

int UserData::GetLoveInfinite() {
    const int end = ReadInt(kLoveInfiniteEnd, 0);
    const int64_t left = int64_t(end) - Ulti::GetNowTime();
    if (end > 0 && left > 0) return ToInt(left);
    if (end != 0) WriteInt(kLoveInfiniteEnd, 0);
    return 0;
}

// While infinite lives run this returns the full count, whatever is stored; the stored count comes
// back into use when they end.
int UserData::GetUserLoveCount() {
    if (BraskLoveCount() < 0) BraskLoveCount(0);
    if (GetLoveInfinite() > 0) return iLoveMaxAll;
    return BraskLoveCount();
}

// Changing lives

void UserData::DelLoveCount(int num) {
    if (GetLoveInfinite() > 0) return;
    const int count = GetUserLoveCount();
    if (count <= 0) return;
    const int64_t left = int64_t(count) - num;
    WriteInt(kLoveCount, left);
    if (left < iLoveMaxAll) {
        // Only the lives that fall below the full count start refilling.
        const int64_t missing = std::min<int64_t>(num, int64_t(iLoveMaxAll) - left);
        // If iLoveMaxAll were 5, going from 6 lives to 4 would make missing 1, so the time of one
        // life is added, not of two.
        if (missing > 0) {
            // A refill already under way is extended from its end; a past or zero end starts from
            // now.
            const int64_t full = std::max<int64_t>(BraskFullLoveTime(), Ulti::GetNowTime());
            WriteInt(kFullLoveTime, full + missing * ResLoveTime);
        }
    }
    RefreshTopBar();
}

void UserData::AddLoveCount(int num) {
    if (num <= 0) return;
    const int count = GetUserLoveCount();
    // Each added life brings the full time forward by one life's refill. RefillLoveCount computes
    // the count from that time, so without this step the new lives would be lost at the next
    // refill.
    if (count < iLoveMaxAll) WriteInt(kFullLoveTime, int64_t(BraskFullLoveTime()) - int64_t(num) * ResLoveTime);
    WriteInt(kLoveCount, int64_t(count) + num);
    RefreshTopBar();
}

void UserData::AddLoveFull() {
    if (GetUserLoveCount() > iLoveMaxAll) return;
    BraskFullLoveTime(0);
    BraskLoveCount(iLoveMaxAll);
    RefreshTopBar();
}

void UserData::AddLoveInfinite(int iAddTime) {
    const int left = GetLoveInfinite();
    const int64_t now = Ulti::GetNowTime();
    WriteInt(kLoveInfiniteEnd, (left > 0 ? now + left : now) + iAddTime);
    if (BraskLoveCount() < iLoveMaxAll) {
        BraskLoveCount(iLoveMaxAll);
        BraskFullLoveTime(0);
    }
    RefreshTopBar();
}

// Refill over time

int UserData::RefillLoveCount() {
    if (GetUserLoveCount() >= iLoveMaxAll) {
        if (BraskFullLoveTime() != 0) BraskFullLoveTime(0);
        return 0;
    }
    const int64_t now = Ulti::GetNowTime();
    const int64_t full = BraskFullLoveTime();
    // A zero end time with lives missing also counts as past, so the lives are filled at once.
    if (full < now) {
        BraskLoveCount(iLoveMaxAll);
        BraskFullLoveTime(0);
        return 0;
    }
    const int64_t rest = full - now;
    // Rounds up, since a life partly refilled is still missing. If ResLoveTime were 600, a rest of
    // 700 would mean 2 missing lives and 100 seconds until the next. The minimum of 1 covers the
    // second in which full equals now.
    const int64_t missing = std::max<int64_t>(1, (rest + ResLoveTime - 1) / ResLoveTime);
    WriteInt(kLoveCount, int64_t(iLoveMaxAll) - missing);
    return ToInt(rest - (missing - 1) * ResLoveTime);
}

// Timed boosters

void UserData::addTimeSkill(int id, int timeSKillID) {
    // timeSKillID is used as a length in minutes: 15 adds 900 seconds to the time still left, or
    // to now when none is.
    const int left = GetSkillTime(id);
    const int64_t now = Ulti::GetNowTime();
    WriteInt(SkillTimeKey(id), (left > 0 ? now + left : now) + int64_t(timeSKillID) * 60);
}

int UserData::GetSkillTime(int id) {
    const std::string key = SkillTimeKey(id);
    const int end = ReadInt(key, 0);
    const int64_t left = int64_t(end) - Ulti::GetNowTime();
    if (end > 0 && left > 0) return ToInt(left);
    if (end != 0) WriteInt(key, 0);
    return 0;
}

} // namespace game
