#pragma once
// The player's persistent state and its rules: every stored value behind a fixed key, form and default.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/PropsSkillType.h"

namespace game {

// Owner of the stored player values (static only). The first use in a process runs the day change.
// A property is a pair of overloads: `DB_Coin()` reads, `DB_Coin(v)` writes.
class UserData {
public:
    UserData() = delete;

    // Seconds to regain one life, and the life count when full.
    static inline int ResLoveTime = 1800;
    static inline int iLoveMaxAll = 5;
    // Called after every change of lives; the top bar installs its RefreshLive here. No-op by default.
    // Wiring rather than state: the statics reset between tests leaves it alone.
    static inline std::function<void()> RefreshLiveHook = [] {};
    // Keys at which the key box opens (the key-box widget's openKeyCount).
    static constexpr int KeyBoxOpenKeyCount = 10;

    // Day change and start-of-day flags
    static bool DB_ToDayInGame();                  // the game already ran today
    static void DB_ToDayInGame(bool value);
    static int DB_GameDayCount();                  // days on which the game was started
    static void DB_GameDayCount(int value);
    static bool DB_InitInGame();                   // the start button was tapped today
    static void DB_InitInGame(bool value);

    // Lives and timed boosters (times in Ulti::GetNowTime seconds)
    static int BraskLoveCount();                   // stored life count, unchecked
    static void BraskLoveCount(int value);
    static int BraskFullLoveTime();                // moment every life is back; 0 or past = none pending
    static void BraskFullLoveTime(int value);
    static int GetLoveInfinite();                  // seconds of infinite lives left; clears a passed end
    static int GetUserLoveCount();                 // life count to show and test
    static void DelLoveCount(int num);
    static void AddLoveCount(int num);
    static void AddLoveFull();
    static void AddLoveInfinite(int iAddTime);
    static void addTimeSkill(int id, int timeSKillID);  // extends timed booster id by minutes
    static int GetSkillTime(int id);               // seconds left of timed booster id; clears a passed end
    // The refill over time: raises the stored count for the lives come back since the full time.
    // Returns the seconds to the next life (0 when none is pending). Run by the top bar every second.
    static int RefillLoveCount();

    // Progress and stars
    static int DB_PassLevel();
    static void DB_PassLevel(int value);
    static int DB_SelectLevel();
    static void DB_SelectLevel(int value);
    static int PassLevelOld1();                    // offset of shown level numbers; never written
    static int DB_LevelStar(int level, bool isSave, int value);

    // Coins
    static int DB_Coin();
    static void DB_Coin(int value);
    static int DB_JingZhuCoinCount();              // coin jar
    static void DB_JingZhuCoinCount(int value);    // stores at most 6000

    // Boosters and unlock levels
    static int DB_PropsSkill(PropsSkillType t, bool isAddSave, int value);
    static bool DB_PropsSkill_OpenState(PropsSkillType t, bool isSave, bool value);
    static bool DB_PropsSkill_OpenState_UI(PropsSkillType t, bool isSave, bool value);
    static int DB_PlayPropsSkill(PlayPropsSkvelmoraillType t, bool isAddSave, int value);
    static bool DB_PlayPropsSkill_OpenState();
    static void DB_PlayPropsSkill_OpenState(bool value);
    static int GetPropsOpenLevel(PropsSkillType t);
    static int GetPlayPropsOpenLevel();
    static int JingZhuOpenLevel();
    static int CatOpenLevel();

    // Crown streak
    static int DB_BraskCrownNumber();
    static void DB_BraskCrownNumber(int value);
    static int DB_BraskCrownNumberState();
    static void DB_BraskCrownNumberState(int value);
    static int DB_BraskLastCrownNumber();
    static void DB_BraskLastCrownNumber(int value);
    static bool BraskIsInCrownActiveIng();
    static bool BraskIsCanOpenCrownState();

    // Key event and boxes (key event times in Ulti::GetCurrentSecond seconds)
    static int DB_BraskKeyBoxCount();
    static void DB_BraskKeyBoxCount(int value);
    static int64_t DB_BraskKeyBoxLastTime();
    static void DB_BraskKeyBoxLastTime(int64_t value);
    static int DB_BraskKeyWinCount();
    static void DB_BraskKeyWinCount(int value);
    static bool BraskIsInKeyBoxActiveIng();
    static bool BraskIsCanOpenKeyState();
    static int DB_BraskStarBoxCount();
    static void DB_BraskStarBoxCount(int value);
    static int DB_NewStar();
    static void DB_NewStar(int value);
    static int DB_BraskLevelBoxNumber();
    static void DB_BraskLevelBoxNumber(int value);      // stores at most the level-box goal
    static int DB_BraskLevelBoxPassNumber();
    static void DB_BraskLevelBoxPassNumber(int value);  // stores at most 10000

    // Daily sign-in and free rewards
    static bool DB_SignOk();
    static void DB_SignOk(bool value);
    static int DB_BraskSignNumber();
    static void DB_BraskSignNumber(int value);
    static int DB_BraskSignLastGetCount(int index, int value, bool isSave);
    static int DB_BraskSignLastGetCount_7(int index, int rewardIndex, int value, bool isSave);
    static std::string DB_BraskFreeRewardTime();
    static void DB_BraskFreeRewardTime(const std::string& value);
    static int DB_BraskFreeRewardIndex();
    static void DB_BraskFreeRewardIndex(int value);     // a value above 4 is stored as 0

    // Hot offers (times in Ulti::GetCurrentSecond seconds)
    static bool DB_Hot_TodayOpenState();
    static void DB_Hot_TodayOpenState(bool value);
    static bool DB_Hot1_OpenState();               // clears the flag when offer 1 is not running
    static void DB_Hot1_OpenState(bool value);
    static bool DB_Hot2_OpenState();               // clears the flag when offer 2 is not running
    static void DB_Hot2_OpenState(bool value);
    static int64_t DB_HotPackLastTime();
    static void DB_HotPackLastTime(int64_t value);
    static void StartHot1();
    static void StartHot2();
    static void ClearHot();
    // Starts today's offer when none started today and the progress level is above 11.
    static void TryStartTodayHot();

    // Rating and purchases
    static bool DB_braskHaoPing1Pane();
    static void DB_braskHaoPing1Pane(bool value);
    static bool DB_braskHaoPing1Pane2();
    static void DB_braskHaoPing1Pane2(bool value);
    static bool DB_BraskPayIsSuccess();
    static void DB_BraskPayIsSuccess(bool value);

    // Pet
    static std::vector<std::string> DB_ToDayCatTask();
    static void DB_ToDayCatTask(const std::vector<std::string>& ids);
    static int DB_CatTaskValue(const std::string& key, int value, bool isAddSave, bool isSave);
    static bool DB_CatTaskGet(const std::string& key, bool value, bool isSave);
    static std::string DB_CatName();
    static void DB_CatName(const std::string& value);
    static int DB_CatLevelValue();
    static void DB_CatLevelValue(int value);
    static int DB_CatFoodCount();
    static void DB_CatFoodCount(int value);
    static int DB_CatSkin(int type, int value, bool isSave);
    static bool DB_CatClickTaskOne();
    static void DB_CatClickTaskOne(bool value);
    static bool DB_CatClickSkinOne();
    static void DB_CatClickSkinOne(bool value);

    // Leaderboard
    static std::string DB_PhbName();
    static void DB_PhbName(const std::string& value);   // first letter upper-cased, "," and "|" to spaces
    static std::string DB_PhbWorldData();
    static void DB_PhbWorldData(const std::string& value);
    static bool DB_PHB_GetDownData();
    static void DB_PHB_GetDownData(bool value);

private:
    // Runs once per process before any member does its own work: the statics, then the day change.
    static void Boot();
    static void DayChange();
    static void RefreshTopBar();

    // The stored forms; each first makes sure Boot has run.
    static int ReadInt(const std::string& key, int defaultValue);
    static void WriteInt(const std::string& key, int64_t value);  // saturated to 32 bits
    static bool ReadYesNo(const std::string& key);
    static void WriteYesNo(const std::string& key, bool value);
    static std::string ReadText(const std::string& key, const std::string& defaultValue);
    static void WriteText(const std::string& key, const std::string& value);
    static int64_t ReadTime64(const std::string& key);
    static void WriteTime64(const std::string& key, int64_t value);
    // Prefix followed by today's local date "yyyyMMdd".
    static std::string PerDay(const std::string& prefix);
};

} // namespace game
