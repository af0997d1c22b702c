// Stored forms of the player values: defaults, yes/no reading, key shapes, 64-bit times, reopening.
#include <filesystem>
#include <string>
#include <unistd.h>

#include "UserDataFixture.h"

using game::PlayPropsSkvelmoraillType;
using game::PropsSkillType;
using game::UserData;

namespace datatest {
namespace {

// DB_Coin comes first, and the first use also runs the day change, so these are the values after
// that has written its own. The lives read 0 here because BraskLoveCount gives the stored number;
// it takes RefillLoveCount to turn a fresh store into five lives.
TEST_F(UserDataTest, FreshStoreReadsTheDefaults) {
    EXPECT_EQ(UserData::DB_Coin(), 2000);
    EXPECT_EQ(UserData::DB_PassLevel(), 1);
    EXPECT_EQ(UserData::DB_SelectLevel(), 1);
    EXPECT_EQ(UserData::PassLevelOld1(), 0);
    EXPECT_EQ(UserData::DB_BraskLevelBoxPassNumber(), 10);
    EXPECT_EQ(UserData::DB_CatName(), "Dog");
    EXPECT_EQ(UserData::BraskLoveCount(), 0);
    EXPECT_EQ(UserData::BraskFullLoveTime(), 0);
    EXPECT_EQ(UserData::DB_BraskKeyBoxLastTime(), 0);
    EXPECT_EQ(UserData::DB_HotPackLastTime(), 0);
    EXPECT_EQ(UserData::DB_BraskFreeRewardTime(), "");
    EXPECT_EQ(UserData::DB_PhbName(), "");
    EXPECT_EQ(UserData::DB_PhbWorldData(), "");
    // Accessors that can also write are called with their save or add flag off, so that gathering
    // the values does not change the store.
    for (int v : {UserData::DB_JingZhuCoinCount(), UserData::DB_BraskCrownNumber(), UserData::DB_BraskKeyBoxCount(),
                  UserData::DB_BraskKeyWinCount(), UserData::DB_BraskStarBoxCount(), UserData::DB_NewStar(),
                  UserData::DB_BraskLevelBoxNumber(), UserData::DB_BraskSignNumber(),
                  UserData::DB_BraskFreeRewardIndex(), UserData::DB_CatFoodCount(), UserData::DB_CatLevelValue(),
                  UserData::DB_LevelStar(3, false, 0), UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3, false, 0),
                  UserData::DB_PlayPropsSkill(PlayPropsSkvelmoraillType::PlayPropsSkill_1, false, 0),
                  UserData::DB_CatSkin(1, 0, false), UserData::DB_BraskSignLastGetCount_7(2, 1, 0, false)})
        EXPECT_EQ(v, 0);
    // For DB_PropsSkill_OpenState the first flag is the save flag, so the true after it is not
    // stored.
    for (bool b : {UserData::DB_SignOk(), UserData::DB_InitInGame(), UserData::DB_Hot1_OpenState(),
                   UserData::DB_Hot2_OpenState(), UserData::DB_Hot_TodayOpenState(), UserData::DB_braskHaoPing1Pane(),
                   UserData::DB_braskHaoPing1Pane2(), UserData::DB_BraskPayIsSuccess(), UserData::DB_CatClickTaskOne(),
                   UserData::DB_CatClickSkinOne(), UserData::DB_PHB_GetDownData(),
                   UserData::DB_PlayPropsSkill_OpenState(),
                   UserData::DB_PropsSkill_OpenState(PropsSkillType::PropsSkill_0, false, true),
                   UserData::DB_CatTaskGet("3", true, false)})
        EXPECT_FALSE(b);
}

// Yes/no values read yes only for a stored 1.
struct YesNoCase {
    // The full key as stored, including a day or booster suffix, so that the case does not depend
    // on the code that builds it.
    const char* key;
    std::function<bool()> read;
};

// The getters must compare with 1. A plain test for non-zero would read 2 and -1 as yes.
TEST_F(UserDataTest, YesNoReadsYesOnlyForOne) {
    // Keys with a day in them are found only while the fixture's clock stands on that day.
    const std::vector<YesNoCase> cases{
        {"Velmorapubs", [] { return UserData::DB_PHB_GetDownData(); }},
        {"Velmorapisc", [] { return UserData::DB_BraskPayIsSuccess(); }},
        {"Velmoraskillopen112", [] { return UserData::DB_PropsSkill_OpenState(PropsSkillType::PropsSkill_3, false, false); }},
        {"Velmoracduiopens2", [] { return UserData::DB_PropsSkill_OpenState_UI(PropsSkillType::PropsSkill_2, false, false); }},
        {"Velmorasigok20260315", [] { return UserData::DB_SignOk(); }},
        {"VelmoraCatTaskGet202603159", [] { return UserData::DB_CatTaskGet("9", false, false); }},
    };
    for (const auto& c : cases) {
        for (auto [stored, expected] : std::initializer_list<std::pair<int, bool>>{{2, false}, {-1, false}, {0, false}, {1, true}}) {
            engine::Prefs::SetInt(c.key, stored);
            EXPECT_EQ(c.read(), expected) << c.key << " holding " << stored;
        }
    }
}

// Every write lands under its exact key, in its stored form.
TEST_F(UserDataTest, ValuesAreStoredUnderTheirKeys) {
    // The arguments differ from one another where possible, so a swapped pair would end up under
    // another key or with another value.
    UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3, true, 5);
    UserData::DB_PlayPropsSkill(PlayPropsSkvelmoraillType::PlayPropsSkill_2, true, 4);
    UserData::DB_BraskSignLastGetCount_7(3, 1, 9, true);
    UserData::DB_BraskSignLastGetCount(6, 8, true);
    UserData::DB_LevelStar(12, true, 3);
    UserData::DB_CatSkin(2, 7, true);
    UserData::DB_CatTaskValue("7", 4, false, true);
    UserData::DB_CatTaskGet("7", true, true);
    UserData::DB_SignOk(true);
    UserData::DB_InitInGame(true);
    UserData::addTimeSkill(11, 1);
    UserData::DB_BraskKeyBoxLastTime(63900000000LL);

    // The tail for PropsSkill_3 is 12, not 3, while PropsSkill_1 uses 1. If the tail changes,
    // stocks that players have already saved are no longer found.
    EXPECT_EQ(engine::Prefs::GetInt("Velmorask12312"), 5);
    EXPECT_EQ(engine::Prefs::GetInt("Velmoraplaysk3212"), 4);
    // Both numbers go into the key in argument order, 3 and then 1, after the prefix that ends in
    // 7.
    EXPECT_EQ(engine::Prefs::GetInt("Velmorasig731"), 9);
    EXPECT_EQ(engine::Prefs::GetInt("Velmorasiglstgc6"), 8);
    EXPECT_EQ(engine::Prefs::GetInt("Velmoralstart312"), 3);
    EXPECT_EQ(engine::Prefs::GetInt("Velmoracandy1232"), 7);
    // The two task keys are built in opposite order: the value key has the task id before the day,
    // the next one has the day before the id.
    EXPECT_EQ(engine::Prefs::GetInt("VelmoraCatTaskValue720260315"), 4);
    EXPECT_EQ(engine::Prefs::GetInt("VelmoraCatTaskGet202603157"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Velmorasigok20260315"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Velmoraigame120260315"), 1);
    // One minute is stored as an end time, 60 s from now.
    EXPECT_EQ(engine::Prefs::GetInt("Velmorasktimef11"), Now() + 60);
    // 63900000000 is above 2147483647, the largest 32-bit int, so such times are kept as text.
    EXPECT_EQ(engine::Prefs::GetString("VelmoraKeyBoxLastTime"), "63900000000");
}

// Every plain value, read and written under its exact key: a stored raw value reads back through the
// accessor, and the accessor's write lands under the same key.
struct FixedKeyCase {
    // A std::string and not a const char*, because some keys are joined with the day at run time.
    std::string key;
    std::function<void(int)> write;  // nullptr: read-only value
    std::function<int()> read;
    // Chooses the pair of test values: 1 then 0 for yes/no entries, 3 then 4 for numbers.
    bool yesNo = false;
};

// Takes the setter and getter overloads of one name, so a table row cannot pair the write of one
// value with the read of another.
#define INT_KEY(key, name) FixedKeyCase{key, [](int v) { UserData::name(v); }, [] { return UserData::name(); }}
// Converts between bool and int on both sides, so yes/no values fit the same int-based table; the
// final true sets yesNo.
#define YESNO_KEY(key, name) \
    FixedKeyCase{key, [](int v) { UserData::name(v != 0); }, [] { return int(UserData::name()); }, true}

// Reading and writing are checked separately against the raw key. A write followed by a read
// through the same accessor would still pass if both used the same wrong key.
TEST_F(UserDataTest, EveryFixedKeyHoldsItsValue) {
    const std::string today = kToday;
    const std::vector<FixedKeyCase> cases{
        INT_KEY("Velmoragamedayc", DB_GameDayCount),
        INT_KEY("Velmorafunlovetc", BraskLoveCount),
        INT_KEY("Velmorafunlovet", BraskFullLoveTime),
        INT_KEY("Velmorapass1", DB_PassLevel),
        INT_KEY("Velmoraslevels", DB_SelectLevel),
        FixedKeyCase{"Velmorapass1old1", nullptr, [] { return UserData::PassLevelOld1(); }},
        INT_KEY("VelmoraCoincd1", DB_Coin),
        INT_KEY("Velmorajjdata", DB_JingZhuCoinCount),
        INT_KEY("Velmorahuangguan", DB_BraskCrownNumber),
        INT_KEY("Velmorahuangguanstate", DB_BraskCrownNumberState),
        INT_KEY("Velmoralasthuangguanstate", DB_BraskLastCrownNumber),
        INT_KEY("VelmoraKeyBoxCount", DB_BraskKeyBoxCount),
        INT_KEY("VelmoraKeyWinCount", DB_BraskKeyWinCount),
        INT_KEY("VelmoraStarBoxCount", DB_BraskStarBoxCount),
        INT_KEY("Velmoranstar", DB_NewStar),
        INT_KEY("VelmoraLevelBoxNumber", DB_BraskLevelBoxNumber),
        INT_KEY("VelmoraLevelBoxPassNumber", DB_BraskLevelBoxPassNumber),
        INT_KEY("Velmorasignb", DB_BraskSignNumber),
        INT_KEY("Velmorafri", DB_BraskFreeRewardIndex),
        INT_KEY("VelmoraCatLevelValue", DB_CatLevelValue),
        INT_KEY("Velmorafdasdf", DB_CatFoodCount),
        YESNO_KEY("Velmoraplayskillstate", DB_PlayPropsSkill_OpenState),
        YESNO_KEY("Velmoracdhaoping1", DB_braskHaoPing1Pane),
        YESNO_KEY("Velmoracdhaoping12", DB_braskHaoPing1Pane2),
        YESNO_KEY("Velmorapisc", DB_BraskPayIsSuccess),
        YESNO_KEY("VelmoraClickTaskOne", DB_CatClickTaskOne),
        YESNO_KEY("Velmora_CatClickSkinOne", DB_CatClickSkinOne),
        YESNO_KEY("Velmorapubs", DB_PHB_GetDownData),
        YESNO_KEY("Velmorasigok" + today, DB_SignOk),
        YESNO_KEY("Velmoraigame1" + today, DB_InitInGame),
        YESNO_KEY("Velmorahotdaytime" + today, DB_Hot_TodayOpenState),
        YESNO_KEY("Velmoratdingame" + today, DB_ToDayInGame),
    };
    UserData::DB_Coin();  // first use: the day change has written its own values
    for (const auto& c : cases) {
        // 3 and 4 lie inside every write bound (level-box goal 10, free-reward index 4).
        const int raw = c.yesNo ? 1 : 3, written = c.yesNo ? 0 : 4;
        engine::Prefs::SetInt(c.key, raw);
        EXPECT_EQ(c.read(), raw) << c.key;
        // PassLevelOld1 has no setter, so only its read is checked.
        if (!c.write) continue;
        c.write(written);
        // The written value differs from the raw one set before, so a setter that does nothing or
        // writes elsewhere leaves 3 (or 1) behind and fails here.
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), written) << c.key;
    }

    struct TextCase {
        const char* key;
        std::function<void(const std::string&)> write;
        std::function<std::string()> read;
    };
    // "Raw" and "Kept" begin with a capital and hold no separators, so the cleaning in DB_PhbName
    // leaves them unchanged and the same check fits the four texts.
    const std::vector<TextCase> texts{
        {"Velmorafrt", [](const std::string& v) { UserData::DB_BraskFreeRewardTime(v); },
         [] { return UserData::DB_BraskFreeRewardTime(); }},
        {"VelmoratName", [](const std::string& v) { UserData::DB_CatName(v); }, [] { return UserData::DB_CatName(); }},
        {"Velmoratestdb1", [](const std::string& v) { UserData::DB_PhbName(v); }, [] { return UserData::DB_PhbName(); }},
        {"Velmoratestdb12", [](const std::string& v) { UserData::DB_PhbWorldData(v); },
         [] { return UserData::DB_PhbWorldData(); }},
    };
    for (const auto& c : texts) {
        engine::Prefs::SetString(c.key, "Raw");
        EXPECT_EQ(c.read(), "Raw") << c.key;
        c.write("Kept");
        // The "-" default makes a missing key differ from an empty text.
        EXPECT_EQ(engine::Prefs::GetString(c.key, "-"), "Kept") << c.key;
    }
}
#undef INT_KEY
#undef YESNO_KEY

// A stored text and the number both 64-bit time getters must read from it.
struct Time64Case {
    const char* text;
    int64_t expected;
};

// Edited or damaged times read as 0 instead of failing the caller.
TEST_F(UserDataTest, Time64TextsThatAreNotNumbersReadAsZero) {
    // The whole text has to be one decimal number. Spaces around it and a single sign are
    // accepted, but "12x" gives 0 and not 12, and "0x10" is not read as hex. INT64_MAX still
    // passes; a number too large for 64 bits gives 0 rather than the nearest limit.
    const std::vector<Time64Case> cases{
        {"63900000000", 63900000000LL}, {"-42", -42}, {"+17", 17}, {" 12 ", 12},
        {"9223372036854775807", INT64_MAX}, {"", 0}, {"abc", 0}, {"12x", 0}, {"1 2", 0},
        {"-", 0}, {"+-5", 0}, {"1.5", 0}, {"99999999999999999999", 0}, {"0x10", 0},
    };
    UserData::DB_Coin();  // first use: the day change stores its own hot-offer end first
    for (const auto& c : cases) {
        engine::Prefs::SetString("Velmorahottime", c.text);
        engine::Prefs::SetString("VelmoraKeyBoxLastTime", c.text);
        EXPECT_EQ(UserData::DB_HotPackLastTime(), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(UserData::DB_BraskKeyBoxLastTime(), c.expected) << '"' << c.text << '"';
    }
    // The key box checks are built on this time, so a damaged text must lead them to a plain no
    // instead of an exception.
    engine::Prefs::SetString("VelmoraKeyBoxLastTime", "garbage");
    UserData::DB_PassLevel(30);
    EXPECT_FALSE(UserData::BraskIsInKeyBoxActiveIng());
    EXPECT_FALSE(UserData::BraskIsCanOpenKeyState());
}

TEST_F(UserDataTest, ValuesSurviveClosingAndReopeningTheStore) {
    // The process id in the name keeps test processes that run at the same time from sharing one
    // file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("userdata-test-" + std::to_string(::getpid()) + ".db");
    // Clears a file left by an earlier run that stopped early; its values would otherwise be read
    // as this test's own.
    std::filesystem::remove(path);
    engine::Prefs::OpenFile(path.string());
    UserData::DB_Coin(-50);
    UserData::DB_CatName("Mia");
    UserData::DB_HotPackLastTime(63912345678LL);
    UserData::DB_SignOk(true);
    UserData::DB_PropsSkill(PropsSkillType::PropsSkill_1, true, 3);
    UserData::DelLoveCount(1);  // from a fresh 0 lives: nothing
    // Five lives, then one spent: four lives and a running full time, so both life keys hold
    // something worth reopening.
    UserData::AddLoveFull();
    UserData::DelLoveCount(1);
    // Taken before closing, since the stored end must come back as the same absolute number, not
    // be counted anew from the reopening.
    const int full = UserData::BraskFullLoveTime();
    const auto tasks = UserData::DB_ToDayCatTask();
    engine::Prefs::Close();

    // Runs between closing and reopening, so the checks below meet the saved file in what stands
    // for a new start of the game.
    NewProcessRun();
    engine::Prefs::OpenFile(path.string());
    EXPECT_EQ(UserData::DB_Coin(), -50);
    EXPECT_EQ(UserData::DB_CatName(), "Mia");
    EXPECT_EQ(UserData::DB_HotPackLastTime(), 63912345678LL);
    EXPECT_TRUE(UserData::DB_SignOk());
    EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_1, false, 0), 3);
    EXPECT_EQ(UserData::BraskLoveCount(), 4);
    EXPECT_EQ(UserData::BraskFullLoveTime(), full);
    EXPECT_EQ(UserData::DB_GameDayCount(), 1);  // same day: no second day change
    // A second day change would draw the list again, so an equal list also shows that none took
    // place.
    EXPECT_EQ(UserData::DB_ToDayCatTask(), tasks);
    engine::Prefs::Close();
    std::filesystem::remove(path);
    // These are the side files SQLite can leave next to a database in write-ahead mode. Removing a
    // file that does not exist is no error for std::filesystem::remove, so no check is needed.
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
}

} // namespace
} // namespace datatest
