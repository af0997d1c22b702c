// Crown streak, key event, boxes, sign-in, free rewards, hot offers, rating and purchases.
#include <algorithm>

#include "data/Ulti.h"
#include "data/UserData.h"

namespace game {

namespace {
// The highest level number of the game; the level-box goal never passes it.
constexpr int kLevelMax = 10000;
} // namespace

// Crown streak

int UserData::DB_BraskCrownNumber() { return ReadInt("Velmorahuangguan", 0); }
// The key text is the only link to the saved value: under a renamed key the getter would return
// its default, 0, and the streak would look lost.
void UserData::DB_BraskCrownNumber(int value) { WriteInt("Velmorahuangguan", value); }
int UserData::DB_BraskCrownNumberState() { return ReadInt("Velmorahuangguanstate", 0); }
void UserData::DB_BraskCrownNumberState(int value) { WriteInt("Velmorahuangguanstate", value); }
int UserData::DB_BraskLastCrownNumber() { return ReadInt("Velmoralasthuangguanstate", 0); }
void UserData::DB_BraskLastCrownNumber(int value) { WriteInt("Velmoralasthuangguanstate", value); }
// The test is strict, so level 20 still reads false and level 21 is the first to read true.
bool UserData::BraskIsInCrownActiveIng() { return DB_PassLevel() > 20; }
// True at exactly one progress level: 48 and 50 both read false.
bool UserData::BraskIsCanOpenCrownState() { return DB_PassLevel() == 49; }

// Key event

int UserData::DB_BraskKeyBoxCount() { return ReadInt("VelmoraKeyBoxCount", 0); }
void UserData::DB_BraskKeyBoxCount(int value) { WriteInt("VelmoraKeyBoxCount", value); }
int64_t UserData::DB_BraskKeyBoxLastTime() { return ReadTime64("VelmoraKeyBoxLastTime"); }
void UserData::DB_BraskKeyBoxLastTime(int64_t value) { WriteTime64("VelmoraKeyBoxLastTime", value); }
int UserData::DB_BraskKeyWinCount() { return ReadInt("VelmoraKeyWinCount", 0); }
void UserData::DB_BraskKeyWinCount(int value) { WriteInt("VelmoraKeyWinCount", value); }

// The stored time is the end of the event in seconds. With an end of 5000 the event runs at 4999
// and is over at 5000; level 25 is the first that passes.
bool UserData::BraskIsInKeyBoxActiveIng() {
    return DB_BraskKeyBoxLastTime() > Ulti::GetCurrentSecond() && DB_PassLevel() > 24;
}

// Collected keys count only while the event runs: once the end time passes, this reads false even
// with enough keys stored.
bool UserData::BraskIsCanOpenKeyState() {
    return BraskIsInKeyBoxActiveIng() && DB_BraskKeyBoxCount() >= KeyBoxOpenKeyCount;
}

// Star box and level box

int UserData::DB_BraskStarBoxCount() { return ReadInt("VelmoraStarBoxCount", 0); }
void UserData::DB_BraskStarBoxCount(int value) { WriteInt("VelmoraStarBoxCount", value); }
int UserData::DB_NewStar() { return ReadInt("Velmoranstar", 0); }
void UserData::DB_NewStar(int value) { WriteInt("Velmoranstar", value); }
int UserData::DB_BraskLevelBoxNumber() { return ReadInt("VelmoraLevelBoxNumber", 0); }
// The cap is the goal stored at the time of the write, so raise DB_BraskLevelBoxPassNumber first
// when both change. With the goal still at its default of 10, writing 12 stores 10.
void UserData::DB_BraskLevelBoxNumber(int value) {
    WriteInt("VelmoraLevelBoxNumber", std::min(value, DB_BraskLevelBoxPassNumber()));
}
int UserData::DB_BraskLevelBoxPassNumber() { return ReadInt("VelmoraLevelBoxPassNumber", 10); }
void UserData::DB_BraskLevelBoxPassNumber(int value) { WriteInt("VelmoraLevelBoxPassNumber", std::min(value, kLevelMax)); }

// Daily sign-in

bool UserData::DB_SignOk() { return ReadYesNo(PerDay("Velmorasigok")); }
void UserData::DB_SignOk(bool value) { WriteYesNo(PerDay("Velmorasigok"), value); }
int UserData::DB_BraskSignNumber() { return ReadInt("Velmorasignb", 0); }
void UserData::DB_BraskSignNumber(int value) { WriteInt("Velmorasignb", value); }

// Without isSave, value is ignored and this is a plain read. With it, the write comes first and
// the read then returns what was stored.
int UserData::DB_BraskSignLastGetCount(int index, int value, bool isSave) {
    const std::string key = "Velmorasiglstgc" + std::to_string(index);
    if (isSave) WriteInt(key, value);
    return ReadInt(key, 0);
}

int UserData::DB_BraskSignLastGetCount_7(int index, int rewardIndex, int value, bool isSave) {
    const std::string key = "Velmorasig7" + std::to_string(index) + std::to_string(rewardIndex);
    if (isSave) WriteInt(key, value);
    return ReadInt(key, 0);
}

// Free rewards

std::string UserData::DB_BraskFreeRewardTime() { return ReadText("Velmorafrt", ""); }
void UserData::DB_BraskFreeRewardTime(const std::string& value) { WriteText("Velmorafrt", value); }
int UserData::DB_BraskFreeRewardIndex() { return ReadInt("Velmorafri", 0); }
// A caller can write the old index plus one: 4 is kept, and 5 goes back to 0.
void UserData::DB_BraskFreeRewardIndex(int value) { WriteInt("Velmorafri", value > 4 ? 0 : value); }

// Hot offers: one a day, each running for an hour

bool UserData::DB_Hot_TodayOpenState() { return ReadYesNo(PerDay("Velmorahotdaytime")); }
void UserData::DB_Hot_TodayOpenState(bool value) { WriteYesNo(PerDay("Velmorahotdaytime"), value); }
int64_t UserData::DB_HotPackLastTime() { return ReadTime64("Velmorahottime"); }
void UserData::DB_HotPackLastTime(int64_t value) { WriteTime64("Velmorahottime", value); }

// An offer flag reads yes only while the offer runs; a stale flag is cleared on reading.
bool UserData::DB_Hot1_OpenState() {
    // Read as a number so that a flag which is 0 or was never stored causes no write below; the
    // comparison relies on yes being stored as 1.
    const int flag = ReadInt("Velmorahoat1", 0);
    if (flag == 1 && DB_HotPackLastTime() > Ulti::GetCurrentSecond()) return true;
    if (flag != 0) WriteYesNo("Velmorahoat1", false);
    return false;
}
void UserData::DB_Hot1_OpenState(bool value) { WriteYesNo("Velmorahoat1", value); }

bool UserData::DB_Hot2_OpenState() {
    const int flag = ReadInt("Velmorahot3", 0);
    if (flag == 1 && DB_HotPackLastTime() > Ulti::GetCurrentSecond()) return true;
    if (flag != 0) WriteYesNo("Velmorahot3", false);
    return false;
}
void UserData::DB_Hot2_OpenState(bool value) { WriteYesNo("Velmorahot3", value); }

// Starting at second 1000 puts the end at 4600, so the offer reads open up to 4599. The day mark
// set here keeps TryStartTodayHot from starting another offer that day.
void UserData::StartHot1() {
    DB_Hot_TodayOpenState(true);
    DB_Hot1_OpenState(true);
    DB_HotPackLastTime(Ulti::GetCurrentSecond() + 3600);
}

void UserData::StartHot2() {
    DB_Hot_TodayOpenState(true);
    DB_Hot2_OpenState(true);
    DB_HotPackLastTime(Ulti::GetCurrentSecond() + 3600);
}

// The day mark stays set, so clearing an offer does not let TryStartTodayHot start one again the
// same day.
void UserData::ClearHot() {
    DB_Hot1_OpenState(false);
    DB_Hot2_OpenState(false);
    DB_HotPackLastTime(0);
}

// Once an offer has started, further calls that day do nothing. Level 12 is the first that
// qualifies; an odd day count such as 3 starts the second offer, an even one such as 4 the first.
void UserData::TryStartTodayHot() {
    if (DB_Hot_TodayOpenState() || DB_PassLevel() <= 11) return;
    if (DB_GameDayCount() % 2 != 0)
        StartHot2();
    else
        StartHot1();
}

// Rating and purchases

bool UserData::DB_braskHaoPing1Pane() { return ReadYesNo("Velmoracdhaoping1"); }
void UserData::DB_braskHaoPing1Pane(bool value) { WriteYesNo("Velmoracdhaoping1", value); }
bool UserData::DB_braskHaoPing1Pane2() { return ReadYesNo("Velmoracdhaoping12"); }
void UserData::DB_braskHaoPing1Pane2(bool value) { WriteYesNo("Velmoracdhaoping12", value); }
bool UserData::DB_BraskPayIsSuccess() { return ReadYesNo("Velmorapisc"); }
void UserData::DB_BraskPayIsSuccess(bool value) { WriteYesNo("Velmorapisc", value); }

} // namespace game
