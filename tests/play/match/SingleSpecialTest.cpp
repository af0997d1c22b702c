// Single specials tapped and hit on fixed boards: the cells each clears in order, with the kind and the
// form of the id of every hit and the frame it lands on; what stays; the goal credit and the pet log;
// when the busy flag goes and the falls are asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Specials.h"
#include "data/Ulti.h"
#include "play/match/MatchTestCells.h"
#include "play/match/RemoveManager.h"
#include "play/board/DatavelmoraManager.h"
#include "play/flow/GameManager.h"
#include "play/match/AllSkillvelmoraType.h"
#include "play/match/SkillManager.h"
#include "meta/DogrenwuManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Clock.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using game::ObjState;
using matchtest::Cell;
using matchtest::Frames;
using matchtest::TimedHits;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

BoardHarness::Sketch Level() { return {.floor = "", .type = 9, .targets = R"([{"A": 20}])"}; }

// One tap on a special: the hits with their frames, the board when still, the credit and pet logs, and
// the frame on which the busy flag went (and the falls were asked for).
struct Tapped {
    const char* name;
    std::string board;
    int row, col;
    List hits;
    std::string after;
    List credits, pets;
    int end;
};

void Play(const Tapped& c) {
    SCOPED_TRACE(c.name);
    BoardHarness board({.level = matchtest::Fixed(c.board, Level()), .rows = {matchtest::kWall}});
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Tap(c.row, c.col));
    const double t0 = board.ActionTime();
    EXPECT_TRUE(board.manager().skillPlayIng);
    const int end = matchtest::FrameWhen(board, t0, [&] { return !board.manager().skillPlayIng; });
    EXPECT_EQ(end, c.end);
    EXPECT_EQ(board.DropRequests(), 1);  // the end asks for falls
    ASSERT_TRUE(board.RunUntilStill(5));
    EXPECT_EQ(TimedHits(board, t0), c.hits);
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed(c.after));
    EXPECT_EQ(board.Credits(), c.credits);
    EXPECT_EQ(board.Pets(), c.pets);
}

// A line of n listed cells: 0.05 s, one cell per 0.03 s, 0.5 s, then the end of that frame.
int LineEnd(int n) { return Frames(0.05) + n * Frames(0.03) + Frames(0.5); }

TEST(SingleSpecial, ARowOrColumnSpecialClearsOutwardFromItsOwnCellOneCellEvery003s) {
    const std::string H = "ms-rr-H_SKILL", V = "ms-rr-V_SKILL";
    const auto hit = [](const std::string& cell, const std::string& kind, const std::string& id, const std::string& from,
                        int frame) { return "hit " + cell + " " + kind + " " + id + " from " + from + " @" + std::to_string(frame); };
    // Own cell first (emptied by the special's removal at 0.05 s: nothing there to hit), then 0.03 s per
    // listed cell; a wall, a hole and an empty cell are not listed and cost no time.
    const Tapped cases[] = {
        {"a row special in column 0 runs right, past a wall, a hole and an empty cell",
         "A*H B C NK D . _\nC D E A B C D", 1, 0,
         {"hit 1,0 None 0 @0", "removed 1,0 H_SKILL " + H + " @3", hit("1,1", "H_SKILL", H, "1,0", 7),
          hit("1,2", "H_SKILL", H, "1,0", 9), hit("1,4", "H_SKILL", H, "1,0", 11)},
         "_ _ _ NK _ . _\nC D E A B C D", {"9 A A 0"}, {"A", "B", "C", "D"}, LineEnd(4)},
        {"a row special mid-board alternates, left before right", "A B C D*H E A B", 0, 3,
         {"hit 0,3 None 0 @0", "removed 0,3 H_SKILL " + H + " @3", hit("0,2", "H_SKILL", H, "0,3", 7),
          hit("0,4", "H_SKILL", H, "0,3", 9), hit("0,1", "H_SKILL", H, "0,3", 11), hit("0,5", "H_SKILL", H, "0,3", 13),
          hit("0,0", "H_SKILL", H, "0,3", 15), hit("0,6", "H_SKILL", H, "0,3", 17)},
         "_ _ _ _ _ _ _", {"9 A A 0", "9 A A 0"}, {"D", "C", "E", "B", "A", "A", "B"}, LineEnd(7)},
        {"a column special in row 0 runs up; its hits are of the row kind", "A\nB\nC\nD*V", 0, 0,
         {"hit 0,0 None 0 @0", "removed 0,0 H_SKILL " + V + " @3", hit("1,0", "H_SKILL", V, "0,0", 7),
          hit("2,0", "H_SKILL", V, "0,0", 9), hit("3,0", "H_SKILL", V, "0,0", 11)},
         "_\n_\n_\n_", {"9 A A 0"}, {"D", "C", "B", "A"}, LineEnd(4)},
    };
    for (const Tapped& c : cases) Play(c);
}

TEST(SingleSpecial, AWrappedSpecialGoesAtOnceAndItsSquareIsHitInOneStep02sLater) {
    const auto square = [](const std::vector<std::string>& cells, const std::string& from) {
        List out;
        for (const std::string& cell : cells) out.push_back("hit " + cell + " T_SKILL LTms-rr from " + from + " @12");
        return out;
    };
    List mid = {"hit 2,2 None 0 @0", "removed 2,2 T_SKILL LTms-rr @0"};
    for (const std::string& h :
         square({"1,3", "1,2", "1,1", "3,3", "3,2", "3,1", "2,3", "2,1", "0,4", "1,4", "2,4", "3,4", "4,4", "0,3", "4,3",
                 "0,2", "4,2", "0,1", "4,1", "0,0", "1,0", "2,0", "3,0", "4,0"},
                "2,2"))
        mid.push_back(h);
    List corner = {"hit 3,0 None 0 @0", "removed 3,0 T_SKILL LTms-rr @0"};
    for (const std::string& h : square({"2,1", "2,0", "3,1", "1,2", "2,2", "3,2", "1,1", "1,0"}, "3,0")) corner.push_back(h);
    const int end = Frames(0.2) + Frames(0.5);
    const Tapped cases[] = {
        {"mid-board: 24 cells under one id", "A B C D E\nC D E A B\nE A B*L C D\nB C D E A\nD E A B C", 2, 2, mid,
         "_ _ _ _ _\n_ _ _ _ _\n_ _ _ _ _\n_ _ _ _ _\n_ _ _ _ _", List(5, "9 A A 0"),
         {"B", "E", "D", "C", "A", "E", "D", "C", "A", "C", "A", "D", "B", "E", "B", "D", "A", "C", "E", "B", "D", "B",
          "E", "C", "A"},
         end},
        {"in a corner: its 3x3 block, 8 cells (then the E beside it slides down into the block)", "B*L C D E\nA E B C\nC D A B\nD A C E", 3, 0, corner,
         "_ _ _ _\n_ _ _ C\n_ _ E B\nD A C E", List(2, "9 A A 0"), {"B", "E", "A", "C", "A", "B", "D", "D", "C"}, end},
    };
    for (const Tapped& c : cases) Play(c);
}

} // namespace

namespace {

// A board of 5 x 7 with a wrapped special in the middle and, beside it, a row special made long ago; its
// row goes on beyond the wrapped special's square over holes, so that nothing falls.
const std::string kWrappedAndRow = "A B C D E . .\nC D E A B . .\nE A B*L C*H D E A\nB C D E A . .\nD E A B C . .";

TEST(SingleSpecial, ASpecialInABlastFiresInTheSameStepAndTheFirstRoutineToEndClearsTheBusyFlag) {
    BoardHarness board(matchtest::Fixed(kWrappedAndRow, Level()));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Tap(2, 2));
    const double t0 = board.ActionTime();
    board.RunFor(0.21f);
    const List hits = TimedHits(board, t0);
    // The row special is the 7th cell of the square; it fires there, and the square's later cells are
    // hit in the same frame.
    ASSERT_GT(hits.size(), 10u);
    EXPECT_EQ(hits[8], "hit 2,3 T_SKILL LTms-rr from 2,2 @12");
    EXPECT_EQ(hits[9], "hit 2,1 T_SKILL LTms-rr from 2,2 @12");
    EXPECT_EQ(hits.back(), "hit 4,0 T_SKILL LTms-rr from 2,2 @12");
    const int rowEnd = matchtest::FrameWhen(board, t0, [&] { return !board.skills().RoutinesRunning(); });
    // Its row, listed when it fired: its own cell, then those the square had not emptied yet, beyond the
    // square only 2,5 and 2,6 are left to hit.
    EXPECT_EQ(TimedHits(board, t0, 26), (List{"removed 2,3 H_SKILL ms-rr-H_SKILL @15",
                                              "hit 2,5 H_SKILL ms-rr-H_SKILL from 2,3 @23",
                                              "hit 2,6 H_SKILL ms-rr-H_SKILL from 2,3 @27"}));
    EXPECT_EQ(rowEnd, Frames(0.2) + Frames(0.05) + 6 * Frames(0.03) + Frames(0.5));
    EXPECT_EQ(board.DropRequests(), 2);  // one per routine's end
    ASSERT_TRUE(board.RunUntilStill(5));
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed("_ _ _ _ _ . .\n_ _ _ _ _ . .\n_ _ _ _ _ _ _\n_ _ _ _ _ . .\n_ _ _ _ _ . ."));
}

TEST(SingleSpecial, TheBusyFlagGoesWithTheFirstRoutineToEndWhileOthersStillRun) {
    BoardHarness board(matchtest::Fixed(kWrappedAndRow, Level()));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Tap(2, 2));
    const double t0 = board.ActionTime();
    const int flag = matchtest::FrameWhen(board, t0, [&] { return !board.manager().skillPlayIng; });
    EXPECT_EQ(flag, Frames(0.2) + Frames(0.5));  // the square's end
    EXPECT_TRUE(board.skills().RoutinesRunning());  // the row still runs
    EXPECT_EQ(board.DropRequests(), 1);
    EXPECT_FALSE(board.Still());
}

// What stands in the wrapped special's square (its bottom row, so that nothing falls onto it) when the
// square lands there.
TEST(SingleSpecial, OnlyAnUncoveredSpecialOlderThan800msFiresWhenHit) {
    const struct {
        const char* name;
        std::function<void(BoardHarness&)> setUp;
        bool fires;
        std::string stays;  // what the cell holds when the board is still
    } cases[] = {
        {"made long ago: it fires", nullptr, true, "_"},
        {"made 0.5 s ago: it goes back to None and stays",
         [](BoardHarness& b) { b.PieceAt(0, 3)->SkillTime = engine::Clock::GameMs() - 500; }, false, "C*H"},
        {"under a cover: the cover takes the hit", [](BoardHarness&) {}, false, "C*H"},
        {"a mailbox carrying a kind never fires", [](BoardHarness& b) { b.PutPiece(0, 3, "NE").data.skillType = game::SkilltarvinType::H_SKILL; },
         false, "NE*H"},
        {"a hat carrying a kind never fires",
         [](BoardHarness& b) { b.PutPiece(0, 3, "NMAOZI").data.skillType = game::SkilltarvinType::H_SKILL; }, false, "NMAOZI*H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness::Sketch level = Level();
        if (std::string(c.name).find("cover") != std::string::npos) level.cover = "N N N N N\nN N N N N\nN N N N N\nN N N N N\nN N N N N\nN N N B N";  // roof first
        BoardHarness board({.level = matchtest::Fixed(matchtest::OpenBoard(5, 5), level),
                            .rows = {piecetest::PieceRow("NE", 30), piecetest::PieceRow("NMAOZI", 31)}});
        ASSERT_TRUE(board.Settle());
        board.PutPiece(2, 2, "B", 3);
        board.PutPiece(0, 3, "C", 1);
        if (c.setUp) c.setUp(board);
        ASSERT_TRUE(board.Tap(2, 2));
        ASSERT_TRUE(board.RunUntilStill(5));
        const List log = board.HitLog();
        const bool fired = std::find(log.begin(), log.end(), "removed 0,3 H_SKILL ms-rr-H_SKILL") != log.end();
        EXPECT_EQ(fired, c.fires);
        EXPECT_EQ(Cell(board, 0, 3), c.stays);
        EXPECT_FALSE(board.manager().skillPlayIng);
    }
}

// A special younger than 800 ms that is tapped, or swapped without a line, only goes back to None;
// the move is spent all the same.
TEST(SingleSpecial, AFreshSpecialTappedOrSwappedAloneOnlyGoesBackToNoneAndTheMoveIsSpent) {
    for (const bool swap : {false, true}) {
        SCOPED_TRACE(swap ? "swapped with a candy, no line" : "tapped");
        BoardHarness board(matchtest::Fixed("A*H B C", Level()));
        ASSERT_TRUE(board.Settle());
        Obj& special = *board.PieceAt(0, 0);
        special.SkillTime = engine::Clock::GameMs() - 500;  // 650 ms old when the swap fires it
        if (swap) ASSERT_TRUE(board.Swap(0, 0, 0, 1));
        else ASSERT_TRUE(board.Tap(0, 0));
        EXPECT_EQ(board.manager().skillPlayIng, false);
        ASSERT_TRUE(board.RunUntilStill(3));
        EXPECT_EQ(board.HitLog(), List{swap ? "hit 0,1 None 0" : "hit 0,0 None 0"});
        EXPECT_EQ(special.data.objState(), ObjState::None);
        EXPECT_EQ(board.Picture(), BoardHarness::Roofed(swap ? "B A*H C" : "A*H B C"));
        EXPECT_EQ(game::DatavelmoraManager::moveStep(), 19);
        EXPECT_EQ(board.DropRequests(), 0);
    }
}

// Hit twice before its routine removes it (0.05 s), a special fires twice; it is removed, credited and
// counted once, and each of its cells is emptied once.
TEST(SingleSpecial, ASpecialHitTwiceInItsFirst005sFiresTwiceButGoesOnce) {
    BoardHarness board(matchtest::Fixed("B A*H C D", Level()));
    ASSERT_TRUE(board.Settle());
    game::SkillManager& skills = board.skills();
    skills.Skill_ClickPoint(board.PieceAt(0, 1));
    board.RunFor(0.02f);
    skills.Skill_ClickPoint(board.PieceAt(0, 1));
    ASSERT_TRUE(board.RunUntilStill(5));
    const List log = board.HitLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "hit 0,1 None 0"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "removed 0,1 H_SKILL ms-rr-H_SKILL"), 1);
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed("_ _ _ _"));
    EXPECT_EQ(board.Credits(), List{"9 A A 0"});
    EXPECT_EQ(board.Pets(), (List{"A", "B", "C", "D"}));
    EXPECT_EQ(board.DropRequests(), 2);  // each routine ends by itself
    EXPECT_EQ(game::DogrenwuManager::instance->skills, 2);  // the pet tasks count both firings
}

// A curved flight's control point lies beside the middle of the flight: to its left for true, to its
// right for false, by half the distance over r.
TEST(SingleSpecial, TheCurveOfAFlightBendsToTheSideAsked) {
    const engine::Vec3 left = game::SkillManager::GetCenterPost({0, 0, 5}, {2, 0, 5}, 2, true);
    const engine::Vec3 right = game::SkillManager::GetCenterPost({0, 0, 5}, {2, 0, 5}, 4, false);
    EXPECT_EQ(left, (engine::Vec3{1, 0.5f, 0}));
    EXPECT_EQ(right, (engine::Vec3{1, -0.25f, 0}));
}

// A row crossing both top cells of a 2x2 block hits it twice with one id, so that the block counts the
// activation once: the special's own id, or one "HV" id when it has none.
TEST(SingleSpecial, BothCellsOfATwoCellBlockInTheRowAreHitUnderOneId) {
    for (const bool ownId : {true, false}) {
        SCOPED_TRACE(ownId ? "the special's own id" : "an HV id");
        BoardHarness board({.level = matchtest::Fixed("A*H B NTM#1#@#@# NTM#2#@#@# C\nD E NTM#3#@#@# NTM#4#@#@# D", Level()),
                            .rows = {matchtest::kBlock}});
        ASSERT_TRUE(board.Settle());
        Obj& special = *board.PieceAt(1, 0);
        if (!ownId) special.data.skillid = "";
        const std::string id = special.data.skillid;
        ASSERT_TRUE(board.Tap(1, 0));
        ASSERT_TRUE(board.RunUntilStill(5));
        std::vector<std::string> ids;
        for (const BoardHarness::Hit& h : board.Hits())
            if (h.how == "hit" && h.row == 1 && (h.col == 2 || h.col == 3)) ids.push_back(h.id);
        ASSERT_EQ(ids.size(), 2u);
        EXPECT_EQ(ids[0], ids[1]);
        EXPECT_EQ(ownId ? ids[0] : BoardHarness::IdForm(ids[0]), ownId ? id : "HVms-rr");
        EXPECT_EQ(board.LayersLeft(1, 2), 2);  // the piggy bank counts the activation once
    }
}

// A row special's routine removes it 0.05 s after it fired, unless it has left meanwhile: taken off the
// board by something else (a double bomb's ring removes specials directly), or its object handed out
// again as another piece. It is removed, credited and counted once, and the other piece stays.
TEST(SingleSpecial, ASpecialThatLeftBeforeItsRoutineRemovesItIsNotRemovedAgain) {
    for (const bool setUpAnew : {false, true}) {
        SCOPED_TRACE(setUpAnew ? "its object set up again as another piece" : "taken by a ring");
        BoardHarness board(matchtest::Fixed("E D\nC A*H", Level()));
        ASSERT_TRUE(board.Settle());
        Obj& special = *board.PieceAt(0, 1);
        ASSERT_TRUE(board.Tap(0, 1));
        special.data.objState(ObjState::ReMoveIng);
        board.removal().Remove(&special, false, game::SkilltarvinType::CC_SKILL, true, "CC1-10", -1, -1, 0);
        EXPECT_EQ(board.PieceAt(0, 1), nullptr);
        if (setUpAnew) {
            // What the pool does with a returned object: the same object, a new piece on another cell.
            board.Empty(1, 1);
            special.gameObject().SetActive(true);
            special.Init(1, 1, "B", -1, "");
            special.data.buildNotDrop = false;
            board.objArray().at(1, 1) = &special;
        }
        ASSERT_TRUE(board.RunUntilStill(5));
        const List log = board.HitLog();
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("removed", 0) == 0; }), 0);
        EXPECT_EQ(board.Picture(), BoardHarness::Roofed(setUpAnew ? "_ _\nE B" : "_ _\nE D"));  // fallen
        EXPECT_EQ(board.Credits(), List{"9 A A 0"});
        EXPECT_EQ(board.Pets(), (List{"A", "C"}));
    }
}

// Until the plane flights exist, a fired plane only goes (kind X_SKILL, id "0") and its activity ends.
// What a plane will carry to its landing cell: a 5x5 blast in one step 0.2 s later (the landing cell
// hit like the others when it is listed) and a line one cell per 0.03 s, both without a source piece,
// so that the specials they reach fire.
TEST(SingleSpecial, TheCarriedBlastAndLineHitWithoutASource) {
    using game::AllSkillvelmoraType;
    {
        SCOPED_TRACE("the carried 5x5 blast");
        BoardHarness board(matchtest::Fixed("A B C\nC D*H E\nE A B", Level()));
        ASSERT_TRUE(board.Settle());
        game::SkillManager& skills = board.skills();
        std::vector<engine::Vec2> cells = game::Ulti::GetObjGround_L_Skill_Pos(1, 1);
        cells.push_back({1, 1});  // the landing cell, listed last
        const double t0 = engine::Clock::Time();
        skills.StartRoutine(skills.FlaySkillRemoveIE_LT(game::DatavelmoraManager::GetPositionByRowCol(1, 1), {1, 1}, cells,
                                                        AllSkillvelmoraType::L_SKILL));
        board.game().RunFrames(Frames(0.2) + Frames(0.05) + 1);
        const List hits = TimedHits(board, t0);
        ASSERT_EQ(hits.size(), 10u);  // eight around, the landing cell, and the row special's own removal
        EXPECT_EQ(hits[0], "hit 0,2 T_SKILL LTms-rr @12");
        EXPECT_EQ(hits[8], "hit 1,1 T_SKILL LTms-rr @12");
        EXPECT_EQ(hits[9], "removed 1,1 H_SKILL ms-rr-H_SKILL @15");
    }
    {
        SCOPED_TRACE("the carried row clear");
        BoardHarness board(matchtest::Fixed("A B C D E", Level()));
        ASSERT_TRUE(board.Settle());
        game::SkillManager& skills = board.skills();
        const double t0 = engine::Clock::Time();
        skills.StartRoutine(skills.SkillRemoveIE_HVFly(game::DatavelmoraManager::GetPositionByRowCol(0, 2), {0, 2},
                                                       game::Ulti::GetObjLittleH_Skill_Pos(0, 2), AllSkillvelmoraType::H_SKILL));
        const int end = matchtest::FrameWhen(board, t0, [&] { return board.DropRequests() > 0; });
        EXPECT_EQ(TimedHits(board, t0), (List{"hit 0,2 H_SKILL FHVms-rr @5", "hit 0,1 H_SKILL FHVms-rr @7", "hit 0,3 H_SKILL FHVms-rr @9",
                                              "hit 0,0 H_SKILL FHVms-rr @11", "hit 0,4 H_SKILL FHVms-rr @13"}));
        EXPECT_EQ(end, 13 + Frames(0.2));
    }
}

} // namespace
