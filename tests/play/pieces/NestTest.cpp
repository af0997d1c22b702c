// The bottle nest: five hits (plain ones more than 120 ms apart, each special's activation once), its
// four bottles going one per hit from the last; the fifth breaks it: three flyers leave for cells near
// the top, each turning the idle candy it lands on into a falling token, and the nest's token flies to
// its target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObstacleScenes.h"
#include "play/board/DropManager.h"
#include "play/flow/ProjectileFlight.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_NW.h"
#include "support/BoardHarness.h"

namespace {

using game::SkilltarvinType;
using obstaclescene::Count;
using testsupport::BoardHarness;

constexpr auto H = SkilltarvinType::H_SKILL;

int Occurrences(const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

int Reserved(BoardHarness& board) {
    int n = 0;
    const auto& grid = board.skills().XNArray;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c) n += grid.at(r, c) ? 1 : 0;
    return n;
}

void Break(BoardHarness& board, int row, int col) {
    for (int i = 1; i <= game::Obj_NW::kHits; ++i) board.HitAt(row, col, H, "s" + std::to_string(i));
}

TEST(Nest, FiveHitsTakeItsBottlesFromTheLastThenThreeFlyersTurnCandiesNearTheTopIntoTokens) {
    const struct {
        const char* name;
        const char* targets;
        int tokens;  // nest tokens flying to the display
    } cases[] = {{"a level counting nests", R"([{"NNW": 1}, {"NXN": 3}])", 1},
                 {"a level without a nest target", R"([{"NXN": 3}, {"A": 9}])", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(BoardHarness::Setup{.level = BoardHarness::KeysLevel(
                                                   "A B C D E\nB C D E A\n"
                                                   "NNW#1#@#@# NNW#2#@#@# C A B\nNNW#3#@#@# NNW#4#@#@# E B C",
                                                   testsupport::Level(9, 20, c.targets))});
        ASSERT_EQ(board.LoadErrorText(), "");
        ASSERT_TRUE(board.Settle());
        game::Obj_NW& nest = *board.PieceAt(1, 0)->_Obj_NW;
        std::vector<int> bottles;
        for (int i = 1; i <= 4; ++i) {
            board.HitAt(0, 1, H, "s" + std::to_string(i));
            board.RunFor(0.02f);
            bottles.push_back(nest.BottlesLeft());
        }
        EXPECT_EQ(bottles, (std::vector<int>{3, 2, 1, 0}));
        EXPECT_FALSE(nest.posSPR[3]);  // the last bottle went first
        board.HitAt(1, 1, H, "s4");  // a repeat of an activation
        EXPECT_EQ(nest.HitsLeft(), 1);
        board.HitAt(1, 1, H, "s5");
        EXPECT_EQ(board.PieceAt(1, 0), nullptr);
        EXPECT_EQ(Count(board.Sounds(), "guizipotion_container_break"), 1);
        EXPECT_EQ(Count(board.Sounds(), "obj_berrybox"), 1);
        // Three flyers, to three cells of the top row.
        EXPECT_EQ(game::ProjectileFlight::InAir(), 3);
        EXPECT_EQ(Reserved(board), 3);
        for (int col = 0; col < 5; ++col) EXPECT_FALSE(board.skills().XNArray.at(2, col)) << col;
        EXPECT_EQ(Count(board.Credits(), "9 NNW NNW 0"), c.tokens);
        ASSERT_TRUE(board.RunUntilStill());
        EXPECT_EQ(Reserved(board), 0);
        const int collected = Count(board.Credits(), "9 NXN NXN 0");
        EXPECT_EQ(Occurrences(board.Picture(), "NXN") + collected, 3) << board.Picture();
    }
}

TEST(Nest, OfPlainHitsWithinATenthOfASecondOnlyTheFirstCounts) {
    BoardHarness board(BoardHarness::Setup{
        .level = BoardHarness::KeysLevel(BoardHarness::Roofed("NNW#1#@#@# NNW#2#@#@# B C E\n"
                                                              "NNW#3#@#@# NNW#4#@#@# C B D\n"
                                                              "D E D E B"),
                                         testsupport::Level(9, 20, R"([{"NNW": 1}, {"A": 9}])"))});
    ASSERT_TRUE(board.Settle());
    for (int col = 0; col < 3; ++col) board.PutPiece(0, col, "A");
    board.PutPiece(2, 2, "C"), board.PutPiece(2, 3, "C"), board.PutPiece(2, 4, "C");
    board.removal().CheckObj(board.PieceAt(0, 0));
    board.removal().CheckObj(board.PieceAt(2, 2));
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.PieceAt(2, 0)->_Obj_NW->HitsLeft(), 4);
    obstaclescene::MatchBelow(board, "D");
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.PieceAt(2, 0)->_Obj_NW->HitsLeft(), 3);
}

TEST(Nest, WithoutACellToLandOnNoFlyerStartsAndAFlyerWithNoneLeftEnds) {
    // Beside the nest a special and a single candy above it; what refills the nest's cells are fish,
    // which no flyer takes. The candy gives way to a candy box before the last hit, or during the flight.
    for (const bool beforeTheBurst : {true, false}) {
        SCOPED_TRACE(beforeTheBurst ? "no cell at the burst" : "no cell left at the landing");
        BoardHarness board(BoardHarness::Setup{
            .level = BoardHarness::KeysLevel("NNW#1#@#@# NNW#2#@#@# A\nNNW#3#@#@# NNW#4#@#@# B*H",
                                             testsupport::Level(9, 20, R"([{"NNW": 1}, {"A": 9}])")),
            .drops = BoardHarness::Drops("H H H\nH H H")});
        ASSERT_TRUE(board.Settle());
        for (int i = 1; i < game::Obj_NW::kHits; ++i) board.HitAt(1, 0, H, "s" + std::to_string(i));
        if (beforeTheBurst) board.PutPiece(1, 2, "NTGH");
        board.HitAt(1, 0, H, "last");
        game::DropManager::instance->StartDetectDrop(false);  // as a special's routine asks at its end
        EXPECT_EQ(game::ProjectileFlight::InAir(), beforeTheBurst ? 0 : 1);
        if (!beforeTheBurst) board.PutPiece(1, 2, "NTGH");
        ASSERT_TRUE(board.RunUntilStill()) << board.Picture();
        EXPECT_EQ(game::ProjectileFlight::InAir(), 0);
        EXPECT_EQ(Count(board.AllSounds(), "rw0") > 0, !beforeTheBurst);
        EXPECT_EQ(Reserved(board), 0);
        EXPECT_EQ(board.Picture().find("NXN"), std::string::npos);
    }
}

} // namespace
