// The effects of obstacles and emitters over the whole board: the candy box's projectiles and the
// candies they may land on, the hats' close-down once the "E" target is met, the feed of launchers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board_ui/GameUI.h"
#include "board_ui/TargetItem.h"
#include "data/Ulti.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/GameManager.h"
#include "play/flow/ProjectileFlight.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj_WJJ.h"
#include "play/pieces/PieceFixtures.h"
#include "play/pieces/obj_maozi.h"
#include "platform/core/Clock.h"
#include "support/BoardHarness.h"

namespace {

using piecetest::Cells;
using piecetest::PieceRow;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

const auto kBlocker = PieceRow("NK", 20, "0");   // holds its cell, falls never
const auto kCandyBox = PieceRow("TGH1", 139, "0");

// A fixed board under a roof, settled.
std::unique_ptr<BoardHarness> Settled(const std::string& pieces, BoardHarness::Sketch sketch = testsupport::Level(9, 20, R"([{"A": 99}])"),
                                      std::vector<std::pair<std::string, std::string>> rows = {kBlocker, kCandyBox}) {
    auto board = std::make_unique<BoardHarness>(
        BoardHarness::Setup{.level = BoardHarness::KeysLevel(BoardHarness::Roofed(pieces), sketch), .rows = std::move(rows)});
    EXPECT_TRUE(board->Settle());
    return board;
}

std::string Sorted(std::vector<engine::Vec2> cells) {
    std::sort(cells.begin(), cells.end(), [](engine::Vec2 a, engine::Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return Cells(cells);
}

int FrameSince(double t0) { return int(std::lround((engine::Clock::Time() - t0) * 60)); }

bool Played(const BoardHarness& board, const std::string& sound) {
    const List sounds = board.AllSounds();
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

// The candies that landed in a launcher and left it counting (each plays one of two sounds).
int Landings(const BoardHarness& board) {
    const List sounds = board.AllSounds();
    return int(std::count(sounds.begin(), sounds.end(), "potion_bottle_break1") +
               std::count(sounds.begin(), sounds.end(), "potion_bottle_break2"));
}

// ---- where projectiles land

TEST(BoardEffects, ProjectilesLandOnlyOnIdlePlainCandiesOfColoursZeroToThree) {
    BoardHarness::Sketch sketch = testsupport::Level();
    sketch.cover = "N N N N\nN N N N\nN B N N";
    sketch.underTile = "N N N N\nN N N N\nN N NDC1 N";
    auto board = Settled("A E NK B\nA*H A C E", sketch);
    // Taken: a candy of colour 0 to 3, idle, no special, no cover, no tile, on normal floor.
    board->PieceAt(1, 0)->data.objState(game::ObjState::MoveIng);
    EXPECT_EQ(Sorted(game::Ulti::GetMaoziObj(10)), "1,3");
    board->PieceAt(1, 0)->data.objState(game::ObjState::None);
    EXPECT_EQ(Sorted(game::Ulti::GetMaoziObj(10)), "1,0 1,3");
    // Fewer than asked: all there are; one asked of two: one of them.
    EXPECT_EQ(game::Ulti::GetMaoziObj(4).size(), 2u);
    const std::string one = Cells(game::Ulti::GetMaoziObj(1));
    EXPECT_TRUE(one == "1,0" || one == "1,3") << one;
}

// ---- the candy box

TEST(BoardEffects, ACandyBoxBurstFliesATokenToEachCandyThereIs) {
    // Two candies qualify: two tokens, 0.1 s apart, "magic_double" 0.1 s after the second.
    auto board = Settled("E A E\nB E E");
    game::ObjGevelmoraneration& grid = board->pieces();
    const double t0 = engine::Clock::Time();
    grid.tghfly({0, 2, 0});
    std::vector<int> launches;
    int doubled = -1, seen = 0;
    for (int f = 0; f < 120 && doubled < 0; ++f) {
        for (; seen < game::ProjectileFlight::InAir(); ++seen) launches.push_back(FrameSince(t0));
        if (Played(*board, "magic_double")) doubled = FrameSince(t0);
        board->game().RunFrames(1);
    }
    EXPECT_EQ(launches, (std::vector<int>{0, 6}));
    EXPECT_EQ(doubled, 12);
    ASSERT_TRUE(board->RunUntilStill(5));
    EXPECT_EQ(board->Picture(), BoardHarness::Roofed("E TGH1 E\nTGH1 E E"));
    EXPECT_TRUE(Played(*board, "magic_self_blast"));
}

TEST(BoardEffects, ABurstWithoutCandiesWaitsForOneAndATokenWhoseCandyWentFindsAnother) {
    auto board = Settled("E NK E\nNK E NK");
    game::ObjGevelmoraneration& grid = board->pieces();
    const double t0 = engine::Clock::Time();
    grid.tghfly({0, 2, 0});
    board->RunFor(0.5f);
    EXPECT_EQ(game::ProjectileFlight::InAir(), 0);  // drawn again every 0.3 s, none found
    EXPECT_TRUE(board->Still());                     // a burst waiting for candies holds nothing
    board->PutPiece(0, 0, "A");
    // Found at the draw of 0.6 s; the token leaves after that draw's wait.
    ASSERT_TRUE(board->game().RunUntil([] { return game::ProjectileFlight::InAir() == 1; }, 2));
    EXPECT_EQ(FrameSince(t0), 54);
    // Its candy is taken while it flies: it lands, waits where it is, and flies on once a candy is there.
    board->PutPiece(0, 0, "E");
    ASSERT_TRUE(board->game().RunUntil([] { return game::ProjectileFlight::InAir() == 0; }, 3));
    board->RunFor(0.5f);
    EXPECT_EQ(board->Picture(), BoardHarness::Roofed("E NK E\nE E NK"));
    EXPECT_TRUE(board->Still());
    board->PutPiece(1, 2, "B");
    ASSERT_TRUE(board->game().RunUntil([] { return game::ProjectileFlight::InAir() == 1; }, 1));
    ASSERT_TRUE(board->RunUntilStill(5));
    EXPECT_EQ(board->Picture(), BoardHarness::Roofed("E NK TGH1\nE E NK"));
}

// ---- hats

TEST(BoardEffects, TheBlueTargetMetClosesTheHatsAndClearsBlueCandiesTwice) {
    auto board = Settled("E NMAOZI B\nE A E", testsupport::Level(9, 20, R"([{"E": 5}, {"A": 99}])"),
                         {kBlocker, PieceRow("NMAOZI", 81, "0")});
    ASSERT_TRUE(board->level().isNMAOZI);
    ASSERT_TRUE(board->pieces().AllMaozi && board->pieces().AllMaozi->size() == 1);
    const int drops = board->DropRequests();
    game::TargetItem& blue = *board->ui().newtargetObjList[0];
    const double t0 = engine::Clock::Time();
    blue.ClearNow("E");
    const game::obj_maozi& hat = *board->pieces().AllMaozi->front();
    EXPECT_TRUE(hat.close && hat.checkclose);
    board->RunFor(0.9f);
    EXPECT_EQ(board->Picture(), BoardHarness::Roofed("E NMAOZI B\nE A E"));
    board->RunFor(0.2f);
    EXPECT_EQ(board->Picture(), BoardHarness::Roofed("_ NMAOZI B\n_ A _"));
    board->RunFor(2.0f - float(engine::Clock::Time() - t0) + 0.05f);
    board->PutPiece(0, 0, "E");  // made 2 s after: the second pass takes it
    board->RunFor(1.0f);
    EXPECT_EQ(board->Picture(), BoardHarness::Roofed("_ NMAOZI B\n_ A _"));
    board->PutPiece(0, 2, "E");  // made after the second pass: it stays
    ASSERT_TRUE(board->RunUntilStill(5));
    EXPECT_EQ(board->Picture(), BoardHarness::Roofed("_ NMAOZI B\n_ A E"));
    EXPECT_EQ(board->DropRequests(), drops);  // the sweeps ask for no falls
    // Met again (its count is redrawn at 0 or below): the hats close again and a sweep runs again.
    blue.ClearNow("E");
    ASSERT_TRUE(board->RunUntilStill(6));
    EXPECT_TRUE(hat.close);
    EXPECT_EQ(board->Picture(), BoardHarness::Roofed("_ NMAOZI B\n_ A _"));
}

TEST(BoardEffects, AHatSweepTakingACandyMidFallLeavesNothingOfIt) {
    auto board = Settled("E NMAOZI B\n_ A C", testsupport::Level(9, 20, R"([{"E": 5}, {"A": 99}])"),
                         {kBlocker, PieceRow("NMAOZI", 81, "0")});
    board->ui().newtargetObjList[0]->ClearNow("E");
    board->RunFor(0.95f);
    board->Empty(0, 0);
    game::Obj& falling = board->PutPiece(1, 0, "E");
    ASSERT_TRUE(falling.FindAllDropPath());
    falling.DropPath(false);
    board->RunFor(0.03f);
    ASSERT_EQ(falling.data.objState(), game::ObjState::Drop);
    board->RunFor(0.05f);  // the sweep takes it on its way down
    EXPECT_EQ(board->PieceAt(0, 0), nullptr);
    ASSERT_TRUE(board->RunUntilStill(6));
    EXPECT_EQ(board->Picture(), BoardHarness::Roofed("_ NMAOZI B\n_ A C"));
}

// ---- launchers

TEST(BoardEffects, ACandyFeedsTheFirstLauncherOfItsColourByOrderThatStillWantsSome) {
    // Listed first: an "A" launcher of order 2 wanting 5, then one of order 1 wanting 6, then a "C" one.
    BoardHarness::Sketch sketch = testsupport::Level(9, 20, R"([{"A": 99}])");
    auto board = Settled("NWJJA1#1#5#2# NWJJA1#1#6#1# NWJJC1#1#0#@#\nB C D", sketch,
                         {PieceRow("NWJJA1", 80, "0"), PieceRow("NWJJC1", 80, "0")});
    game::ObjGevelmoraneration& grid = board->pieces();
    ASSERT_TRUE(board->level().isWJJ);
    ASSERT_EQ(board->manager().allwjj.size(), 3u);
    EXPECT_EQ(board->LauncherMax(1, 2), 10);  // a counter of 0 wants 10; order "@" is 1
    EXPECT_EQ(board->manager().allwjj[2]->order, 1);
    std::string served;
    for (int i = 0; i < 12; ++i) {
        const game::Obj_WJJ* launcher = grid.clearWJJ("A");
        served += launcher ? std::to_string(launcher->order) : "-";
    }
    EXPECT_EQ(served, "11111122222-");
    EXPECT_EQ(board->LauncherMax(1, 0), 0);
    EXPECT_EQ(board->LauncherMax(1, 1), 0);
    // With none wanting, the piece goes to its targets; reserved for an empty cell, no candy flies.
    EXPECT_FALSE(grid.WJJfly("A", 0, 0));
    EXPECT_TRUE(grid.WJJfly("C", 2, 0));  // a cell of the roof: no piece
    EXPECT_EQ(game::FlyGenervelmoraation::instance->Flying(), 0);
    EXPECT_EQ(board->LauncherMax(1, 2), 9);
    EXPECT_TRUE(grid.WJJfly("C", 0, 1));
    EXPECT_EQ(game::FlyGenervelmoraation::instance->Flying(), 1);
    ASSERT_TRUE(board->RunUntilStill(5));
    EXPECT_EQ(Landings(*board), 1);
    EXPECT_EQ(board->LauncherMax(1, 2), 8);
}

TEST(BoardEffects, ARemovedCandyFeedsALauncherAndCountsForItsTarget) {
    BoardHarness::Sketch sketch = testsupport::Level(9, 20, R"([{"A": 99}])");
    auto board = Settled("NWJJA1#1#0#@# B C D\nC A A A", sketch, {PieceRow("NWJJA1", 80, "0")});
    board->removal().CheckObj(board->PieceAt(0, 3));
    ASSERT_TRUE(board->RunUntilStill(5));
    EXPECT_EQ(board->LauncherMax(1, 0), 7);
    EXPECT_EQ(Landings(*board), 3);
    EXPECT_EQ(board->Credits(), List(3, "9 A A 0"));
}

} // namespace
