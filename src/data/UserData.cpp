// The stored forms of UserData, its once-per-process start and the day change.
#include "data/UserData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "data/Ulti.h"
#include "platform/io/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
// Set once the process start has run; the reset below clears it, so the next stored read or write
// boots again.
bool booted = false;
engine::StaticReset reset_("UserData", [] {
    booted = false;
    UserData::ResLoveTime = 1800;
    UserData::iLoveMaxAll = 5;
});

// A decimal 64-bit number with optional surrounding blanks and sign; anything else reads as 0.
int64_t ParseTime64(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    std::size_t digits = begin;
    if (digits < end && (text[digits] == '+' || text[digits] == '-')) ++digits;
    // A digit must follow the sign. Without this test "+-5" would lose its plus below and read as
    // -5.
    if (digits == end || !std::isdigit(static_cast<unsigned char>(text[digits]))) return 0;
    // from_chars accepts a minus sign but not a plus.
    if (text[begin] == '+') ++begin;
    int64_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Trailing characters, as in "12x", and numbers beyond 64 bits both give 0.
    if (ec != std::errc() || ptr != last) return 0;
    return value;
}
} // namespace

// Start of a process run

void UserData::Boot() {
    if (booted) return;
    // Set before DayChange, whose own reads and writes call Boot again; setting it afterwards
    // would recurse without end.
    booted = true;
    ResLoveTime = 1800;
    iLoveMaxAll = 5;
    DayChange();
}

void UserData::DayChange() {
    // The flag's key carries today's date, so a later start on the same day stops here and keeps
    // the day's count and tasks.
    if (DB_ToDayInGame()) return;
    DB_ToDayInGame(true);
    // Adding in 64 bits lets WriteInt saturate the count at the 32-bit maximum instead of
    // overflowing.
    WriteInt("Velmoragamedayc", int64_t(DB_GameDayCount()) + 1);
    ClearHot();
    TryStartTodayHot();

    std::vector<std::string> tasks;
    // Draws ids from 1 to 10 and drops repeats until five different ones are held, in the order
    // drawn.
    while (tasks.size() < 5) {
        std::string id = std::to_string(engine::Random::Range(1, 11));
        if (std::find(tasks.begin(), tasks.end(), id) == tasks.end()) tasks.push_back(id);
    }
    DB_ToDayCatTask(tasks);
}

void UserData::RefreshTopBar() {
    // The test allows for a hook set to an empty function, since calling one throws.
    if (RefreshLiveHook) RefreshLiveHook();
}

// Stored forms

int UserData::ReadInt(const std::string& key, int defaultValue) {
    // Boot comes first so that even the first value read in a process already reflects the day
    // change.
    Boot();
    return engine::Prefs::GetInt(key, defaultValue);
}

void UserData::WriteInt(const std::string& key, int64_t value) {
    Boot();
    value = std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    engine::Prefs::SetInt(key, int(value));
}

// Just a stored 1 means yes; a missing key or another number reads as no.
bool UserData::ReadYesNo(const std::string& key) { return ReadInt(key, 0) == 1; }
void UserData::WriteYesNo(const std::string& key, bool value) { WriteInt(key, value ? 1 : 0); }

std::string UserData::ReadText(const std::string& key, const std::string& defaultValue) {
    Boot();
    return engine::Prefs::GetString(key, defaultValue);
}

void UserData::WriteText(const std::string& key, const std::string& value) {
    Boot();
    engine::Prefs::SetString(key, value);
}

int64_t UserData::ReadTime64(const std::string& key) { return ParseTime64(ReadText(key, "0")); }
void UserData::WriteTime64(const std::string& key, int64_t value) { WriteText(key, std::to_string(value)); }

// A new date makes a new key, so per-day flags fall back to their default without being cleared.
std::string UserData::PerDay(const std::string& prefix) { return prefix + Ulti::GetNowTime_Day(); }

// Day change and start-of-day flags

bool UserData::DB_ToDayInGame() { return ReadYesNo(PerDay("Velmoratdingame")); }
void UserData::DB_ToDayInGame(bool value) { WriteYesNo(PerDay("Velmoratdingame"), value); }
int UserData::DB_GameDayCount() { return ReadInt("Velmoragamedayc", 0); }
void UserData::DB_GameDayCount(int value) { WriteInt("Velmoragamedayc", value); }
bool UserData::DB_InitInGame() { return ReadYesNo(PerDay("Velmoraigame1")); }
void UserData::DB_InitInGame(bool value) { WriteYesNo(PerDay("Velmoraigame1"), value); }

} // namespace game
