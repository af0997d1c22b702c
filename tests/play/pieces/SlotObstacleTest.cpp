// The 2x2 obstacles that count hits into slots or charges: the strawberry bush, whose strawberries
// fly to the target of a strawberry level, and the candy box, which hands out four sweets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "play/flow/FlyGenervelmoraation.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_Strawberry.h"
#include "play/pieces/obj_tgh.h"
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

TEST(CandyBox, TakesFourHitsAtLeastATenthOfASecondApartThenTurnsFourCandiesIntoSweets) {
    BoardHarness board(BoardHarness::Setup{
        .level = BoardHarness::KeysLevel("NTGH#1#@#@# NTGH#2#@#@# B C A\nNTGH#3#@#@# NTGH#4#@#@# C B D\nD E A E B\nA B D B C",
                                         testsupport::Level(9, 20, R"([{"NTGH": 4}, {"A": 9}])"))});
    ASSERT_EQ(board.LoadErrorText(), "");
    ASSERT_TRUE(board.Settle());
    const auto hitsLeft = [&board] {
        const Obj* anchor = board.PieceAt(3, 0);
        return anchor && anchor->_Obj_TGH ? anchor->_Obj_TGH->HitsLeft() : -1;
    };
    // A row across two of its cells: the second hit comes in the same frame and does nothing.
    board.HitAt(2, 0, H, "row");
    board.HitAt(2, 1, H, "row");
    EXPECT_EQ(hitsLeft(), 3);
    board.RunFor(0.05f);
    board.HitAt(3, 1, H, "other");
    EXPECT_EQ(hitsLeft(), 3);  // too soon
    for (int i = 0; i < 3; ++i) {
        board.RunFor(0.11f);
        board.HitAt(2, 1, SkilltarvinType::None, "");
    }
    EXPECT_EQ(board.PieceAt(3, 0), nullptr);  // the fourth hit clears it
    ASSERT_TRUE(board.RunUntilStill());
    const std::string picture = board.Picture();
    size_t sweets = 0;
    for (size_t at = picture.find("TGH1"); at != std::string::npos; at = picture.find("TGH1", at + 1)) ++sweets;
    EXPECT_EQ(sweets, 4u) << picture;
}

} // namespace
