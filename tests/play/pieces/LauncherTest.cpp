// The colour launcher: its counter and its look from the layout, the candies that count it down, the
// line it fires when a candy lands on a counter of 0 and the clearing of its two cells after it; a
// layout with a malformed launcher does not load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "play/LevelSession.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "platform/anim/Animator.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_WJJ.h"
#include "play/pieces/PieceFixtures.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj_WJJ;
using game::SkilltarvinType;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

// A launcher cell: the anchor with its counter and order, or its second cell.
std::string Anchor(const std::string& key, const std::string& counter, const std::string& order = "@") {
    return key + "#1#" + counter + "#" + order + "#";
}
std::string Second(const std::string& key) { return key + "#0#@#@#"; }

std::unique_ptr<BoardHarness> Board(const std::string& picture, bool roofed = true, const std::string& targets = R"([{"A": 99}])") {
    auto board = std::make_unique<BoardHarness>(BoardHarness::Setup{
        .level = BoardHarness::KeysLevel(roofed ? BoardHarness::Roofed(picture) : picture, testsupport::Level(9, 20, targets))});
    EXPECT_EQ(board->LoadErrorText(), "");
    EXPECT_TRUE(board->Settle());
    return board;
}

Obj_WJJ& Launcher(BoardHarness& board, int row, int col) { return *board.PieceAt(row, col)->_Obj_WJJ; }

// The digits the counter shows, by their places ("a1=7", "b1=1 b2=2").
std::string Shown(const Obj_WJJ& l) {
    std::string out;
    const std::pair<const char*, const engine::Ref<engine::SpriteRenderer>*> places[] = {
        {"a1", &l.a1}, {"b1", &l.b1}, {"b2", &l.b2}, {"c1", &l.c1}, {"c2", &l.c2}, {"c3", &l.c3}};
    for (const auto& [name, place] : places) {
        const engine::SpriteRenderer* r = place->TryGet();
        if (!r || !r->gameObject().activeInHierarchy()) continue;
        const std::string sprite = piecetest::SpriteName(r);
        out += (out.empty() ? "" : " ") + std::string(name) + "=" + sprite.substr(sprite.size() - 1);
    }
    return out;
}

// Runs frame by frame until the launcher's line starts walking (the busy flag), at most 3 s.
bool RunUntilFiring(BoardHarness& board) {
    for (int i = 0; i < 180; ++i) {
        if (game::LevelSession::Current().wjjing) return true;
        board.RunFor(1.0f / 60);
    }
    return false;
}

int Count(const List& list, const std::string& item) { return int(std::count(list.begin(), list.end(), item)); }

TEST(Launcher, TheLayoutGivesItsCounterOrderColourAndDirection) {
    auto owned = Board(Anchor("NWJJB1", "0") + " " + Anchor("NWJJD3", "123", "3") + " " + Second("NWJJD3") + " " +
                               Anchor("NWJJA2", "42", "@") + "\n" + Second("NWJJB1") + " C E " + Second("NWJJA2"));
    BoardHarness& board = *owned;
    const Obj_WJJ& up = Launcher(board, 1, 0);
    EXPECT_EQ(up.max, Obj_WJJ::kEmptyCounter);  // a counter of 0 wants 10
    EXPECT_EQ(up.order, 1);                     // "@"
    EXPECT_EQ(up.mykey, "B");
    EXPECT_EQ(Shown(up), "b1=1 b2=0");
    const Obj_WJJ& left = Launcher(board, 1, 1);
    EXPECT_EQ(Shown(left), "c1=1 c2=2 c3=3");
    EXPECT_EQ(left.order, 3);
    EXPECT_EQ(Shown(Launcher(board, 1, 3)), "b1=4 b2=2");
    // Only the body of its colour shows, placed and turned by its direction; the counter beside it.
    const struct {
        int col;
        float x, y, turn, numberX, numberY;
    } places[] = {{0, 0, -0.38f, 0, 0, -0.46f}, {3, 0, -0.38f, 180, 0, -0.283f}, {1, 0.38f, 0, 90, 0.461f, 0}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.col);
        const Obj_WJJ& l = Launcher(board, 1, p.col);
        EXPECT_NEAR(l.TSp->transform().localPosition().x, p.x, 1e-4);
        EXPECT_NEAR(l.TSp->transform().localPosition().y, p.y, 1e-4);
        EXPECT_NEAR(l.TSp->transform().localRotationZ(), p.turn, 1e-4);
        EXPECT_NEAR(l.TNumber->transform().localPosition().x, p.numberX, 1e-4);
        EXPECT_NEAR(l.TNumber->transform().localPosition().y, p.numberY, 1e-4);
        int shown = 0;
        for (const auto& body : l.sp) shown += body->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
    // The second cells draw nothing; only the anchors carry the component.
    EXPECT_EQ(board.PieceAt(0, 0)->img->sprite(), nullptr);
    EXPECT_EQ(board.LauncherMax(0, 0), -1);
}

// An upright "C" launcher on the left (anchor (1, 0)) under two candies, a roof above.
std::string UpLauncher(const std::string& counter) {
    return "B D B\nD B D\n" + Anchor("NWJJC1", counter) + " A E\n" + Second("NWJJC1") + " E A";
}

TEST(Launcher, ALandingOnZeroFiresALineOfLauncherHitsAndTheTwoCellsAreClearedAfterIt) {
    auto owned = Board(UpLauncher("1"));
    BoardHarness& board = *owned;
    ASSERT_TRUE(board.pieces().WJJfly("C", 1, 1));  // a candy from (1, 1) reserves the last place
    EXPECT_EQ(board.LauncherMax(1, 0), 0);
    ASSERT_TRUE(RunUntilFiring(board));
    const double fired = engine::Clock::Time();
    const int drops = board.DropRequests();
    EXPECT_TRUE(board.PieceAt(1, 0)->_Obj_WJJ->wjjani->enabled());
    EXPECT_EQ(Shown(Launcher(board, 1, 0)), "");  // the digits go as it fires
    board.RunFor(0.5f);
    // Up from the anchor, one cell each 0.1 s after a 0.13 s wait, all with one row-kind id.
    EXPECT_EQ(board.HitLog(), (List{"hit 2,0 WJJ_SKILL HVms-rr", "hit 3,0 WJJ_SKILL HVms-rr"}));
    ASSERT_EQ(board.Hits().size(), 2u);
    EXPECT_EQ(board.Hits()[0].id, board.Hits()[1].id);
    EXPECT_NEAR(board.Hits()[0].time - fired, 0.13, 0.02);
    EXPECT_NEAR(board.Hits()[1].time - board.Hits()[0].time, 0.1, 0.02);
    EXPECT_EQ(Count(board.Sounds(), "st2"), 4);  // twice per cell
    EXPECT_FALSE(game::LevelSession::Current().wjjing);
    EXPECT_EQ(board.DropRequests(), drops + 1);
    EXPECT_EQ(board.PieceAt(1, 0)->data.key, "NWJJC1");
    EXPECT_EQ(board.PieceAt(0, 0)->data.key, "NWJJC1");
    board.RunFor(1.1f);  // 1.5 s after the firing
    EXPECT_EQ(board.PieceAt(1, 0), nullptr);
    EXPECT_EQ(board.PieceAt(0, 0), nullptr);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Picture().find("NWJJ"), std::string::npos);
}

TEST(Launcher, ASpecialInTheLineFiresAndALineWithNoPieceStillEnds) {
    const struct {
        const char* name;
        std::string board;
        List rowHits;  // of the row special it sets off
    } cases[] = {
        {"a row special in its line fires", "B D B\nC*H B D\n" + Anchor("NWJJC1", "1") + " A E\n" + Second("NWJJC1") + " E A",
         {"removed 2,0 H_SKILL", "hit 2,1 H_SKILL", "hit 2,2 H_SKILL"}},
        {"pointing at the board's edge", Anchor("NWJJC1", "1") + " A E\n" + Second("NWJJC1") + " E A", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto owned = Board(c.board);
        BoardHarness& board = *owned;
        const int height = int(BoardHarness::Words(c.board).size());
        ASSERT_TRUE(board.pieces().WJJfly("C", height - 2, 1));
        ASSERT_TRUE(RunUntilFiring(board));
        board.RunFor(0.2f);
        if (height == 2) EXPECT_FALSE(game::LevelSession::Current().wjjing);  // 0.13 s, then the end
        ASSERT_TRUE(board.RunUntilStill());
        List rowHits;
        for (const std::string& line : board.HitLog())
            if (line.find("H_SKILL") != std::string::npos) rowHits.push_back(line.substr(0, line.find(" H_SKILL") + 8));
        EXPECT_EQ(rowHits, c.rowHits);
        EXPECT_EQ(board.Picture().find("NWJJ"), std::string::npos);
    }
}

TEST(Launcher, DirectionsTwoAndFourHitTheirOwnSecondCellWhichStaysUntilTheClearing) {
    auto owned = Board("B D B E\n" + Anchor("NWJJA4", "1") + " " + Second("NWJJA4") + " C D\nD E A E");
    BoardHarness& board = *owned;
    ASSERT_TRUE(board.pieces().WJJfly("A", 0, 2));
    ASSERT_TRUE(RunUntilFiring(board));
    board.RunFor(0.5f);
    EXPECT_EQ(board.HitLog(), (List{"hit 1,1 WJJ_SKILL HVms-rr", "hit 1,2 WJJ_SKILL HVms-rr", "hit 1,3 WJJ_SKILL HVms-rr"}));
    EXPECT_EQ(board.PieceAt(1, 1)->data.key, "NWJJA4");
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Picture().find("NWJJ"), std::string::npos);
}

TEST(Launcher, AChainBlockInItsLineLosesEveryLayer) {
    auto owned = Board("B D B\nNNT B D\n" + Anchor("NWJJC1", "1") + " A E\n" + Second("NWJJC1") + " E A");
    BoardHarness& board = *owned;
    ASSERT_TRUE(board.pieces().WJJfly("C", 1, 1));
    ASSERT_TRUE(RunUntilFiring(board));
    board.RunFor(0.15f);  // the line's first cell
    EXPECT_EQ(board.LayersLeft(2, 0), 0);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Reports(), List{"velmoraNNT"});
}

TEST(Launcher, AReservationForAnEmptyCellFliesNothingAndTheLauncherNeverFires) {
    auto owned = Board(UpLauncher("1"));
    BoardHarness& board = *owned;
    ASSERT_TRUE(board.pieces().WJJfly("C", 4, 0));  // a cell of the roof: no piece
    EXPECT_EQ(board.LauncherMax(1, 0), 0);
    EXPECT_EQ(board.Tokens(), 0);
    ASSERT_TRUE(board.RunUntilStill());
    board.RunFor(2);
    EXPECT_EQ(Shown(Launcher(board, 1, 0)), "a1=1");  // its last number
    EXPECT_TRUE(board.HitLog().empty());
    EXPECT_FALSE(board.pieces().WJJfly("C", 1, 1));  // it wants no more
}

TEST(Launcher, TwoCandiesForTheLastPlacesFireTwiceAndTheSecondClearingSparesACandyThatFellIn) {
    auto owned = Board(UpLauncher("2"));
    BoardHarness& board = *owned;
    ASSERT_TRUE(board.pieces().WJJfly("C", 1, 1));  // near: lands first
    ASSERT_TRUE(board.pieces().WJJfly("C", 3, 2));  // farther: some frames later
    ASSERT_TRUE(RunUntilFiring(board));
    // Until the first clearing: then a candy falls into the anchor's cell.
    for (int i = 0; i < 200 && board.PieceAt(1, 0); ++i) board.RunFor(1.0f / 60);
    ASSERT_EQ(board.PieceAt(1, 0), nullptr);
    const int64_t fallen = board.PutPiece(1, 0, "B").serial();
    ASSERT_TRUE(board.RunUntilStill());
    std::vector<std::string> ids;
    for (const BoardHarness::Hit& h : board.Hits())
        if (std::find(ids.begin(), ids.end(), h.id) == ids.end()) ids.push_back(h.id);
    EXPECT_EQ(ids.size(), 2u);  // two lines, each with its own id
    EXPECT_EQ(board.IdAt(1, 0), fallen);
    EXPECT_EQ(board.PieceAt(1, 0)->data.key, "B");
}

TEST(Launcher, AMalformedLauncherInTheLayoutStopsTheLoad) {
    const struct {
        std::string cell;
        const char* what;
    } cases[] = {
        {Anchor("NWJJF1", "3"), "a launcher's key is NWJJ, a colour letter A to E and a direction digit"},
        {Anchor("NWJJAX", "3"), "a launcher's key is NWJJ, a colour letter A to E and a direction digit"},
        {Anchor("NWJJA1", "x"), "field 2, the launcher's counter, is no number of 0 to 999"},
        {Anchor("NWJJA1", "-1"), "field 2, the launcher's counter, is no number of 0 to 999"},
        {Anchor("NWJJA1", "1000"), "field 2, the launcher's counter, is no number of 0 to 999"},
        {Anchor("NWJJA1", "5", "first"), "field 3, the launcher's order, is no number and no \"@\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        BoardHarness board(BoardHarness::Setup{
            .level = BoardHarness::KeysLevel(c.cell + " B\n" + Second("NWJJA1") + " C"),
            .rows = {piecetest::PieceRow("NWJJF1", 82, "0"), piecetest::PieceRow("NWJJAX", 82, "0")}});
        board.ExpectError("the level does not start");
        const std::string error = board.LoadErrorText();
        EXPECT_NE(error.find(c.what), std::string::npos) << error;
        EXPECT_NE(error.find("(row 1, column 0)"), std::string::npos) << error;
        EXPECT_EQ(board.grid().floorObjArray.rows(), 0);
    }
}

TEST(Launcher, ACounterInFieldTwoMakesNoSpecialOfTheLauncher) {
    auto owned = Board(Anchor("NWJJA1", "3") + " B\n" + Second("NWJJA1") + " C");
    BoardHarness& board = *owned;
    EXPECT_EQ(board.PieceAt(1, 0)->data.skillType, SkilltarvinType::None);
    EXPECT_EQ(board.LauncherMax(1, 0), 3);
}

} // namespace
