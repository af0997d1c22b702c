// Planes on fixed boards: the target a plane chooses by the level's goals and its reservation, the
// take-off with its neighbour blast, the flight's timeline and landing, groups of planes, and the
// plane pairs with their carriers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Specials.h"
#include "data/Ulti.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_YS.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "support/BoardHarness.h"

namespace {

using game::Ulti;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

BoardHarness::Sketch Goals(const std::string& targets = R"([{"A": 10}])", int type = 9) {
    return {.floor = "", .type = type, .targets = targets};
}

std::string CellText(engine::Vec2 c) { return std::to_string(int(c.x)) + "," + std::to_string(int(c.y)); }

// A piece row with its own clear order (the seventh cell).
std::pair<std::string, std::string> Ranked(const std::string& key, const std::string& order) {
    return {"DataGameObj", key + "|21|" + key + "||||" + order + "|1|1|1|1|1|1|0|1|||"};
}

// ---- target choice

TEST(PlaneTarget, TheMostUrgentCellIsChosenAndReservedOnBoardsAsATable) {
    struct Case {
        const char* name;
        std::string board, cover = "", under = "", targets = R"([{"A": 10}])";
        std::vector<std::pair<std::string, std::string>> rows = {};
        std::string first;   // the first choice
        std::string second;  // the second choice ("" any other cell)
    };
    const Case cases[] = {
        {"a goal piece ranks one above the plain candies", "B C D\nD A B", "", "", R"([{"A": 10}])", {}, "0,1", ""},
        {"a key listed twice lowers the rank by two", "B NQ D\nD A B", "", "", R"([{"A": 5}, {"A": 5}])",
         {Ranked("NQ", "999")}, "0,1", "1,1"},
        {"a cover counts alone, by its own clear order", "B C D\nD A B", "N N N\nN N NHTOP", "", R"([{"A": 10}])", {},
         "0,2", "0,1"},
        {"a lock part is no candidate, a lock cover NSUOXA is", "B C D\nD E B", "N N NSUOXA\nN NSUOA1 N", "",
         R"([{"A": 10}])", {}, "1,2", ""},
        {"a tile ranks the cell under it as well", "B C D\nD E B", "", "N N N\nNDD1 N N", R"([{"A": 10}])", {}, "0,0", ""},
        {"a negative rank comes first", "B NQ D\nD E NR", "", "", R"([{"A": 10}])", {Ranked("NQ", "-5"), Ranked("NR", "5")},
         "1,1", "0,2"},
        {"a clear order that is no number ranks 0", "B NQ D\nD E NR", "", "", R"([{"A": 10}])", {Ranked("NQ", "x"), Ranked("NR", "5")},
         "1,1", "0,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness::Sketch level = Goals(c.targets);
        level.cover = c.cover.empty() ? "" : "N N N\n" + c.cover;
        level.underTile = c.under.empty() ? "" : "N N N\n" + c.under;
        std::vector<std::pair<std::string, std::string>> rows = c.rows;
        BoardHarness board({.level = matchtest::Fixed(c.board, level), .rows = rows});
        ASSERT_TRUE(board.Settle());
        SCOPED_TRACE(board.Picture());
        const engine::Vec2 first = Ulti::GetObjGround_X_Skill();
        EXPECT_EQ(CellText(first), c.first);
        EXPECT_TRUE(board.Reserved(int(first.x), int(first.y)));
        const engine::Vec2 second = Ulti::GetObjGround_X_Skill();
        EXPECT_NE(CellText(second), c.first);  // a reserved cell is never chosen again
        if (!c.second.empty()) EXPECT_EQ(CellText(second), c.second);
    }
}

TEST(PlaneTarget, ABoardOfOnlySpecialsAndReservedCellsHasNoTarget) {
    BoardHarness board(matchtest::Fixed("A*H B*V\nC*L D", Goals()));
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(CellText(Ulti::GetObjGround_X_Skill()), "0,1");
    EXPECT_EQ(CellText(Ulti::GetObjGround_X_Skill()), "-1,-1");
    int reserved = 0;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) reserved += board.Reserved(r, c);
    EXPECT_EQ(reserved, 1);  // the failed choice reserved nothing
}

TEST(PlaneTarget, TheSmallestRankIsTakenAnd10000OnlyAlone) {
    const std::vector<engine::Vec2> a{{1, 1}}, b{{2, 2}}, c{{3, 3}};
    const auto pick = [](const Ulti::PlaneRanks& ranks) {
        const auto* list = Ulti::GetMinList(ranks);
        return list ? CellText(list->front()) : std::string("none");
    };
    EXPECT_EQ(pick({{10000, a}, {20000, b}}), "1,1");
    EXPECT_EQ(pick({{10000, a}, {5, c}}), "3,3");
    EXPECT_EQ(pick({{-3, b}, {5, c}}), "2,2");
    EXPECT_EQ(pick({{10001, b}}), "none");
    EXPECT_EQ(pick({}), "none");
}

// ---- flights

// The plane's events with their frames from t0.
List Timed(const BoardHarness& board, double t0) {
    List out;
    const List log = board.PlaneLog();
    size_t i = 0;
    for (const BoardHarness::PlaneEvent& e : board.Planes()) {
        if (e.what == "launch") continue;
        out.push_back(log[i++] + " @" + std::to_string(int(std::lround((e.time - t0) * 60))));
    }
    return out;
}

TEST(PlaneFlight, ATappedPlaneBlastsItsNeighboursAt02sAndLandsOnTheGoal) {
    // The plane at 1,1; the only goal piece "A" at 3,3.
    BoardHarness board(matchtest::Fixed("B C D E A\nC D E B C\nD E*X B C D\nE B C D E", Goals()));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Tap(1, 1));
    const double t0 = board.ActionTime();
    EXPECT_TRUE(board.skills().skillXFlying);
    EXPECT_EQ(board.skills().PlanesInAir(), 1);
    const int played = matchtest::FrameWhen(board, t0, [&] { return !board.manager().skillPlayIng; });
    EXPECT_LE(played, 3);  // about 0.035 s after the take-off
    const int landed = matchtest::FrameWhen(board, t0, [&] { return !board.skills().skillXFlying; });
    ASSERT_TRUE(board.RunUntilStill());
    const List log = Timed(board, t0);
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[0], "target 3,4 @0");  // chosen in the frame of the launch
    // The four neighbours (left, right, above, below), each under its own millisecond id.
    const int blast = matchtest::Frames(0.2);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(log[size_t(i)].substr(log[size_t(i)].find(" ms") + 1), "ms @" + std::to_string(blast));
    EXPECT_EQ(log[5].substr(0, 8), "land 3,4");
    EXPECT_EQ(log[6].substr(0, 10), "hit 3,4 0 ");
    // Grows 0.1 s, flies d x 0.045 + 0.5 s (d: 2 rows and 3 columns of 0.76), two pulses of a frame.
    const double d = 0.76 * std::sqrt(2.0 * 2 + 3 * 3);
    EXPECT_NEAR(landed, std::lround((0.1 + d * 0.045 + 0.5) * 60) + 2, 2);
    EXPECT_EQ(board.skills().PlanesInAir(), 0);
    EXPECT_EQ(matchtest::Cell(board, 3, 4).substr(0, 1), "_");
}

TEST(PlaneFlight, TheLandingCellStaysReservedFor3s) {
    BoardHarness board(matchtest::Fixed("B C D E A\nC D E B C\nD E*X B C D\nE B C D E", Goals()));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Tap(1, 1));
    const double t0 = board.ActionTime();
    matchtest::FrameWhen(board, t0, [&] { return !board.skills().skillXFlying; });
    EXPECT_TRUE(board.Reserved(3, 4));
    board.RunFor(2.9f);
    EXPECT_TRUE(board.Reserved(3, 4));
    board.RunFor(0.15f);
    EXPECT_FALSE(board.Reserved(3, 4));
}

TEST(PlaneFlight, WithoutATargetThePlaneGoesAtOnceAndItsNeighboursAreStillHit) {
    // Every other piece is a special: no candidate.
    BoardHarness board(matchtest::Fixed("A*H B*X C*V", Goals()));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Tap(0, 1));
    const double t0 = board.ActionTime();
    EXPECT_EQ(board.skills().PlanesInAir(), 0);
    EXPECT_FALSE(board.skills().skillXFlying);
    ASSERT_TRUE(board.RunUntilStill());
    const List log = Timed(board, t0);
    ASSERT_GE(log.size(), 1u);
    EXPECT_EQ(log[0], "target -1,-1 @0");
    EXPECT_TRUE(std::any_of(board.Hits().begin(), board.Hits().end(), [](const BoardHarness::Hit& h) { return h.col == 0; }));
}

TEST(PlaneFlight, FiveConnectedPlanesChooseAtTakeOffSixChooseAfterTheLastLaunch) {
    for (const int n : {5, 6}) {
        SCOPED_TRACE(n);
        std::string row;
        for (int i = 0; i < n; ++i) row += std::string(i ? " " : "") + "B*X";
        const std::string top = n == 5 ? "C D E C D E A" : "C D E C D E A A";
        BoardHarness board(matchtest::Fixed(top + "\n" + row + " D E", Goals()));
        ASSERT_TRUE(board.Settle());
        ASSERT_TRUE(board.Tap(0, 0));
        const double t0 = board.ActionTime();
        ASSERT_TRUE(board.RunUntilStill(15));
        std::vector<int> at;
        std::vector<std::string> cells;
        for (const BoardHarness::PlaneEvent& e : board.Planes())
            if (e.what == "target") {
                at.push_back(int(std::lround((e.time - t0) * 60)));
                cells.push_back(std::to_string(int(e.x)) + "," + std::to_string(int(e.y)));
            }
        ASSERT_GE(at.size(), size_t(n));
        std::vector<std::string> sorted(cells.begin(), cells.begin() + n);
        std::erase(sorted, "-1,-1");  // a plane that found nothing left
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());  // each a different cell
        if (n == 5) {
            EXPECT_EQ(at[0], 0);
            EXPECT_LT(at[4], matchtest::Frames(0.2));
        } else {
            // The sixth launch at about 0.125 s; 300 ms after it, tested every 0.1 s.
            for (int i = 0; i < n; ++i) EXPECT_GE(at[size_t(i)], matchtest::Frames(0.4)) << i;
        }
    }
}

// ---- plane pairs

TEST(PlanePair, APlaneWithARowSpecialSendsOneCarrierThatClearsARow) {
    BoardHarness board(matchtest::Fixed("B C D E\nC D E B\nD A*X B*H C", Goals()));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Swap(0, 1, 0, 2));
    ASSERT_TRUE(board.RunUntilStill(10));
    int launches = 0, lands = 0;
    for (const BoardHarness::PlaneEvent& e : board.Planes()) {
        launches += e.what == "launch";
        lands += e.what == "land";
        if (e.what == "land") EXPECT_EQ(e.kind, game::SkilltarvinType::H_SKILL);
    }
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(lands, 1);
    EXPECT_FALSE(board.skills().skillXFlying);
    // The blast takes the neighbours of the moved plane's new cell (0,2), not those of its partner's.
    std::vector<std::string> blasted;
    for (const BoardHarness::Hit& h : board.Hits())
        if (h.how == "hit" && !h.id.empty() && h.id != "0" && std::all_of(h.id.begin(), h.id.end(), ::isdigit))
            blasted.push_back(std::to_string(h.row) + "," + std::to_string(h.col));
    std::sort(blasted.begin(), blasted.end());
    EXPECT_EQ(blasted, (List{"0,3", "1,2"}));
}

TEST(PlanePair, TwoPlanesSendThreePlanesToThreeCells) {
    BoardHarness board(matchtest::Fixed("B C D E\nC D E B\nD A*X B*X C", Goals()));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Swap(0, 1, 0, 2));
    ASSERT_TRUE(board.RunUntilStill(10));
    std::vector<std::string> targets;
    for (const BoardHarness::PlaneEvent& e : board.Planes())
        if (e.what == "target" && targets.size() < 3) targets.push_back(std::to_string(int(e.x)) + "," + std::to_string(int(e.y)));
    ASSERT_EQ(targets.size(), 3u);
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(std::unique(targets.begin(), targets.end()), targets.end());
}

TEST(PlanePair, AWrappedCarrierBelowType9LandsAtCell00EvenWithoutFloorThere) {
    BoardHarness board(matchtest::Fixed(". C D E\nC D E B\nD A*X B*L C", Goals(R"([{"A": 10}])", 1)));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Swap(0, 1, 0, 2));
    ASSERT_TRUE(board.RunUntilStill(10));
    bool landed = false;
    for (const BoardHarness::PlaneEvent& e : board.Planes())
        if (e.what == "land") landed = int(e.x) == 0 && int(e.y) == 0;
    EXPECT_TRUE(landed);
    EXPECT_FALSE(board.skills().skillXFlying);
}

} // namespace

namespace {

// A plain plane object sent straight to a cell on its n-th flight (0 the first).
void SendPlane(BoardHarness& board, int row, int col, int flycount) {
    game::FlyGenervelmoraation& fly = *game::FlyGenervelmoraation::instance;
    engine::GameObject* plane = fly.flyfeijiTemplate->Instantiate(fly.flyParent.TryGet());
    plane->transform().SetLocalPosition({0, 0, -21});
    board.skills().skillXFlying = true;
    board.skills().FJFlyx(plane, {float(row), float(col)}, game::SkilltarvinType::X_SKILL, flycount, false);
}

TEST(PlaneFlight, TheLandingHitsOrFliesOnByTheCellAndTheFlightAsATable) {
    struct Case {
        const char* name;
        std::string cell, cover = "N", tile = "N";
        int flycount;
        bool fliesOn;
    };
    const Case cases[] = {
        {"a goal piece is hit", "A", "N", "N", 0, false},
        {"a piece of no goal: the plane flies on", "B", "N", "N", 0, true},
        {"... on its second flight too", "B", "N", "N", 1, true},
        {"... but not on its third", "B", "N", "N", 2, false},
        {"a piece of no goal under grass is hit", "B", "NHTOP", "N", 0, false},
        {"a piece of no goal on a tile is hit", "B", "N", "NDD1", 0, false},
        {"a drop-down item: flies on up to the third flight", "NXN", "N", "N", 2, true},
        {"a drop-down item on the fourth flight is hit", "NXN", "N", "N", 3, false},
        {"a key with DJ is hit", "NDJ", "N", "N", 0, false},
        {"an empty cell: flies on", "_", "N", "N", 2, true},
        {"an empty cell on the fourth flight: nothing", "_", "N", "N", 3, false},
        {"an empty cell with a tile: the tile is hit", "_", "N", "NDD1", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness::Sketch level = Goals();
        // The cell in the top row under the roof, so that nothing falls into it.
        level.cover = "N N N N\nN " + c.cover + " N N\nN N N N";
        level.underTile = "N N N N\nN " + c.tile + " N N\nN N N N";
        BoardHarness board({.level = matchtest::Fixed("E " + c.cell + " B C\nC D A E", level),
                            .rows = {Ranked("NDJ", "5")}});
        ASSERT_TRUE(board.Settle());
        SendPlane(board, 1, 1, c.flycount);
        ASSERT_TRUE(board.RunUntilStill(10));
        const List log = board.PlaneLog();
        ASSERT_GE(log.size(), 1u);
        EXPECT_EQ(log[0], "land 1,1");
        const bool flewOn = log.size() > 1 && log[1].rfind("target", 0) == 0;
        EXPECT_EQ(flewOn, c.fliesOn) << ::testing::PrintToString(log);
        EXPECT_FALSE(board.skills().skillXFlying);  // every end clears the flag
        EXPECT_EQ(board.skills().PlanesInAir(), 0);
    }
}

TEST(PlaneFlight, ALandingOnAPlaneFiresIt) {
    BoardHarness board(matchtest::Fixed("C D A E\nE B*X B C", Goals()));
    ASSERT_TRUE(board.Settle());
    SendPlane(board, 0, 1, 3);
    ASSERT_TRUE(board.RunUntilStill(10));
    int launches = 0;
    for (const BoardHarness::PlaneEvent& e : board.Planes()) launches += e.what == "launch";
    EXPECT_EQ(launches, 1);  // the landing fired the plane there, which took off in turn
    EXPECT_EQ(matchtest::Cell(board, 0, 1).substr(0, 1) == "B" && matchtest::Cell(board, 0, 1).find("*X") != std::string::npos,
              false);
}

} // namespace

namespace {

// The take-off blast lists its neighbours 0.2 s before it hits them: a plane of the same group that
// has flown since is not hit (and fired) again at its empty cell.
TEST(PlaneFlight, TheBlastPassesOverAGroupPlaneThatHasFlown) {
    BoardHarness board(matchtest::Fixed("C D E A B\nE A*X B*X C D", Goals()));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Tap(0, 1));
    ASSERT_TRUE(board.RunUntilStill(10));
    int launches = 0;
    for (const BoardHarness::PlaneEvent& e : board.Planes()) launches += e.what == "launch";
    EXPECT_EQ(launches, 2);
    for (const BoardHarness::Hit& h : board.Hits())
        if (h.how == "hit" && h.id != "0" && h.row == 0 && (h.col == 1 || h.col == 2))
            ADD_FAILURE() << "the blast hit the flown plane at 0," << h.col;
}

} // namespace

namespace {

// The carriers' cells: the 5x5 blast's by the score of its square (never in row 0 or column 0, the
// lower and then the left cell on a tie), the row's and the column's by their counts.
TEST(PlaneTarget, TheCarriersChooseTheirCellsByTheGoals) {
    {
        SCOPED_TRACE("5x5: the square holding the most goal pieces");
        BoardHarness board(matchtest::Fixed("B C D E B C\nC D E B C D\nD E B C D E\nE B C D E A\nB C D E A A\nC D E B A A",
                                            Goals()));
        ASSERT_TRUE(board.Settle());
        EXPECT_EQ(CellText(Ulti::GetObjGround_TANDL_SkillMax()), "2,3");
    }
    {
        SCOPED_TRACE("5x5 below type 9: cell 0,0");
        BoardHarness board(matchtest::Fixed("B C D\nC D E\nA A B", Goals(R"([{"A": 10}])", 1)));
        ASSERT_TRUE(board.Settle());
        EXPECT_EQ(CellText(Ulti::GetObjGround_TANDL_SkillMax()), "0,0");
    }
    {
        SCOPED_TRACE("row and column: the line with the most goal pieces");
        BoardHarness board(matchtest::Fixed("B C D E\nA D A B\nC A E D", Goals()));
        ASSERT_TRUE(board.Settle());
        EXPECT_EQ(int(Ulti::GetObjGround_H_SkillMax().x), 1);
        const int col = int(Ulti::GetObjGround_V_SkillMax().y);  // three columns hold one goal piece each
        EXPECT_TRUE(col >= 0 && col <= 2) << col;
    }
    {
        SCOPED_TRACE("a drop-down goal piece gives row 0 ten, and its column 10 x its row + 2");
        BoardHarness board(matchtest::Fixed("B NXN D E\nA D A B\nC A E D", Goals(R"([{"NXN": 1}, {"A": 10}])")));
        ASSERT_TRUE(board.Settle());
        ASSERT_TRUE(board.level().isXN);
        EXPECT_EQ(int(Ulti::GetObjGround_H_SkillMax().x), 0);
        EXPECT_EQ(int(Ulti::GetObjGround_V_SkillMax().y), 1);
    }
}

} // namespace

namespace {

// A four-colour box gives one slot to each plane that takes one of its cells; once none is left its four
// cells are passed over, found from each of them (the box sits on its top-left cell, in the top row).
TEST(PlaneTarget, AFourColourBoxTakesPlanesUntilItsSlotsAreGone) {
    BoardHarness board({.level = matchtest::Fixed("NYS NYS B C\nNYS NYS D A", Goals()), .rows = {Ranked("NYS", "5")}});
    ASSERT_TRUE(board.Settle());
    game::Obj* anchor = board.PieceAt(1, 0);
    ASSERT_NE(anchor, nullptr);
    anchor->_Obj_YS = anchor->gameObject().AddComponent<game::Obj_YS>();
    anchor->_Obj_YS->removeingmax = 2;
    std::vector<std::string> chosen;
    for (int i = 0; i < 3; ++i) chosen.push_back(CellText(Ulti::GetObjGround_X_Skill()));
    const auto inBox = [](const std::string& c) { return c == "0,0" || c == "0,1" || c == "1,0" || c == "1,1"; };
    EXPECT_TRUE(inBox(chosen[0]) && inBox(chosen[1])) << chosen[0] << " " << chosen[1];
    EXPECT_EQ(chosen[2], "0,3");  // the box is full: the goal piece next
    EXPECT_EQ(anchor->_Obj_YS->removeingmax, 0);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_TRUE(Ulti::CheckFindYS(board.PieceAt(r, c), r, c)) << r << "," << c;
}

} // namespace

namespace {

// Planes choose among equal cells by the seeded generators: one seed, one game.
TEST(PlaneFlight, ASeededPlaneLevelPlaysAlikeTwice) {
    const auto play = [] {
        BoardHarness board(BoardHarness::Shipped(36, 7));
        EXPECT_TRUE(board.Settle());
        EXPECT_TRUE(board.Tap(4, 3));  // the block of six planes takes off
        EXPECT_TRUE(board.RunUntilStill(20));
        EXPECT_TRUE(board.PlaySwaps(3));
        EXPECT_TRUE(board.RunUntilStill(20));
        return std::make_pair(board.Hash(), board.PlaneLog());
    };
    const auto first = play();
    const auto second = play();
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
    EXPECT_GE(std::count_if(first.second.begin(), first.second.end(), [](const std::string& l) { return l.rfind("target", 0) == 0; }), 6);
}

} // namespace
