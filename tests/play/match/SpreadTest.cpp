// Tiles that spread, and the pieces that lay tiles as they go: a match or a special's area copies the
// spreading tile it touches under its cells; grass plants grass tiles around itself; the pot clears its
// row and column one piece at a time and lays jam along them; an "SJ" group leaves piece by piece.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "Scenario.h"
#include "Specials.h"
#include "play/board/DownGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/PieceFixtures.h"
#include "platform/core/Clock.h"
#include "support/BoardHarness.h"

namespace {

using matchtest::List;
using testsupport::BoardHarness;

// A fixed board under a roof, its tile layer (the roof has none) and its targets, settled.
struct Board {
    std::string pieces, tiles;
    std::string targets = R"([{"NDD1": 99}])";
    std::vector<std::pair<std::string, std::string>> rows = {};
};

std::unique_ptr<BoardHarness> Build(const Board& b) {
    BoardHarness::Sketch sketch = testsupport::Level(9, 20, b.targets);
    const std::vector<std::vector<std::string>> cells = BoardHarness::Words(b.pieces);
    std::string roof;
    for (size_t c = 0; c < cells[0].size(); ++c) roof += c ? " N" : "N";
    sketch.underTile = roof + "\n" + b.tiles;
    auto board = std::make_unique<BoardHarness>(
        BoardHarness::Setup{.level = BoardHarness::KeysLevel(BoardHarness::Roofed(b.pieces), sketch), .rows = b.rows});
    EXPECT_TRUE(board->Settle());
    return board;
}

// The under-tiles without the roof's row.
std::string Under(const BoardHarness& board) {
    const std::string picture = board.UnderPicture();
    return picture.substr(picture.find('\n') + 1);
}

// Frame by frame from now: the frame (from t0) at which the piece first standing on each watched cell
// has left the board, and the frames at which falls were asked for, until the board is still.
struct Timeline {
    std::map<std::pair<int, int>, int> left;
    std::vector<int> falls;
};

Timeline Watch(BoardHarness& board, double t0, const std::vector<std::pair<int, int>>& cells) {
    std::map<std::pair<int, int>, int64_t> ids;
    for (const auto& cell : cells) ids[cell] = board.IdAt(cell.first, cell.second);
    Timeline t;
    int requests = board.DropRequests();
    for (int i = 0; i < 600; ++i) {
        const int frame = int(std::lround((engine::Clock::Time() - t0) * 60));
        for (const auto& [cell, id] : ids)
            if (board.CellOf(id).x < 0 && !t.left.count(cell)) t.left[cell] = frame;
        for (; requests < board.DropRequests(); ++requests) t.falls.push_back(frame);
        if (board.Still() && t.left.size() == cells.size()) break;
        board.game().RunFrames(1);
    }
    return t;
}

// ---- a batch spreads the first spreading tile among its head cells

TEST(Spread, AMatchSpreadsOnlyTheFirstTileItsCellsHold) {
    const struct {
        const char* name;
        std::string tiles, after;
        List reports;
    } rows[] = {
        {"the first tiled cell holds a tile that does not spread: nothing spreads", "NDC1 NDD1 N", "_ NDD1 _", {"NDC1"}},
        {"the only tiled cell holds jam: every cell of the match gets it, shown as its piece goes", "N NDD1 N",
         "NDD1 NDD1 NDD1", {"velmoraNDD1", "velmoraNDD1"}},
        {"jam over ice takes the ice's place before the hits reach it", "NDD1 ICE1 ICE2", "NDD1 NDD1 NDD1",
         {"velmoraNDD1", "velmoraNDD1"}},
        {"no spreading tile on the board: the match only hits its tiles", "N NDC1 N", "_ _ _", {"NDC1"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto board = Build({.pieces = "B C D\nA A A", .tiles = "N N N\n" + r.tiles});
        board->removal().CheckObj(board->PieceAt(0, 2));
        ASSERT_TRUE(board->RunUntilStill(5));
        EXPECT_EQ(Under(*board), "_ _ _\n" + r.after);
        EXPECT_EQ(board->Reports(), r.reports);
        EXPECT_EQ(board->Sounds().front(), "combo_sound1");  // one batch, one cascade step
    }
}

TEST(Spread, ASpecialSpreadsJamFromItsCellOverItsAreaAndANewSpecialShowsItsOwn) {
    {
        SCOPED_TRACE("a row special standing on jam fires: its row gets jam, shown by the hits");
        auto board = Build({.pieces = "B C D E\nA*H B C D", .tiles = "N N N N\nNDD1 N N N"});
        ASSERT_TRUE(board->Tap(0, 0));
        ASSERT_TRUE(board->RunUntilStill(5));
        EXPECT_EQ(Under(*board), "_ _ _ _\nNDD1 NDD1 NDD1 NDD1");
        EXPECT_EQ(board->Reports(), List(3, "velmoraNDD1"));
    }
    {
        SCOPED_TRACE("four in a row on jam: the special's cell is hit where it stands, the others as they fly in");
        auto board = Build({.pieces = "B C D E\nA A B A\nC D A E", .tiles = "N N N N\nN N NDD1 N\nN N N N"});
        ASSERT_TRUE(board->Swap(0, 2, 1, 2));  // A into the gap: four in a row, a column special at 1,2
        ASSERT_TRUE(board->RunUntilStill(5));
        EXPECT_EQ(Under(*board), "_ _ _ _\nNDD1 NDD1 NDD1 NDD1\n_ _ _ _");
        EXPECT_EQ(board->Reports(), List(3, "velmoraNDD1"));
        EXPECT_NE(matchtest::Cell(*board, 1, 2).find("*"), std::string::npos);
    }
}

// ---- grass

TEST(Spread, GrassTakenInACornerPlantsTheInBoardPartOfItsBlockAndRaisesItsTarget) {
    {
        auto board = Build({.pieces = "B C D E\nA A A D\nNZHUA1 B C E", .tiles = "N N N N\nN N N N\nN N N N",
                            .targets = R"([{"NZC1": 5}, {"E": 99}])"});
        board->removal().CheckObj(board->PieceAt(1, 2));  // the match beside it takes the grass
        ASSERT_TRUE(board->RunUntilStill(5));
        // The cell, the row above and the cell to its right; the match's own removals left them alone, as
        // the tiles ignore hits in their first 200 ms.
        EXPECT_EQ(Under(*board), "_ _ _ _\nNZC1 NZC1 _ _\nNZC1 NZC1 _ _");
        EXPECT_EQ(board->Targets(), (std::vector<std::pair<std::string, int>>{{"NZC1", 9}, {"E", 99}}));
        const List sounds = board->Sounds();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "caocreate1"), sounds.end());
    }
    // The second stage only takes its layer from a hit, but a launcher's line takes it whole, and it plants
    // grass then too.
    for (const auto kind : {game::SkilltarvinType::H_SKILL, game::SkilltarvinType::WJJ_SKILL}) {
        auto second = Build({.pieces = "B C\nNZHUA2 D", .tiles = "N N\nN N", .targets = R"([{"NZC1": 5}])"});
        game::Obj* grass = second->PieceAt(0, 0);
        grass->data.objState(game::ObjState::ReMoveIng);
        second->removal().Remove(grass, false, kind, true, "x", -1, -1, 0);
        ASSERT_TRUE(second->RunUntilStill(5));
        const bool whole = kind == game::SkilltarvinType::WJJ_SKILL;
        EXPECT_EQ(matchtest::Cell(*second, 0, 0), whole ? "_" : "NZHUA1");
        EXPECT_EQ(Under(*second), whole ? "NZC1 NZC1\nNZC1 NZC1" : "_ _\n_ _");
    }
}

// ---- the pot

TEST(Spread, APotInACornerClearsItsRowAndColumnOneByOneAndLaysJamAlongThem) {
    auto board = Build({.pieces = "C D E A\nB C D E\nA B C D\nMFG1 E A B", .tiles = "N N N N\nN N N N\nN N N N\nN N N N"});
    ASSERT_TRUE(game::levelmanagersCandy::_affect);
    game::Obj* pot = board->PieceAt(0, 0);
    const double t0 = engine::Clock::Time();
    pot->SetRemoveStr("0");  // as a match beside it marks it
    pot->data.objState(game::ObjState::ReMoveIng);
    board->removal().Remove(pot, false, game::SkilltarvinType::None, true, "0", -1, -1, 0);
    const Timeline t = Watch(*board, t0, {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}, {3, 0}});
    // Its row, then its column, the pot's own cell first in both and never in its blast: the first piece
    // at once, the others 0.05 s (3 frames) apart, then the fall request 0.05 s after the last.
    EXPECT_EQ(t.left, (std::map<std::pair<int, int>, int>{
                             {{0, 1}, 0}, {{0, 2}, 3}, {{0, 3}, 6}, {{1, 0}, 9}, {{2, 0}, 12}, {{3, 0}, 15}}));
    ASSERT_FALSE(t.falls.empty());
    EXPECT_EQ(t.falls.front(), 18);
    ASSERT_TRUE(board->RunUntilStill(5));
    EXPECT_EQ(Under(*board), "NDD1 _ _ _\nNDD1 _ _ _\nNDD1 _ _ _\nNDD1 NDD1 NDD1 NDD1");
    EXPECT_EQ(board->Reports(), List(7, "velmoraNDD1"));  // the pot's cell once, for both lines
    const List pets = board->Pets();
    EXPECT_EQ(std::count(pets.begin(), pets.end(), "MFG1"), 1);  // one blast
    EXPECT_EQ(pets.size(), 7u);
}

// ---- "SJ" groups

TEST(Spread, AnSJGroupLeavesOnePieceAfterTheOtherThenAsksForFalls) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 1; i <= 5; ++i) rows.push_back(piecetest::PieceRow("SJ" + std::to_string(i), 70 + i));
    auto board = Build({.pieces = "A B C D\nB C D A\nSJ5 SJ1 SJ2 B\nC SJ3 A E", .tiles = "N N N N\nN N N N\nN N N N\nN N N N",
                        .targets = R"([{"SJ5": 9}, {"SJ1": 9}])", .rows = rows});
    game::Obj* head = board->PieceAt(1, 0);
    const double t0 = engine::Clock::Time();
    head->SetRemoveStr("0");
    head->data.objState(game::ObjState::ReMoveIng);
    board->removal().Remove(head, false, game::SkilltarvinType::None, true, "0", -1, -1, 0);
    EXPECT_EQ(board->PieceAt(1, 1)->data.key, "");  // the group's keys are blanked at once
    const Timeline t = Watch(*board, t0, {{1, 0}, {1, 1}, {1, 2}, {0, 1}});
    // The piece itself first, then breadth first over below, above, left, right; 0.02 s apart (the first
    // frame after each wait).
    ASSERT_EQ(t.left.size(), 4u);
    EXPECT_LT(t.left.at({1, 0}), t.left.at({1, 1}));
    EXPECT_LT(t.left.at({1, 1}), t.left.at({0, 1}));
    EXPECT_LT(t.left.at({0, 1}), t.left.at({1, 2}));
    EXPECT_GE(t.left.at({1, 2}) - t.left.at({1, 0}), 4);  // 0.08 s after the first goes, or later
    ASSERT_FALSE(t.falls.empty());
    EXPECT_EQ(t.falls.front(), t.left.at({1, 2}));
    // The piece that started it is credited once, when it went; each other member as it goes.
    EXPECT_EQ(board->Credits(), (List{"9 SJ5 SJ5 0", "9 SJ1 SJ1 0"}));
}

} // namespace
