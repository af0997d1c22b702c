// Open-close traps: a hit credited while the trap is open sends one token to its goal and takes the
// trap off 0.2 s later; a closed trap ignores hits; every move opens or closes every trap until the
// traps' goal is met.
#include <gtest/gtest.h>

#include <string>

#include "board_ui/GameUI.h"
#include "board_ui/TargetItem.h"
#include "play/board/levelmanagersCandy.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_HDJ.h"
#include "platform/core/Clock.h"
#include "support/BoardHarness.h"

namespace {

using game::SkilltarvinType;
using testsupport::BoardHarness;
using testsupport::Level;
using Counts = std::vector<std::pair<std::string, int>>;

// Two traps, open and closed, above candies that a swap lines up (0,1 with 1,1 makes a row of A).
const std::string kBoard = "NHDJ1 NHDJ2 B C\nB A D C\nA D A A";

std::unique_ptr<BoardHarness> Traps(const std::string& targets = R"([{"NHDJ1": 3}, {"C": 99}])") {
    auto board = std::make_unique<BoardHarness>(BoardHarness::KeysLevel(BoardHarness::Roofed(kBoard), Level(9, 20, targets)));
    EXPECT_EQ(board->LoadErrorText(), "");
    EXPECT_TRUE(board->Settle());
    return board;
}

game::Obj_HDJ* TrapAt(BoardHarness& board, int row, int col) {
    game::Obj* piece = board.PieceAt(row, col);
    return piece ? piece->objHdj.TryGet() : nullptr;
}

int FramesOf(double seconds) { return int(seconds * 60 + 0.5); }

TEST(Traps, AnOpenTrapPaysItsGoalOnceAndLeavesAClosedOneIgnoresHits) {
    auto board = Traps();
    ASSERT_TRUE(board->level().isHDJ);
    ASSERT_NE(TrapAt(*board, 2, 0), nullptr);
    EXPECT_TRUE(TrapAt(*board, 2, 0)->openstate);
    EXPECT_FALSE(TrapAt(*board, 2, 1)->openstate);
    EXPECT_EQ(board->PieceAt(2, 1)->data.clearkey, "NHDJ1");  // both keys count for the one goal

    // Closed: nothing at all.
    ASSERT_TRUE(board->HitAt(2, 1, SkilltarvinType::H_SKILL, "h1"));
    ASSERT_TRUE(board->RunUntilStill(3));
    EXPECT_EQ(board->PieceAt(2, 1)->data.key, "NHDJ2");
    EXPECT_EQ(board->Targets(), (Counts{{"NHDJ1", 3}, {"C", 99}}));

    // Open: the card sound at once, the piece leaves 0.2 s later, the token counts when it lands.
    board->ClearLogs();
    const double hit = engine::Clock::Time();
    ASSERT_TRUE(board->HitAt(2, 0, SkilltarvinType::H_SKILL, "h2"));
    EXPECT_EQ(game::Obj_HDJ::Crediting(), 1);
    board->RunFor(0.15f);
    ASSERT_NE(board->PieceAt(2, 0), nullptr);
    board->RunFor(0.07f);
    EXPECT_EQ(board->PieceAt(2, 0), nullptr);
    bool puffed = false;
    for (const BoardHarness::Effect& e : board->Effects()) puffed |= e.name == "box_puff";
    EXPECT_TRUE(puffed);
    while ((game::Obj_HDJ::Crediting() > 0 || board->Tokens() > 0) && engine::Clock::Time() - hit < 3) board->RunFor(1 / 60.0f);
    EXPECT_EQ(board->Targets(), (Counts{{"NHDJ1", 2}, {"C", 99}}));
    // The rise (0.3 s) and the path (a tenth of the distance to the goal) after the 0.2 s wait.
    EXPECT_GT(engine::Clock::Time() - hit, 0.5);
    EXPECT_LT(engine::Clock::Time() - hit, 1.6);
    const auto sounds = board->AllSounds();
    for (const char* s : {"ui_card_fly", "madness_collect_fly", "rw0"})
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), s), sounds.end()) << s;
}

TEST(Traps, TwoHitsWithinTheWaitGiveOneTokenAndOneRemoval) {
    auto board = Traps();
    const int64_t trap = board->IdAt(2, 0);
    ASSERT_TRUE(board->HitAt(2, 0, SkilltarvinType::H_SKILL, "h1"));
    board->RunFor(0.1f);
    ASSERT_EQ(board->IdAt(2, 0), trap);
    ASSERT_TRUE(board->HitAt(2, 0, SkilltarvinType::V_SKILL, "v1"));
    EXPECT_EQ(game::Obj_HDJ::Crediting(), 1);
    ASSERT_TRUE(board->RunUntilStill(4));
    EXPECT_EQ(board->Targets(), (Counts{{"NHDJ1", 2}, {"C", 99}}));
}

TEST(Traps, EveryMoveTogglesThemAndAHitBeforeTheToggleStillCounts) {
    auto board = Traps();
    ASSERT_TRUE(board->HitAt(2, 0, SkilltarvinType::H_SKILL, "h1"));  // open now: it pays
    ASSERT_TRUE(board->Swap(0, 1, 1, 1));                               // the move closes it meanwhile
    ASSERT_TRUE(board->RunUntilStill(6));
    EXPECT_EQ(board->Targets(), (Counts{{"NHDJ1", 2}, {"C", 99}}));
    // The other trap was closed: the move opened it, and now a hit pays.
    game::Obj_HDJ* second = nullptr;
    for (int col = 0; col < 4 && !second; ++col)
        if (game::Obj* piece = board->PieceAt(2, col); piece && piece->data.key == "NHDJ2") second = piece->objHdj.TryGet();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->openstate);
    ASSERT_TRUE(board->HitAt(second->x, second->y, SkilltarvinType::H_SKILL, "h2"));
    ASSERT_TRUE(board->RunUntilStill(4));
    EXPECT_EQ(board->Targets(), (Counts{{"NHDJ1", 1}, {"C", 99}}));
}

TEST(Traps, OnceTheirGoalIsMetNoTrapTogglesAndAKeyWithoutItsTrapIsPassedOver) {
    auto board = Traps(R"([{"NHDJ1": 1}, {"C": 99}])");
    // A trap key whose piece lost its component: the turn passes it over.
    board->PieceAt(2, 1)->objHdj.Reset();
    board->skills().ChangeHDJ();
    EXPECT_FALSE(TrapAt(*board, 2, 0)->openstate);
    board->skills().ChangeHDJ();
    ASSERT_TRUE(board->HitAt(2, 0, SkilltarvinType::H_SKILL, "h1"));
    ASSERT_TRUE(board->RunUntilStill(4));
    EXPECT_FALSE(board->level().isHDJ);
}

} // namespace
