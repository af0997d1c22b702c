// The board's timers run on the game clock: a system clock set back or forward during play changes
// neither the guard after a release nor the age of a fresh special.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "platform/core/Clock.h"
#include "support/BoardHarness.h"
#include "../match/Specials.h"

namespace {

using testsupport::BoardHarness;

constexpr int64_t kTenMinutesMs = 10 * 60 * 1000;

struct Jump {
    const char* name;
    int64_t byMs;
};
constexpr Jump kJumps[] = {{"the system clock set back 10 minutes", -kTenMinutesMs},
                           {"the system clock set forward 10 minutes", kTenMinutesMs}};

void JumpWallClock(int64_t byMs) { engine::Clock::SetVirtualUtcMs(engine::Clock::UtcNowMs() + byMs); }

// After a press and a release on level 1 the board rests 400 ms of play, then takes the next drag.
TEST(GameClock, TheGuardAfterAReleaseLasts400msOfPlayWhateverTheSystemClockDoes) {
    for (const Jump& jump : kJumps) {
        SCOPED_TRACE(jump.name);
        BoardHarness board(BoardHarness::Shipped(1));
        ASSERT_TRUE(board.Settle());
        ASSERT_TRUE(board.WaitUntilPlayable());
        board.Press(0, 0);
        board.game().RunFrames(1);
        board.Release(0, 0);
        board.game().RunFrames(1);
        JumpWallClock(jump.byMs);
        EXPECT_TRUE(board.manager().CheckQuic());
        board.RunFor(0.4f);
        EXPECT_FALSE(board.manager().CheckQuic());
        const auto move = board.FindMove();
        ASSERT_TRUE(move);
        EXPECT_TRUE(board.Swap(*move));
    }
}

// A row of four makes a special on the swapped cell; a skill hit on it (as a clear through it lands)
// fires it once it is 800 ms old, and not before.
TEST(GameClock, AMatchMadeSpecialFiresWhenHitOnlyOnceItIs800msOldWhateverTheSystemClockDoes) {
    for (const Jump& jump : kJumps) {
        for (const float age : {0.3f, 1.2f}) {
            SCOPED_TRACE(std::string(jump.name) + ", hit " + std::to_string(age) + " s after it was made");
            BoardHarness board(matchtest::Fixed("B D E B D\nC E A D E\nA A B A C", {.floor = "", .targets = R"([{"A": 20}])"}));
            ASSERT_TRUE(board.Settle());
            ASSERT_TRUE(board.Swap(0, 2, 1, 2));
            const auto made = [&board] {
                const game::Obj* piece = board.PieceAt(0, 2);
                return piece && piece->data.skillType != game::SkilltarvinType::None;
            };
            ASSERT_TRUE(board.game().RunUntil(made, 2));
            JumpWallClock(jump.byMs);
            board.RunFor(age);
            board.ClearLogs();
            board.skills().RemoveObj(board.PieceAt(0, 2), nullptr, game::SkilltarvinType::V_SKILL, "CLOCK");
            ASSERT_TRUE(board.RunUntilStill(5));
            const std::vector<std::string> log = board.HitLog();
            const bool fired = std::any_of(log.begin(), log.end(), [](const std::string& line) {
                return std::regex_match(line, std::regex("removed 0,2 [HV]_SKILL .*"));
            });
            EXPECT_EQ(fired, age > 0.8f);
        }
    }
}

} // namespace
