// The analytics lines as the phone receives them: each builder's line byte for byte at a fixed
// instant, the base block's counter, run tag, run day and first-use values, where the lines go on
// each platform, and the once-per-install event of the win panel.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "board_ui/PanelTestSupport.h"
#include "board_ui/WinPanel.h"
#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/PropsSkillType.h"
#include "data/UserData.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/Application.h"
#include "platform/io/Prefs.h"
#include "shell/MyUiManager.h"
#include "support/BoardHarness.h"
#include "support/GameHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::UserData;
using game::velmorasdk;
using testsupport::PhoneSide;

constexpr int64_t kUtcMs = 1773576000000;  // 2026-03-15 12:00:00 UTC
constexpr int kEightHours = 8 * 60;

// A fresh install on a platform, eight hours east of UTC, the bridge made.
struct Install {
    testsupport::GameHarness game;
    PhoneSide phone;
    explicit Install(int64_t utcMs = kUtcMs, std::string platform = engine::Application::kAndroid,
                     bool activity = true)
        : game(utcMs, kEightHours, 7), phone(std::move(platform), activity) {
        phone.Install();
        velmorasdk::Ensure();
        game.RunFrames(1);
    }
};

// The text of a field of a line ("" when it has none).
std::string FieldOf(const std::string& line, const std::string& name) {
    const std::string key = "|" + name + ":";
    const size_t at = line.find(key);
    if (at == std::string::npos) return "";
    const size_t from = at + key.size();
    return line.substr(from, line.find('|', from) - from);
}

// The line number, the run tag and the moment of a line's "ifid" ("3_5121740_1773604800").
int LineNumber(const std::string& line) { return std::stoi(FieldOf(line, "ifid")); }
std::string RunTag(const std::string& line) {
    const std::string ifid = FieldOf(line, "ifid");
    const size_t first = ifid.find('_');
    return ifid.substr(first + 1, ifid.rfind('_') - first - 1);
}
std::string Moment(const std::string& line) {
    const std::string ifid = FieldOf(line, "ifid");
    return ifid.substr(ifid.rfind('_') + 1);
}

TEST(AnalyticsLines, EachBuilderSendsItsLineByteForByte) {
    Install install;
    UserData::DB_PassLevel(7);
    UserData::DB_Coin(350);
    UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_0, true, 2);
    UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_3, true, 4);
    const int s0 = UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_0, false, 0);
    const int s1 = UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_1, false, 0);
    const int s2 = UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_2, false, 0);
    const int s3 = UserData::DB_PropsSkill(game::PropsSkillType::PropsSkill_3, false, 0);

    velmorasdk::GAengterlevel(7);
    velmorasdk::GACompletelevel(7);
    velmorasdk::GAFaillevel(7);
    velmorasdk::ExitAndLose("Exit");
    velmorasdk::clog("ins", "Win");
    velmorasdk::candylogs("3", "17", "12.5");

    // Local 20:00 of 2026-03-15; the first use, in UTC, is now.
    const std::string tag = RunTag(install.phone.Lines().at(0));
    const auto base = [&tag](int n) {
        return "ifid:" + std::to_string(n) + "_" + tag +
               "_1773604800|braskMaxLevel:7|braskregtime:1773576000|thisdtime:20260315|braskregday:20260315|"
               "passLevelold1:0|brasktime2:1773604800|";
    };
    const std::string stocks = "yue_skill1:" + std::to_string(s0) + "|yue_skill2:" + std::to_string(s1) +
                               "|yue_skill3:" + std::to_string(s2) + "|yue_skill4:" + std::to_string(s3) + "|";
    EXPECT_EQ(install.phone.Lines(),
              (std::vector<std::string>{
                  "Type1:LevelData|State:进|level:7|" + base(1),
                  "Type1:LevelData|State:过|level:7|" + base(2),
                  "Type1:LevelData|State:失|level:7|" + base(3),
                  "Type1:ExitAndLose|State:Exit|yue_gold:350|" + stocks + base(4),
                  "Type1:Customize|names:ins|" + base(5) + "values:Win|",
                  "Type1:ExitCustomize|level:12.5|names:3|" + base(6) + "values:17|",
              }));
    EXPECT_EQ(tag, "471839");  // the draws 4, 7, 18, 39 of the first line's millisecond
    EXPECT_EQ(engine::Prefs::GetInt("Velmorainitime", 0), 1773576000);
    EXPECT_EQ(engine::Prefs::GetString("Velmorartime", ""), "20260315");
}

TEST(AnalyticsLines, ALostLevelSendsTheFailedLineThenTheLossLineNumberedInTurn) {
    Install install;
    UserData::DB_SelectLevel(4);
    game::velmorapaymanagers::GameLose();
    const auto lines = install.phone.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("Type1:LevelData|State:失|level:4|"));
    EXPECT_TRUE(lines[1].starts_with("Type1:ExitAndLose|State:Lose|"));
    EXPECT_EQ(LineNumber(lines[1]), LineNumber(lines[0]) + 1);
    for (const std::string& line : lines) EXPECT_EQ(FieldOf(line, "brasktime2"), Moment(line));
}

TEST(AnalyticsLines, ARunKeepsItsDayAcrossMidnightAndCountsOnFromTheStoredStart) {
    // 23:59:50 local; the install was first used two days before.
    Install install(kUtcMs + (3 * 3600 + 59 * 60 + 50) * 1000LL);
    engine::Prefs::SetInt("Velmorawyid", 41);
    engine::Prefs::SetInt("Velmorainitime", 1773400000);
    engine::Prefs::SetString("Velmorartime", "20260313");
    velmorasdk::clog("a", "1");
    install.game.RunFor(20);
    velmorasdk::clog("b", "2");
    const auto lines = install.phone.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(LineNumber(lines[0]), 42);
    EXPECT_EQ(LineNumber(lines[1]), 43);
    EXPECT_EQ(RunTag(lines[0]), RunTag(lines[1]));
    for (const std::string& line : lines) {
        EXPECT_EQ(FieldOf(line, "thisdtime"), "20260315");
        EXPECT_EQ(FieldOf(line, "braskregday"), "20260313");
        EXPECT_EQ(FieldOf(line, "braskregtime"), "1773400000");
    }
    EXPECT_EQ(std::stoi(FieldOf(lines[1], "brasktime2")) - std::stoi(FieldOf(lines[0], "brasktime2")), 20);
    EXPECT_EQ(engine::Prefs::GetString("Velmorartime", ""), "20260313");
}

TEST(AnalyticsLines, TheRunTagHasFourToEightDigitsAndMovesNoneOfTheBoardsDraws) {
    std::set<size_t> lengths;
    std::set<std::string> tags;
    for (int run = 0; run < 400; ++run) {
        // Each run starts at another millisecond.
        Install install(kUtcMs + run * 7919LL);
        UserData::DB_PassLevel();  // the day's first read of the store draws the pet's tasks
        engine::Random::InitState(11);
        velmorasdk::clog("a", "1");
        const uint32_t next = engine::Random::NextUInt();
        engine::Random::InitState(11);
        EXPECT_EQ(next, engine::Random::NextUInt());  // the line drew nothing of the engine's
        const std::string tag = RunTag(install.phone.Lines().at(0));
        velmorasdk::bgetwyid2 = true;  // the same millisecond gives the same tag
        velmorasdk::clog("a", "2");
        EXPECT_EQ(RunTag(install.phone.Lines().at(1)), tag);
        EXPECT_GE(tag.size(), 4u);
        EXPECT_LE(tag.size(), 8u);
        lengths.insert(tag.size());
        tags.insert(tag);
    }
    EXPECT_TRUE(lengths.count(4) && lengths.count(8));
    EXPECT_GT(tags.size(), 300u);  // two runs almost always differ
}

TEST(AnalyticsLines, OffThePhoneLinesAreDroppedYetCountedAndTheEditorLogsThem) {
    {
        Install desktop(kUtcMs, engine::Application::kDesktop);
        UserData::DB_PassLevel();  // the day's first read of the store
        const auto stored = engine::Prefs::All();
        velmorasdk::clog("x", "1");
        velmorasdk::GAengterlevel(2);
        EXPECT_EQ(desktop.phone.host().calls().size(), 0u);
        EXPECT_EQ(velmorasdk::wyid, 2);
        EXPECT_EQ(engine::Prefs::All(), stored);  // a dropped line keeps no first use
    }
    {
        Install android(kUtcMs, engine::Application::kAndroid, false);  // no host activity
        velmorasdk::clog("x", "1");
        EXPECT_EQ(android.phone.host().calls().size(), 0u);
        EXPECT_EQ(velmorasdk::wyid, 1);
    }
    Install editor(kUtcMs, engine::Application::kEditor);
    engine::Log::ClearRecent();
    velmorasdk::clog("x", "1");
    EXPECT_EQ(editor.phone.host().CountOf("braskaliylumo"), 0);
    bool logged = false;
    for (const std::string& line : engine::Log::Recent())
        logged |= line.find("UpdataALY Type1:Customize|names:x|ifid:1_") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(AnalyticsLines, TheWinPanelSendsItsProgressEventOncePerInstall) {
    PhoneSide phone;
    testsupport::BoardHarness board(phone.Before(paneltest::At(3)));
    ASSERT_TRUE(board.Settle());
    UserData::DB_PassLevel(3);
    for (int i = 0; i < 2; ++i) {
        game::MyUiManager::OpenUI<game::WinPanel>();
        board.RunFor(0.5f);
        game::MyUiManager::CloseUI(game::WinPanel::kUIName);
        board.RunFor(0.5f);
    }
    EXPECT_EQ(phone.Calls("prynd3"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("prynd3", 0), 1);
}

} // namespace
