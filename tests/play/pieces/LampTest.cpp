// The three-by-three lamp: nine bulbs, one going out per accepted hit (a plain match of the lamp's
// candy colour beside one of its cells, or a special's activation once), each counting "NCD1" at
// once; after every move it steps to its next colour, which its matches take 0.5 s later, and its
// bulbs fade to the new pictures and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PieceFixtures.h"
#include "ObstacleScenes.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "play/pieces/obj_deng.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardHarness.h"

namespace {

using game::SkilltarvinType;
using obstaclescene::Count;
using obstaclescene::MatchBelow;
using testsupport::BoardHarness;

constexpr auto H = SkilltarvinType::H_SKILL;

// A lamp of the key with its anchor at (3, 0) over a bottom row of candies, on a roofed 4 x 5 board;
// columns 3 and 4 give a swap that makes a match of B beside it.
BoardHarness Lamp(const std::string& key) {
    const std::string a = key + "#1#@#@#", c = key + "#2#@#@#";
    return BoardHarness(BoardHarness::Setup{
        .level = BoardHarness::KeysLevel(BoardHarness::Roofed(a + " " + c + " " + c + " A B\n" +  //
                                                              c + " " + c + " " + c + " B A\n" +  //
                                                              c + " " + c + " " + c + " B A\n" +  //
                                                              "D E D A B"),
                                         testsupport::Level(9, 20, R"([{"NCD1": 9}, {"A": 9}])"))});
}

game::obj_deng& Component(BoardHarness& board) { return *board.PieceAt(3, 0)->_obj_deng; }

TEST(Lamp, ItsColourStepsAfterAMoveAndItsMatchesTakeTheNewColourHalfASecondLater) {
    BoardHarness board = Lamp("NCD3");
    ASSERT_EQ(board.LoadErrorText(), "");
    ASSERT_TRUE(board.Settle());
    EXPECT_TRUE(board.level().isdeng);
    EXPECT_EQ(board.Lamp(3, 0), "3 C");
    // A match of C under three of its cells: three bulbs.
    MatchBelow(board, "C");
    EXPECT_EQ(board.SlotsLeft(3, 0), 6);
    EXPECT_EQ(Count(board.Reports(), "velmoraNCD1"), 3);
    ASSERT_TRUE(board.RunUntilStill());
    // A move: the lamp steps to 4 once the board has settled; C still counts for half a second, D not yet.
    ASSERT_TRUE(board.Swap(0, 3, 0, 4));
    for (int frame = 0; frame < 600 && Component(board).mycolor == 3; ++frame) board.RunFor(1.0f / 60);
    ASSERT_EQ(board.Lamp(3, 0), "4 C");
    MatchBelow(board, "D");
    board.RunFor(0.1f);
    EXPECT_EQ(board.SlotsLeft(3, 0), 6);
    MatchBelow(board, "C");
    board.RunFor(0.1f);
    EXPECT_EQ(board.SlotsLeft(3, 0), 3);
    EXPECT_EQ(board.Lamp(3, 0), "4 C");
    board.RunFor(0.32f);
    EXPECT_EQ(board.Lamp(3, 0), "4 D");
    // The ninth bulb: one more count, the sound and the end effect, and the nine cells are empty.
    MatchBelow(board, "D");
    EXPECT_EQ(board.PieceAt(3, 0), nullptr);
    for (int row = 1; row <= 3; ++row)
        for (int col = 0; col <= 2; ++col) EXPECT_EQ(board.PieceAt(row, col), nullptr) << row << "," << col;
    EXPECT_EQ(Count(board.Reports(), "velmoraNCD1"), 9);
    EXPECT_EQ(Count(board.Sounds(), "obj_berrybox"), 1);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Targets().front(), (std::pair<std::string, int>{"NCD1", 0}));
}

TEST(Lamp, ASpecialCountsOncePerActivationAndALaunchersLinePutsItOutAtOnce) {
    BoardHarness board = Lamp("NCD1");
    ASSERT_TRUE(board.Settle());
    board.HitAt(2, 0, H, "row"), board.HitAt(2, 1, H, "row"), board.HitAt(2, 2, H, "row");
    EXPECT_EQ(board.SlotsLeft(3, 0), 8);
    const engine::Ref<engine::SpriteRenderer> lastBulb = Component(board).denglist[8];
    board.RunFor(0.02f);
    EXPECT_FALSE(lastBulb);  // the bulbs go out from the last
    EXPECT_TRUE(Component(board).Removeme[8]->activeSelf());
    board.HitAt(1, 2, SkilltarvinType::WJJ_SKILL, "WJJ1");
    EXPECT_EQ(Count(board.Reports(), "velmoraNCD1"), 9);
    EXPECT_EQ(board.PieceAt(3, 0), nullptr);
    EXPECT_EQ(board.PieceAt(1, 2), nullptr);
    EXPECT_EQ(Count(board.Sounds(), "obj_berrybox"), 1);
    bool endShown = false;
    for (const BoardHarness::Effect& e : board.Effects()) endShown |= e.name == "obj_D_end";
    EXPECT_TRUE(endShown);
}

TEST(Lamp, TheFadeChangesThePicturesMidwayAndOverlappingStepsEndOnTheNewestColour) {
    BoardHarness board = Lamp("NCD2");
    ASSERT_TRUE(board.Settle());
    game::obj_deng& lamp = Component(board);
    const auto bulb = [&lamp] { return piecetest::SpriteName(lamp.denglist[0].TryGet()); };
    lamp.changecolor();
    board.RunFor(0.75f);
    EXPECT_EQ(bulb(), "lamp_bulb_2");
    EXPECT_LT(lamp.denglist[0]->alpha(), 0.95f);
    board.RunFor(0.08f);
    EXPECT_EQ(bulb(), "lamp_bulb_3");
    EXPECT_LT(lamp.denglist[0]->alpha(), 0.75f);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_GE(lamp.denglist[0]->alpha(), 1.0f);
    EXPECT_EQ(board.Lamp(3, 0), "3 C");
    // Steps 0.3 s apart: each fade runs, the last colour stays.
    lamp.changecolor();
    board.RunFor(0.3f);
    lamp.changecolor();  // from 4 back to 1
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Lamp(3, 0), "1 A");
    EXPECT_EQ(bulb(), "lamp_bulb_1");
    EXPECT_GE(lamp.denglist[0]->alpha(), 1.0f);
}

} // namespace
