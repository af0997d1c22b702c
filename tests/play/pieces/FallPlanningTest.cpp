// How pieces fall: each plans its whole fall at once (straight down, diagonal slides, pass-through
// holes, portals) in the level's first drop pass, and lands with a match test 0.15 s later. The
// boards have holes along the top row, so that no column refills, unless a case says otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "play/board/DropManager.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/PieceFixtures.h"
#include "platform/core/Clock.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using game::ObjState;
using testsupport::BoardHarness;
using Prepare = std::function<void(BoardHarness&)>;

// An obstacle that never falls or slides; a fish and a drop-down piece that do.
const auto kBlock = piecetest::PieceRow("NK", 7, "0");
const auto kFish = piecetest::PieceRow("H", 8);
const auto kDropDown = piecetest::PieceRow("NXN", 9);
const std::pair<std::string, std::string> kOpenCover = {"DataGameTop", "NWK|3|20|x||0|1|1|1|0||"};

BoardHarness::Setup Keys(const std::string& picture, BoardHarness::Sketch base = {.floor = ""}) {
    return {.level = BoardHarness::KeysLevel(picture, base), .rows = {kBlock, kFish, kDropDown, kOpenCover}};
}

BoardHarness::Setup Layers(BoardHarness::Sketch sketch) {
    return {.level = BoardHarness::LevelJson(sketch), .rows = {kBlock, kFish, kDropDown, kOpenCover}};
}

// A special plays through the level's first drop pass, then ends (the board is still only once it has).
void SetBusy(BoardHarness& b) {
    b.manager().skillPlayIng = true;
    b.RunFor(1);
    b.manager().skillPlayIng = false;
}

struct Case {
    const char* name;
    BoardHarness::Setup setup;
    Prepare prepare;
    const char* after;
};

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(c.setup);
        ASSERT_EQ(board.LoadErrorText(), "");
        if (c.prepare) c.prepare(board);
        ASSERT_TRUE(board.RunUntilStill());
        EXPECT_EQ(board.Picture(), c.after);
    }
}

TEST(FallPlanning, StraightFallsHolesAndCovers) {
    RunCases({
        {"a piece in row 0 plans nothing", Keys(". .\nA _"), {}, ". .\nA _"},
        {"a piece falls to the lowest empty cell", Keys(".\nA\n_\n_"), {}, ".\n_\n_\nA"},
        {"through a pass-through hole between floored cells it lands below",
         Layers({.floor = "N\nX\nE\nX", .pieces = "@\nA\n@\n_"}), {}, ".\n_\n.\nA"},
        {"any other hole stops it above", Layers({.floor = "N\nX\nN\nX", .pieces = "@\nA\n@\n_"}), {}, ".\nA\n.\n_"},
        {"under ice it never falls", Keys(".\nA\n_", {.floor = "", .cover = "N\nB\nN"}), {}, ".\nA[B]\n_"},
        {"from under grass it falls away", Keys(".\nA\n_", {.floor = "", .cover = "N\nNHTOP\nN"}), {}, ".\n_[NHTOP]\nA"},
        {"from under \"NWK\" too", Keys(".\nA\n_", {.floor = "", .cover = "N\nNWK\nN"}), {}, ".\n_[NWK]\nA"},
    });
}

TEST(FallPlanning, DiagonalSlides) {
    RunCases({
        {"with the way down free it falls straight", Keys(". .\nA NK\n_ _"), {}, ". .\n_ NK\nA _"},
        {"while a special fires it does not fall straight, but slides", Keys(". .\nA NK\n_ _"), SetBusy, ". .\n_ NK\n_ A"},
        {"a slide under a piece that cannot fall", Keys(". .\nA NK\nB _"), {}, ". .\n_ NK\nB A"},
        {"the left slide when the right is closed", Keys(". . .\nNK A NK\n_ B NK"), {}, ". . .\nNK _ NK\nA B NK"},
        // The column beside is open up to the top: it fills from above (its new pieces are scripted).
        {"no slide into a column open to the top",
         {.level = BoardHarness::KeysLevel("A _\nB _"), .drops = BoardHarness::Drops("N D\nN C")}, {}, "A D\nB C"},
        // A's slide would take two steps, to the cell below E; E falls there itself, so A waits and
        // then takes one step.
        {"a two-step slide whose second cell is fed from above is cancelled whole",
         Keys(". . .\nA NK NK\nB _ E\nC D _"), {}, ". . .\n_ NK NK\nB A _\nC D E"},
    });
}

TEST(FallPlanning, Portals) {
    // Column 0 sends from its middle cell (number 1); column 2 holds the two receiving ends of 1,
    // row 0 first.
    const auto portal = [](const std::string& pieces, const Prepare& prepare, const char* after, const char* name) {
        return Case{name,
                    Layers({.floor = "N N N\nX N W\nX N W", .portals = "N N N\nB#1 N A#1\nN N A#1", .pieces = pieces}),
                    prepare, after};
    };
    RunCases({
        portal(". . .\nA . _\n_ . _", {}, ". . .\n_ . _\n_ . A", "a piece on the sending end jumps to the first free end"),
        portal(". . .\nA . _\n_ . C", {}, ". . .\n_ . A\n_ . C", "the first end taken, it takes the next"),
        portal(". . .\nA . B\n_ . C", {}, ". . .\n_ . B\nA . C", "both ends taken: nothing is sent, it falls"),
        portal(". . .\nA . _\n_ . _", [](BoardHarness& b) { b.PieceAt(1, 0)->data.portalEnds = {{0, 2}}; },
               ". . .\nA . _\n_ . _", "a record never takes the same end twice, nor falls through the sending end"),
        {"a column whose first floored cell is a free receiving end gets no new piece",
         Layers({.floor = "X W\nX X", .portals = "N A#1\nN N", .pieces = "A _\nB C"}), {}, "A _\nB C"},
    });
}

TEST(FallPlanning, APortalPassLeavesTheSendingEndAndComesOutAtTheReceivingEnd) {
    BoardHarness board(Layers({.floor = "N N N\nX N W\nX N W", .portals = "N N N\nB#1 N A#1\nN N A#1",
                               .pieces = ". . .\nA . _\n_ . _"}));
    const int64_t piece = board.IdAt(1, 0);
    board.RunFor(0.45f);  // the first pass has sent it
    EXPECT_EQ(board.CellOf(piece), (engine::Vec2{0, 2}));
    EXPECT_TRUE(board.PieceAt(0, 2)->data.portalDropIng);
    EXPECT_EQ(board.PieceAt(0, 2)->data.portalEnds, (std::vector<engine::Vec2>{{0, 2}}));
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_FALSE(board.PieceAt(0, 2)->data.portalDropIng);
    EXPECT_EQ(board.PieceAt(0, 2)->data.objState(), ObjState::None);  // tested where it came out
}

TEST(FallPlanning, ALandingIsTestedForAMatch015sLaterAndAsksForAPassWhenItMakesNone) {
    BoardHarness board(Keys(".\nA\n_"));
    Obj* piece = board.PieceAt(1, 0);
    ASSERT_TRUE(board.game().RunUntil([&] { return piece->data.objState() == ObjState::Drop; }, 1));
    const double start = engine::Clock::Time();
    EXPECT_EQ(board.manager().guideWarnCalls, 0);
    // One cell: 0.2 s of fall, then 0.15 s to the test.
    ASSERT_TRUE(board.game().RunUntil([&] { return piece->data.objState() == ObjState::None; }, 1));
    EXPECT_NEAR(engine::Clock::Time() - start, 0.2, 0.02);
    EXPECT_EQ(board.DropRequests(), 1);  // the level's start
    board.RunFor(0.15f - 0.03f);
    EXPECT_EQ(board.DropRequests(), 1);
    EXPECT_TRUE(piece->dropEndWait.Running());
    board.RunFor(0.04f);
    // No match: the landing asks for a pass, and so does the removal pass the test always runs.
    EXPECT_EQ(board.DropRequests(), 3);
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.manager().guideWarnCalls, 5);  // two passes of the start, three after the landing
    EXPECT_EQ(board.manager().startWaitCalls, 1);
}

TEST(FallPlanning, AFishInRow2AndADropDownPieceAboveAPieceStayAsTheyLand) {
    const struct {
        const char* name;
        BoardHarness::Setup setup;
        const char* after;
        bool tested;
    } cases[] = {
        {"a plain candy is tested", Keys(".\nC\n_\nA\nB"), ".\n_\nC\nA\nB", true},
        {"a fish on a fish level", Keys(".\nH\n_\nA\nB", {.floor = "", .type = 4, .targets = R"([{"H": 3}])"}),
         ".\n_\nH\nA\nB", false},
        {"a drop-down piece above a piece", Keys(".\nNXN\n_\nA\nB"), ".\n_\nNXN\nA\nB", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(c.setup);
        ASSERT_EQ(board.LoadErrorText(), "");
        ASSERT_TRUE(board.RunUntilStill());
        EXPECT_EQ(board.Picture(), c.after);
        EXPECT_EQ(board.DropRequests(), c.tested ? 3 : 1);  // tested without a match: new passes
        EXPECT_EQ(board.manager().guideWarnCalls, c.tested ? 5 : 2);
    }
}

TEST(FallPlanning, APieceFallingFromAnEarlierPassIsPlannedAgainAndPlaysTheRestWhenItsPathEnds) {
    BoardHarness board(Keys(".\nA\n_\nNK\n_"));
    Obj* piece = board.PieceAt(3, 0);
    ASSERT_TRUE(board.game().RunUntil([&] { return piece->data.objState() == ObjState::Drop; }, 1));
    EXPECT_EQ(board.CellOf(piece->serial()), (engine::Vec2{2, 0}));
    // The block goes while the piece falls: a new pass plans the piece on.
    board.Empty(1, 0);
    board.game().RunFrames(1);
    game::DropManager::instance->StartDetectDrop(false);
    EXPECT_EQ(piece->dropPath.size(), 1u);  // waiting for the current path to end
    EXPECT_EQ(board.CellOf(piece->serial()), (engine::Vec2{0, 0}));
    ASSERT_TRUE(board.RunUntilStill());
    EXPECT_EQ(board.Picture(), ".\n_\n_\n_\nA");
}

} // namespace
