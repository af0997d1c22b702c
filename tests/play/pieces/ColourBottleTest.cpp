// The colour bottle: eight slots wait for A, A, B, B, C, C, D, D; matches beside it fill the slots of
// their colour, specials the first waiting one; full, it bursts 2 s later, blasts the board around it
// and leaves its four cells empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObstacleScenes.h"
#include "play/pieces/Obj.h"
#include "support/BoardHarness.h"

namespace {

using game::SkilltarvinType;
using testsupport::BoardHarness;
using obstaclescene::Count;
using obstaclescene::MatchBelow;

constexpr auto H = SkilltarvinType::H_SKILL;
constexpr const char* kCredit = "9 NBP NBP 0";

// A bottle with its anchor at (2, 0) on a roofed 3 x 5 board: what a match takes is not refilled.
BoardHarness Bottle() {
    return BoardHarness(BoardHarness::Setup{.level = BoardHarness::KeysLevel(
                                                BoardHarness::Roofed("NBP#1#@#@# NBP#2#@#@# B C E\n"
                                                                     "NBP#3#@#@# NBP#4#@#@# C B D\n"
                                                                     "D E D E B"),
                                                testsupport::Level(9, 20, R"([{"NBP": 8}, {"A": 9}])"))});
}

TEST(ColourBottle, PlainMatchesFillTheSlotsOfTheirColourButNeverForE) {
    BoardHarness board = Bottle();
    ASSERT_EQ(board.LoadErrorText(), "");
    ASSERT_TRUE(board.Settle());
    ASSERT_EQ(board.SlotsLeft(2, 0), 8);
    const struct {
        const char* colour;
        int left;
    } steps[] = {{"A", 7}, {"E", 7}, {"A", 6}, {"A", 6}, {"D", 5}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.colour);
        MatchBelow(board, step.colour);
        ASSERT_TRUE(board.RunUntilStill());
        EXPECT_EQ(board.SlotsLeft(2, 0), step.left);
    }
    EXPECT_EQ(Count(board.Credits(), kCredit), 3);
    EXPECT_EQ(board.Targets().front(), (std::pair<std::string, int>{"NBP", 5}));
}

TEST(ColourBottle, TwoPlainHitsWithinATenthOfASecondFillOneSlot) {
    BoardHarness board = Bottle();
    ASSERT_TRUE(board.Settle());
    // Two matches of one pass: two removals beside the bottle in the same frame.
    for (int col = 0; col < 3; ++col) board.PutPiece(0, col, "B");
    board.PutPiece(2, 2, "C"), board.PutPiece(2, 3, "C"), board.PutPiece(2, 4, "C");
    board.removal().CheckObj(board.PieceAt(0, 0));
    board.removal().CheckObj(board.PieceAt(2, 2));
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.SlotsLeft(2, 0), 7);
    MatchBelow(board, "B");  // later, the other B slot
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.SlotsLeft(2, 0), 6);
}

TEST(ColourBottle, SpecialsFillTheFirstWaitingSlotsAndTheEighthBurstsItOnceTwoSecondsLater) {
    BoardHarness board = Bottle();
    ASSERT_TRUE(board.Settle());
    // One activation across two of its cells fills one slot.
    board.HitAt(1, 0, H, "row");
    board.HitAt(1, 1, H, "row");
    EXPECT_EQ(board.SlotsLeft(2, 0), 7);
    for (int i = 2; i <= 8; ++i) board.HitAt(2, 1, H, "s" + std::to_string(i));
    EXPECT_EQ(board.SlotsLeft(2, 0), 0);
    EXPECT_EQ(Count(board.Credits(), kCredit), 8);
    // Full: it waits; a launcher's line on it now replays the glow's sounds but starts no second burst.
    board.RunFor(1.0f);
    board.HitAt(2, 0, SkilltarvinType::WJJ_SKILL, "WJJ1");
    board.RunFor(0.9f);
    EXPECT_NE(board.PieceAt(2, 0), nullptr);
    EXPECT_EQ(Count(board.Sounds(), "bp2"), 0);
    EXPECT_EQ(Count(board.Sounds(), "bp1"), 4);
    board.RunFor(0.2f);
    EXPECT_EQ(Count(board.Sounds(), "bp2"), 1);
    EXPECT_EQ(Count(board.Sounds(), "tnt3"), 1);
    EXPECT_EQ(Count(board.Sounds(), "obj_berrybox"), 1);
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{2, 0}, {2, 1}, {1, 0}, {1, 1}})
        EXPECT_EQ(board.PieceAt(row, col), nullptr) << row << "," << col;
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(Count(board.Sounds(), "bp2"), 1);
    // The blast took the candies around it.
    EXPECT_EQ(board.PieceAt(0, 0), nullptr);
    EXPECT_EQ(board.Targets().front(), (std::pair<std::string, int>{"NBP", 0}));
}

TEST(ColourBottle, ALaunchersLineFillsEverySlotLeftAtOnce) {
    BoardHarness board = Bottle();
    ASSERT_TRUE(board.Settle());
    for (const char* id : {"a", "b", "c"}) board.HitAt(2, 0, H, id);
    board.ClearLogs();
    board.HitAt(1, 1, SkilltarvinType::WJJ_SKILL, "WJJ1");
    EXPECT_EQ(board.SlotsLeft(2, 0), 0);
    EXPECT_EQ(Count(board.Credits(), kCredit), 5);
    EXPECT_EQ(obstaclescene::SoundsStarting(board, "potion_bottle_break"), 5);
    board.RunFor(2.1f);
    EXPECT_EQ(board.PieceAt(2, 0), nullptr);
}

} // namespace
