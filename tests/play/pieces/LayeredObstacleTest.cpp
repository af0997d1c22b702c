// The 2x2 obstacles of stacked layers, the plate and the blocker: a hit on any of their cells reaches
// the component on the anchor, which decides what it takes; the last layer clears the four cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ObstacleScenes.h"
#include "play/board/DownGeneration.h"
#include "play/board/DownObj.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using game::SkilltarvinType;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

constexpr auto H = SkilltarvinType::H_SKILL;
constexpr auto X = SkilltarvinType::X_SKILL;

// One obstacle of the key on the left of a 3 x 4 board, its anchor at (2, 0), over a bottom row.
std::string OneObstacle(const std::string& key, const std::string& bottom = "D E D E") {
    return key + "#1#@#@# " + key + "#2#@#@# B C\n" + key + "#3#@#@# " + key + "#4#@#@# C B\n" + bottom;
}

BoardHarness Board(const std::string& picture, const std::string& targets = R"([{"NPANZI": 20}, {"NBQL": 20}])") {
    return BoardHarness(BoardHarness::Setup{.level = BoardHarness::KeysLevel(picture, testsupport::Level(9, 20, targets))});
}

int Count(const List& list, const std::string& item) { return int(std::count(list.begin(), list.end(), item)); }

TEST(LayeredObstacle, AHitOnAnyCellReachesTheAnchorAndTwoSideBySideStayApart) {
    // Two plates side by side (anchors (2, 0) and (2, 2)) over two stacked on the left (anchors (2, 0)
    // and (0, 0)) of a 4 x 4 board.
    BoardHarness board = Board(
        "NPANZI#1#@#@# NPANZI#2#@#@# NPANZI#1#@#@# NPANZI#2#@#@#\n"
        "NPANZI#3#@#@# NPANZI#4#@#@# NPANZI#3#@#@# NPANZI#4#@#@#\n"
        "NPANZI#1#@#@# NPANZI#2#@#@# B C\n"
        "NPANZI#3#@#@# NPANZI#4#@#@# C B");
    ASSERT_EQ(board.LoadErrorText(), "");
    ASSERT_TRUE(board.Settle());
    int id = 0;
    const auto hit = [&](int row, int col) { board.HitAt(row, col, H, "s" + std::to_string(++id)); };
    hit(3, 1), hit(2, 0), hit(2, 1);  // the top-left plate: its top-right, anchor, bottom-right cells
    hit(3, 3);                         // the top-right plate, beside it
    hit(1, 0), hit(0, 1);              // the bottom plate, stacked under the first
    EXPECT_EQ(board.LayersLeft(3, 0), 8);
    EXPECT_EQ(board.LayersLeft(3, 2), 10);
    EXPECT_EQ(board.LayersLeft(1, 0), 9);
    // Only the anchors carry a component; the other cells draw nothing of their own.
    EXPECT_EQ(board.LayersLeft(3, 1), -1);
    EXPECT_EQ(board.PieceAt(2, 1)->img->sprite(), nullptr);
}

TEST(LayeredObstacle, APlateTakesElevenHitsCreditsTenAndIsClearedByTheLast) {
    BoardHarness board = Board(OneObstacle("NPANZI"));
    ASSERT_TRUE(board.Settle());
    std::vector<Obj*> cells = {board.PieceAt(2, 0), board.PieceAt(2, 1), board.PieceAt(1, 0), board.PieceAt(1, 1)};
    for (int i = 1; i <= 10; ++i) board.HitAt(1, 1, H, "s" + std::to_string(i));
    EXPECT_EQ(board.LayersLeft(2, 0), 1);
    EXPECT_EQ(Count(board.Credits(), "9 NPANZI NPANZI 0"), 9);  // the first layer credits nothing
    EXPECT_EQ(Count(board.Sounds(), "obj_berrybox"), 0);
    // The last hit: one more credit, the sound, and the four cells are empty at once.
    board.HitAt(2, 1, H, "s11");
    EXPECT_EQ(Count(board.Credits(), "9 NPANZI NPANZI 0"), 10);
    EXPECT_EQ(Count(board.Sounds(), "obj_berrybox"), 1);
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{2, 0}, {2, 1}, {1, 0}, {1, 1}})
        EXPECT_EQ(board.PieceAt(row, col), nullptr) << row << "," << col;
    // The pieces go at the end of the frame, and the cells are refilled.
    const std::vector<engine::Ref<Obj>> refs(cells.begin(), cells.end());
    ASSERT_TRUE(board.RunUntilStill());
    for (const engine::Ref<Obj>& ref : refs) EXPECT_FALSE(ref);
    EXPECT_EQ(board.Targets(), (std::vector<std::pair<std::string, int>>{{"NPANZI", 10}, {"NBQL", 20}}));
    EXPECT_EQ(board.Picture().find("NPANZI"), std::string::npos);
}

TEST(LayeredObstacle, ALaunchersLineOnAPlateCreditsAllThatIsLeft) {
    BoardHarness board = Board(OneObstacle("NPANZI"));
    ASSERT_TRUE(board.Settle());
    for (const char* id : {"a", "b", "c"}) board.HitAt(2, 0, H, id);
    board.HitAt(1, 0, SkilltarvinType::WJJ_SKILL, "WJJ1");
    EXPECT_EQ(Count(board.Reports(), "velmoraNPANZI"), 7);
    EXPECT_EQ(Count(board.Credits(), "9 NPANZI NPANZI 0"), 3);  // hits 2 and 3, and the launcher's layer
    EXPECT_EQ(board.PieceAt(2, 0), nullptr);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Targets().front(), (std::pair<std::string, int>{"NPANZI", 10}));
}

TEST(LayeredObstacle, APlainMatchBesideAPlateTakesALayerAndARowAcrossTwoCellsTakesTwo) {
    BoardHarness board = Board(BoardHarness::Roofed(OneObstacle("NPANZI", "A A A E")));
    ASSERT_TRUE(board.Settle());
    board.removal().CheckObj(board.PieceAt(0, 0));  // touches both lower cells: one hit on the anchor
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.LayersLeft(2, 0), 10);
    // A row special through the plate's two lower cells: two hits with one id, both count.
    board.PutPiece(1, 2, "C", 1);
    ASSERT_TRUE(board.Tap(1, 2));
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.LayersLeft(2, 0), 8);
}

TEST(LayeredObstacle, ABlockersFirstLayerGoesToASpecialOnlyAndARepeatedIdOfALineIsRefused) {
    const struct {
        const char* name;
        std::vector<std::pair<SkilltarvinType, std::string>> hits;  // after a special took the first layer
        int left;
    } cases[] = {
        {"a row special's second hit with its id", {{H, "row"}, {H, "row"}}, 9},
        {"a plane's second hit with its id", {{X, "plane"}, {X, "plane"}}, 8},
        {"two ids", {{H, "one"}, {H, "two"}}, 8},
        {"the id of the hit before, after another", {{H, "one"}, {H, "two"}, {H, "one"}}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board = Board(BoardHarness::Roofed(OneObstacle("NBQL", "A A B E")));
        ASSERT_TRUE(board.Settle());
        // A plain match beside it: nothing while its first layer stands.
        board.PutPiece(0, 2, "A");
        board.removal().CheckObj(board.PieceAt(0, 0));
        ASSERT_TRUE(board.RunUntilStill());
        ASSERT_EQ(board.LayersLeft(2, 0), 11);
        board.HitAt(2, 1, H, "first");
        ASSERT_EQ(board.LayersLeft(2, 0), 10);
        EXPECT_TRUE(board.Credits().empty());  // the first layer credits nothing
        for (const auto& [kind, id] : c.hits) board.HitAt(1, 0, kind, id);
        EXPECT_EQ(board.LayersLeft(2, 0), c.left);
    }
}

TEST(LayeredObstacle, APlainMatchTouchingTwoCellsOfABlockerTakesTwoLayers) {
    BoardHarness board = Board(BoardHarness::Roofed(OneObstacle("NBQL", "A A B E")));
    ASSERT_TRUE(board.Settle());
    board.HitAt(2, 0, H, "first");
    board.PutPiece(0, 2, "A");
    board.removal().CheckObj(board.PieceAt(0, 0));
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.LayersLeft(2, 0), 8);
    EXPECT_EQ(Count(board.Credits(), "9 NBQL NBQL 0"), 2);
}

TEST(LayeredObstacle, AStrayCellWhoseAnchorWouldLieAboveTheBoardDropsTheHit) {
    // A blocker's lower cells on the top row: the walk up leaves the board.
    BoardHarness board = Board("NBQL#3#@#@# NBQL#4#@#@# B C\nD E D E");
    ASSERT_EQ(board.LoadErrorText(), "");
    ASSERT_TRUE(board.Settle());
    board.HitAt(1, 1, H, "s");
    board.HitAt(1, 0, H, "t");
    EXPECT_NE(board.PieceAt(1, 0), nullptr);
    EXPECT_NE(board.PieceAt(1, 1), nullptr);
    EXPECT_TRUE(board.Credits().empty());
}

TEST(LayeredObstacle, APiggyBankTakesSpecialsOnlyEachActivationOnceAndCreditsOnceAtTheEnd) {
    const struct {
        const char* name;
        std::vector<std::pair<SkilltarvinType, std::string>> hits;
        int left;
        int credits;
    } cases[] = {
        {"plain hits never count", {{SkilltarvinType::None, ""}, {SkilltarvinType::None, ""}}, 3, 0},
        {"a repeated id is refused", {{H, "row"}, {H, "row"}}, 2, 0},
        {"the ids \"\" and \"0\" count every time", {{H, ""}, {H, "0"}, {H, ""}}, 0, 1},
        // A special's id shares its millisecond with a plane's bare id: two activations.
        {"ids of one millisecond", {{X, "1712345678901"}, {H, "1712345678901-37-H_SKILL"}}, 1, 0},
        {"a launcher's line breaks it", {{H, "row"}, {SkilltarvinType::WJJ_SKILL, "WJJ"}}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board = Board(OneObstacle("NTM"), R"([{"NTM": 2}, {"A": 20}])");
        ASSERT_TRUE(board.Settle());
        for (const auto& [kind, id] : c.hits) board.HitAt(1, 1, kind, id);
        EXPECT_EQ(board.LayersLeft(2, 0), c.left == 0 ? -1 : c.left);
        EXPECT_EQ(Count(board.Credits(), "9 NTM NTM 0"), c.credits);
        EXPECT_EQ(board.PieceAt(2, 0) == nullptr, c.left == 0);  // broken: its cells are empty
    }
}

// A grass box in the top-left corner of a 4 x 4 board, a hole two rows under its right column.
std::string GrassBoxCorner() { return "NCX#1#@#@# NCX#2#@#@# B C\nNCX#3#@#@# NCX#4#@#@# C B\nD E . E\nE D E D"; }

TEST(LayeredObstacle, AGrassBoxTakesEveryHitAndSpreadsGrassOverItsCellsAndTheRingAroundThemAsItGoes) {
    BoardHarness board = Board(GrassBoxCorner(), R"([{"NCX": 2}, {"NDC1": 12}])");
    ASSERT_TRUE(board.Settle());
    board.HitAt(2, 1, H, "row");
    board.HitAt(3, 1, H, "row");  // the same activation again
    EXPECT_EQ(board.LayersLeft(3, 0), 3);
    board.PutPiece(0, 0, "C"), board.PutPiece(0, 1, "C"), board.PutPiece(0, 2, "C");
    board.pieces().DesGroundObjObj("C", {board.PieceAt(2, 0), board.PieceAt(2, 1)}, "7", SkilltarvinType::None, "");
    EXPECT_EQ(board.LayersLeft(3, 0), 2);  // a plain hit takes one too, once for both cells
    // A layer taken with one left plays one of the two crush sounds, once per layer.
    EXPECT_EQ(Count(board.Sounds(), "caocrush1") + Count(board.Sounds(), "caocrush2"), 2);
    board.HitAt(2, 0, SkilltarvinType::WJJ_SKILL, "WJJ");  // a launcher's line takes what is left
    EXPECT_EQ(Count(board.Credits(), "9 NCX NCX 0"), 1);
    EXPECT_EQ(board.PieceAt(3, 0), nullptr);
    // Tiles on the box's cells and the ring around them that are on the board and floored, in the
    // order the box lays them: the first grows large, the others wait.
    const std::vector<std::pair<int, int>> laid = {{3, 0}, {2, 1}, {2, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 0}, {1, 1}};
    for (const auto& [row, col] : laid) {
        ASSERT_NE(board.downs().DownAt(row, col), nullptr) << row << "," << col;
        EXPECT_EQ(board.downs().DownAt(row, col)->down.Key, "NDC2");
    }
    EXPECT_EQ(board.downs().DownAt(1, 2), nullptr);
    const auto scale = [&board](int row, int col) { return board.downs().DownAt(row, col)->transform().localScale().x; };
    board.RunFor(0.4f);
    EXPECT_GT(scale(3, 0), 2.5f);
    EXPECT_EQ(scale(2, 1), 0.0f);
    board.RunFor(0.2f);
    EXPECT_NEAR(scale(2, 1), 1.2f, 0.01f);
    EXPECT_GT(scale(3, 0), 1.2f);
    board.RunFor(0.5f);
    EXPECT_NEAR(scale(3, 0), 1.2f, 0.01f);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Targets(), (std::vector<std::pair<std::string, int>>{{"NCX", 1}, {"NDC1", 20}}));
}

using obstaclescene::Orphans;

TEST(LayeredObstacle, TheirLevelsPlayThirtyMovesWithoutAPieceOutlivingItsObstacle) {
    for (const int level : {19, 20}) {
        SCOPED_TRACE("level " + std::to_string(level));
        BoardHarness board(BoardHarness::Shipped(level));
        ASSERT_EQ(board.LoadErrorText(), "");
        ASSERT_TRUE(board.Settle());
        EXPECT_GT(board.LayersLeft(6, 1), 0);
        EXPECT_GT(board.LayersLeft(3, 6), 0);
        // The obstacles' own targets (a grass box spreads grass tiles, which add to theirs as it goes).
        const auto obstacles = [&] {
            int n = 0;
            for (const auto& [key, count] : board.Targets()) n += key == "NDC1" ? 0 : count;
            return n;
        };
        const int total = obstacles();
        int played = 0;
        for (; played < 30 && board.OpenPanel().empty(); ++played) {
            const int move = played;
            if (!board.PlaySwaps(1)) break;
            ASSERT_TRUE(board.RunUntilStill(20));
            EXPECT_EQ(Orphans(board), "") << "after move " << move + 1 << "\n" << board.Picture();
        }
        EXPECT_TRUE(played == 30 || !board.OpenPanel().empty()) << played << " moves";
        EXPECT_LT(obstacles(), total);  // the obstacles were hit
    }
}

} // namespace
