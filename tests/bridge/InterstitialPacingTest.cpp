// The pacing of interstitial adverts: the pass-level floor, the gap since the last one, the daily cap
// of the map's entry, the day change and a clock set back; and the scene change that asks for one
// halfway through its fade.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "board_ui/GameUI.h"
#include "board_ui/PanelTestSupport.h"
#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/LevelResult.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "platform/core/Clock.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Prefs.h"
#include "shell/SceneType.h"
#include "shell/Transition.h"
#include "support/BoardHarness.h"
#include "support/GameHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::GameEndState;
using game::UserData;
using game::velmorapaymanagers;
using testsupport::PhoneSide;

constexpr int64_t kUtcMs = 1773576000000;  // 2026-03-15 12:00:00 UTC, local (+8 h) 20:00

// Each case starts a new game, seeds the stored values, asks for one advert and then checks either
// that nothing changed or that the time, the day's count and the event were all written.
TEST(InterstitialPacing, TheFloorTheGapTheDailyCapAndTheDayDecide) {
    // The marker shares the field with real offsets, so a case one second ahead of the clock
    // cannot be written as -1; the clock-back case uses -50.
    constexpr int kNone = -1;
    const struct {
        const char* what;
        int pass;
        int lastAgo;  // seconds since the stored last one (negative: ahead of the clock); kNone: never
        int today;    // requests made today
        GameEndState state;
        bool shown;
    } cases[] = {
        {"pass level 12", 12, kNone, 0, GameEndState::Win, false},
        {"pass level 13, the first", 13, kNone, 0, GameEndState::Win, true},
        {"level 50, 60 s after the last", 50, 60, 1, GameEndState::Exit, false},
        {"level 50, 120 s after", 50, 120, 1, GameEndState::Exit, true},
        {"level 101, 120 s after", 101, 120, 1, GameEndState::Lose, false},
        {"level 101, 300 s after", 101, 300, 1, GameEndState::Restart, true},
        {"four today, the map's entry", 30, 1000, 4, GameEndState::Exit, false},
        {"four today, after a win", 30, 1000, 4, GameEndState::Win, true},
        {"three today, the map's entry", 30, 1000, 3, GameEndState::Exit, true},
        {"end state No", 30, kNone, 0, GameEndState::No, false},
        {"the clock set back before the last", 30, -50, 0, GameEndState::Win, false},
        {"the clock back, past the last by the gap", 30, 120, 0, GameEndState::Win, true},
    };
    // Indexed by the number of the end state: 1 gives "Win", 4 gives "Exit". Slot 0 stays unread,
    // because the one case with state No is refused before the lookup.
    const std::string places[] = {"", "Win", "Lose", "ReStart", "Exit"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The expected counts hold only if no values remain from the case before, hence a game of
        // its own for each. The second argument is the local offset in minutes.
        testsupport::GameHarness game(kUtcMs, 8 * 60);
        PhoneSide phone;
        phone.Install();
        velmorapaymanagers& manager = velmorapaymanagers::Ensure();
        game::velmorasdk::Ensure();
        game.RunFrames(1);
        UserData::DB_PassLevel(c.pass);
        // No frame runs between here and the checks, so the stored time can be compared for
        // equality.
        const int now = game::Ulti::GetNowTime();
        // A case of 120 stores now - 120, and one of -50 stores now + 50, a time still to come.
        // With kNone the key stays unwritten.
        if (c.lastAgo != kNone) engine::Prefs::SetInt("Velmoraadtimelastime", now - c.lastAgo);
        if (c.today) engine::Prefs::SetInt("VelmoratodayIns20260315", c.today);
        // Taken after the seeding, so a refusal that touched the count or the last time would show
        // as a difference.
        const auto stored = engine::Prefs::All();

        manager.ShowInterstitialAd(c.state);

        EXPECT_EQ(phone.Calls("CandyShowins"), c.shown ? 1 : 0);
        if (!c.shown) {
            EXPECT_EQ(engine::Prefs::All(), stored);
            EXPECT_TRUE(phone.Lines().empty());
            continue;
        }
        EXPECT_EQ(engine::Prefs::GetInt("Velmoraadtimelastime", 0), now);
        // The cap does not stop the count: the win with four made today leaves five.
        EXPECT_EQ(engine::Prefs::GetInt("VelmoratodayIns20260315", 0), c.today + 1);
        ASSERT_EQ(phone.Lines().size(), 1u);
        EXPECT_TRUE(phone.Sent("Type1:Customize|names:ins|", "|values:" + places[int(c.state)] + "|"));
    }
}

// The inner block ends the first game before the desktop one begins, so the two never exist
// together.
TEST(InterstitialPacing, ANewDayStartsTheCapAgainAndTheDesktopCountsWithoutShowing) {
    {
        // 23:59:30 local, four made today: the map's entry is refused until midnight passes.
        testsupport::GameHarness game(kUtcMs + (3 * 3600 + 59 * 60 + 30) * 1000LL, 8 * 60);
        PhoneSide phone;
        phone.Install();
        game::velmorasdk::Ensure();
        game.RunFrames(1);
        UserData::DB_PassLevel(30);
        // No last time is stored, so the gap cannot be what refuses the first request; only the
        // four already counted can.
        engine::Prefs::SetInt("VelmoratodayIns20260315", 4);
        velmorapaymanagers::Ensure().ShowInterstitialAd(GameEndState::Exit);
        EXPECT_EQ(phone.Calls("CandyShowins"), 0);
        // 23:59:30 plus 40 s is 00:00:10 local on the 16th, while UTC still reads 16:00:10 on the
        // 15th. The key checked below therefore proves that the day is the local one.
        game.RunFor(40);
        velmorapaymanagers::Ensure().ShowInterstitialAd(GameEndState::Exit);
        EXPECT_EQ(phone.Calls("CandyShowins"), 1);
        EXPECT_EQ(engine::Prefs::GetInt("VelmoratodayIns20260316", 0), 1);
        // Yesterday's count is left as it was; the new day starts from zero because it has a key
        // of its own.
        EXPECT_EQ(engine::Prefs::GetInt("VelmoratodayIns20260315", 0), 4);
    }
    testsupport::GameHarness game(kUtcMs, 8 * 60);
    PhoneSide phone(engine::Application::kDesktop);
    phone.Install();
    game.RunFrames(1);
    UserData::DB_PassLevel(30);
    velmorapaymanagers::Ensure().ShowInterstitialAd(GameEndState::Win);
    // No host call of any kind is made, yet the count and the time below are stored as if the
    // advert had been shown.
    EXPECT_EQ(phone.host().calls().size(), 0u);
    EXPECT_EQ(engine::Prefs::GetInt("VelmoratodayIns20260315", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Velmoraadtimelastime", 0), game::Ulti::GetNowTime());
}

// Level 13 is the lowest that the floor lets through, so the first scene change must ask and show.
// The second comes too soon after it and must ask without showing.
TEST(InterstitialPacing, EnteringTheBoardAfterAWinAsksHalfwayThroughTheFadeAndTheMapSoonAfterDoesNot) {
    PhoneSide phone;
    testsupport::BoardHarness board(phone.Before(paneltest::At(13)));
    ASSERT_TRUE(board.Settle());
    UserData::DB_PassLevel(13);
    game::LevelResult::gameEndState = GameEndState::Win;
    // The reference turns false once its object is destroyed, which lets the check below tell
    // whether the old board is still there.
    const engine::Ref<game::GameUI> old = &board.ui();
    const double start = engine::Clock::Time();
    game::Transition::LoadLevel(game::SceneType::velmoragamein, 1, nullptr, true);
    // Stops on the first frame with the host call, so the checks that follow see the state at the
    // moment of asking.
    ASSERT_TRUE(board.game().RunUntil([&] { return phone.Calls("CandyShowins") > 0; }, 2));
    // Asked once the bar reached half, while the loading screen still covers the old board.
    EXPECT_NEAR(engine::Clock::Time() - start, 0.8, 0.05);
    EXPECT_TRUE(old);
    EXPECT_TRUE(game::Transition::canvasObject);
    EXPECT_TRUE(phone.Sent("Type1:Customize|names:ins|", "|values:Win|"));
    board.RunFor(2);

    // Together with the two seconds above, this puts the next request a little over a minute after
    // the advert, still inside the gap.
    board.RunFor(60);
    game::Transition::LoadLevel(game::SceneType::velmoraditu, 1, nullptr, true);
    ASSERT_TRUE(board.game().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "velmoraditu"; }, 3));
    board.RunFor(1);
    EXPECT_EQ(phone.Calls("CandyShowins"), 1);
    // The request made on entering the map is recorded, so the unchanged call count comes from the
    // pacing and not from a request that was left out.
    EXPECT_EQ(velmorapaymanagers::instance->interstitialRequests.back(), GameEndState::Exit);
}

} // namespace
