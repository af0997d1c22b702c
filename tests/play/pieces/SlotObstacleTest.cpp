// The 2x2 obstacles that count hits into slots or charges: the strawberry bush, whose strawberries
// fly to the target of a strawberry level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "play/flow/FlyGenervelmoraation.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_Strawberry.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using game::SkilltarvinType;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

constexpr auto H = SkilltarvinType::H_SKILL;

int Count(const List& list, const std::string& item) { return int(std::count(list.begin(), list.end(), item)); }

int Strawberries(const BoardHarness& board, int row, int col) {
    const Obj* piece = board.PieceAt(row, col);
    const game::Obj_Strawberry* bush = piece ? piece->strawberryObj.TryGet() : nullptr;
    return bush ? bush->Left() : -1;
}

// A bush with its anchor at (2, 0) over a bottom row of candies.
std::string Bush(const std::string& bottom) {
    return "CM#1#@#@# CM#2#@#@# B C\nCM#3#@#@# CM#4#@#@# C B\n" + bottom;
}

TEST(StrawberryBush, EveryHitPicksAStrawberryWhichFliesOnAStrawberryLevelOnly) {
    for (const int type : {6, 9}) {
        SCOPED_TRACE("level type " + std::to_string(type));
        BoardHarness board(BoardHarness::Setup{.level = BoardHarness::KeysLevel(
                                Bush("D E D E"), testsupport::Level(type, 20, type == 6 ? R"([{"CM": 0}])" : R"([{"A": 9}])"))});
        ASSERT_EQ(board.LoadErrorText(), "");
        ASSERT_TRUE(board.Settle());
        ASSERT_EQ(Strawberries(board, 2, 0), 9);
        // The same activation on two cells picks two: the bush takes every hit.
        board.HitAt(1, 1, H, "row");
        board.HitAt(1, 0, H, "row");
        EXPECT_EQ(Strawberries(board, 2, 0), 7);
        EXPECT_EQ(game::FlyGenervelmoraation::instance->Flying() > 0, type == 6);
        for (int i = 0; i < 6; ++i) board.HitAt(2, 1, H, "s" + std::to_string(i));
        EXPECT_EQ(Strawberries(board, 2, 0), 1);
        EXPECT_EQ(Count(board.Sounds(), "obj_berrybox"), 0);
        board.HitAt(2, 0, H, "last");
        EXPECT_EQ(board.PieceAt(2, 0), nullptr);  // the last one takes the bush
        EXPECT_EQ(Count(board.Sounds(), "obj_berrybox"), 1);
        EXPECT_EQ(Count(board.Credits(), "6 - - 0"), 9);
        ASSERT_TRUE(board.RunUntilStill());
        if (type == 6) EXPECT_EQ(board.Targets(), (std::vector<std::pair<std::string, int>>{{"", 0}}));
        else EXPECT_EQ(board.Targets(), (std::vector<std::pair<std::string, int>>{{"A", 9}}));
    }
}

TEST(StrawberryBush, APlainMatchTouchingTwoOfItsCellsPicksOne) {
    BoardHarness board(BoardHarness::Setup{.level = BoardHarness::KeysLevel(BoardHarness::Roofed(Bush("A A A E")), testsupport::Level(6, 20, R"([{"CM": 0}])"))});
    ASSERT_TRUE(board.Settle());
    board.removal().CheckObj(board.PieceAt(0, 0));
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(Strawberries(board, 2, 0), 8);
}

} // namespace
