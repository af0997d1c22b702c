// Progress, stars, coins, the coin jar, booster stocks and unlock levels.
#include <algorithm>

#include "data/UserData.h"

namespace game {

namespace {
std::string Indexed(const char* prefix, int index) { return prefix + std::to_string(index); }
} // namespace

// Progress and stars

int UserData::DB_PassLevel() { return ReadInt("Velmorapass1", 1); }
// The crown streak, the key event and the hot offers test this number, so writing it can open or
// close them at once.
void UserData::DB_PassLevel(int value) { WriteInt("Velmorapass1", value); }
int UserData::DB_SelectLevel() { return ReadInt("Velmoraslevels", 1); }
void UserData::DB_SelectLevel(int value) { WriteInt("Velmoraslevels", value); }
int UserData::PassLevelOld1() { return ReadInt("Velmorapass1old1", 0); }

// A save overwrites whatever is stored, even with fewer stars; a caller that wants to keep the
// best result has to compare first.
int UserData::DB_LevelStar(int level, bool isSave, int value) {
    const std::string key = Indexed("Velmoralstart3", level);
    if (isSave) WriteInt(key, value);
    return ReadInt(key, 0);
}

// Coins

int UserData::DB_Coin() { return ReadInt("VelmoraCoincd1", 2000); }
void UserData::DB_Coin(int value) { WriteInt("VelmoraCoincd1", value); }
int UserData::DB_JingZhuCoinCount() { return ReadInt("Velmorajjdata", 0); }
// The jar holds at most 6000: adding 500 to 5800 stores 6000, and the other 300 are dropped.
void UserData::DB_JingZhuCoinCount(int value) { WriteInt("Velmorajjdata", std::min(value, 6000)); }

// Booster stocks and unlock flags

int UserData::DB_PropsSkill(PropsSkillType t, bool isAddSave, int value) {
    const std::string key = Indexed("Velmorask123", int(t));
    // The value is a change, not a new stock: 2 stored and a value of -5 give 0. The sum is taken
    // in 64 bits so that it cannot overflow before the limit applies.
    if (isAddSave) WriteInt(key, std::max<int64_t>(0, int64_t(ReadInt(key, 0)) + value));
    return ReadInt(key, 0);
}

bool UserData::DB_PropsSkill_OpenState(PropsSkillType t, bool isSave, bool value) {
    const std::string key = Indexed("Velmoraskillopen1", int(t));
    if (isSave) WriteYesNo(key, value);
    return ReadYesNo(key);
}

bool UserData::DB_PropsSkill_OpenState_UI(PropsSkillType t, bool isSave, bool value) {
    // This flag is independent of DB_PropsSkill_OpenState; setting one does not set the other.
    const std::string key = Indexed("Velmoracduiopens", int(t));
    if (isSave) WriteYesNo(key, value);
    return ReadYesNo(key);
}

// Works like DB_PropsSkill on a key prefix of its own, so equal enum numbers of the two types do
// not share a stock.
int UserData::DB_PlayPropsSkill(PlayPropsSkvelmoraillType t, bool isAddSave, int value) {
    const std::string key = Indexed("Velmoraplaysk321", int(t));
    if (isAddSave) WriteInt(key, std::max<int64_t>(0, int64_t(ReadInt(key, 0)) + value));
    return ReadInt(key, 0);
}

bool UserData::DB_PlayPropsSkill_OpenState() { return ReadYesNo("Velmoraplayskillstate"); }
void UserData::DB_PlayPropsSkill_OpenState(bool value) { WriteYesNo("Velmoraplayskillstate", value); }

// Unlock levels, compared with the progress level by their users

int UserData::GetPropsOpenLevel(PropsSkillType t) {
    Boot();
    if (t == PropsSkillType::PropsSkill_3) return 19;
    if (t == PropsSkillType::PropsSkill_1) return 17;
    if (t == PropsSkillType::PropsSkill_0) return 8;
    // Any type not tested above, a newly added one included, gets 14.
    return 14;
}

int UserData::GetPlayPropsOpenLevel() {
    Boot();
    return 11;
}

int UserData::JingZhuOpenLevel() {
    Boot();
    return 35;
}

int UserData::CatOpenLevel() {
    Boot();
    return 21;
}

} // namespace game
