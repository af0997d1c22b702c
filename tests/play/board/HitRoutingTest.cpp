// Hits on the piece grid: one hit per removal id through the ledger, the routing of a hit by key, the
// neighbours a plain match damages (a multi-cell obstacle once, on its anchor), and the neighbour and
// group queries of the hits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/board/ObjGevelmoraneration.h"
#include "play/flow/GameManager.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "support/BoardHarness.h"
#include "platform/core/Clock.h"

namespace {

using game::Obj;
using game::ObjList;
using game::SkilltarvinType;
using testsupport::BoardHarness;
using List = std::vector<std::string>;
using Row = std::pair<std::string, std::string>;

// key|type|clearkey|mbcolor|aniname|fxindex|clearorderindex|b_Change|b_Drop2|b_Drop|b_ByGroundRemove|
// b_RemoveByGroundSkill|b_RemoveBySkill|i_Function|can_Des|s_NextLevelKey|s_Anim|s_SoundName
Row Blocker(const std::string& key, int type, const std::string& next = "") {
    return {"DataGameObj", key + "|" + std::to_string(type) + "|" + key + "||||100|0|0|0|1|1|1|0|1|" + next + "||"};
}
// A one-hit blocker, one with a second layer, colour templates (of colour "A", of "B", of any colour)
// and the obstacles whose hits go to their anchor.
const std::vector<Row> kBlockers = {Blocker("NPANZI", 20), Blocker("NTM", 21),    Blocker("BLK", 22),
                                    Blocker("NMBAX", 23),  Blocker("NMBBX", 24),  Blocker("NMBXAX", 27),
                                    Blocker("NJD", 25),    Blocker("LAY", 26, "BLK")};

BoardHarness::Sketch Level() { return {.floor = "", .type = 9, .targets = R"([{"A": 20}])"}; }
Obj& At(BoardHarness& b, int row, int col) { return *b.PieceAt(row, col); }

TEST(HitRouting, AMultiCellObstacleBesideMatchesTakesOneHitPerRemovalIdOnItsAnchor) {
    // A plate on rows 1 and 2 of columns 0 and 1 (anchor top-left) with a line of A under it; a block of
    // two cells above it; a line of C beside both.
    BoardHarness board({.level = BoardHarness::KeysLevel("NTM#1#@#@# NTM#2#@#@# C E\n"
                                                         "NPANZI#1#@#@# NPANZI#2#@#@# C B\n"
                                                         "NPANZI#3#@#@# NPANZI#4#@#@# C D\n"
                                                         "A A A B",
                                                         Level()),
                        .rows = kBlockers});
    auto& removal = board.removal();
    ASSERT_EQ(board.LayersLeft(2, 0), 11);
    removal.CheckObj(board.PieceAt(0, 0));  // id "0": two of its cells touch the plate
    EXPECT_EQ(board.LayersLeft(2, 0), 10);
    removal.CheckObj(board.PieceAt(2, 2));  // id "1": two cells touch the plate, one the block
    board.RunFor(0.1f);                     // served by the next pass
    EXPECT_EQ(board.LayersLeft(2, 0), 9);
    EXPECT_EQ(board.pieces().removeStr_List[At(board, 3, 0).serial()], List{"1"});  // the block's anchor, once

    // The ledger: the same id again in this move hits nothing; after the move's reset it hits again.
    Obj& plate = At(board, 2, 0);
    auto& grid = board.pieces();
    grid.DesGroundObjObj("A", {&At(board, 1, 1)}, "0", SkilltarvinType::None, "");
    EXPECT_EQ(board.LayersLeft(2, 0), 9);
    board.manager().ObjWait();
    grid.DesGroundObjObj("A", {&At(board, 1, 1)}, "0", SkilltarvinType::None, "");
    EXPECT_EQ(board.LayersLeft(2, 0), 8);
    EXPECT_EQ(&plate, board.PieceAt(2, 0));  // the obstacle's component decides; the pieces stay
}

TEST(HitRouting, TheLedgerLetsOnlyOtherSpecialsPassAgainWithTheSameId) {
    const struct {
        SkilltarvinType kind;
        bool second;
    } cases[] = {{SkilltarvinType::H_SKILL, true}, {SkilltarvinType::C_SKILL, false}, {SkilltarvinType::None, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(game::SkilltarvinTypeName(c.kind));
        BoardHarness board(BoardHarness::KeysLevel("A B", Level()));
        Obj& piece = At(board, 0, 0);
        auto& grid = board.pieces();
        EXPECT_TRUE(grid.DesObjObj("A", &piece, "5", c.kind, "s"));
        EXPECT_EQ(grid.DesObjObj("A", &piece, "5", c.kind, "s"), c.second);
        EXPECT_EQ(grid.removeStr_List[piece.serial()], List{"5"});  // stored once
        // The empty id is never recorded and never refused (with no kind, the hit destroys the piece itself).
        Obj& other = At(board, 0, 1);
        EXPECT_TRUE(grid.DesObjObj("A", &other, "", c.kind, "s"));
        EXPECT_TRUE(grid.DesObjObj("A", &other, "", c.kind, "s"));
        EXPECT_TRUE(grid.removeStr_List[other.serial()].empty());
        EXPECT_EQ(board.PieceAt(0, 1) == nullptr, c.kind == SkilltarvinType::None);
    }
}

TEST(HitRouting, ALayeredPieceLosesALayerButALaunchersLineTakesItWhole) {
    BoardHarness board({.level = BoardHarness::KeysLevel("LAY LAY", Level()), .rows = kBlockers});
    auto& grid = board.pieces();
    EXPECT_FALSE(grid.DesObjObj("A", &At(board, 0, 0), "1", SkilltarvinType::H_SKILL, ""));
    EXPECT_EQ(At(board, 0, 0).data.key, "BLK");
    EXPECT_TRUE(grid.DesObjObj("A", &At(board, 0, 1), "1", SkilltarvinType::WJJ_SKILL, ""));
    EXPECT_EQ(At(board, 0, 1).data.key, "LAY");  // for the caller to remove
}

TEST(HitRouting, APlainMatchHitsTheNeighboursItDamages) {
    const struct {
        const char* name;
        std::string board;
        std::string after;
        List pets;
    } cases[] = {
        // Under a roof of holes; the candies and the fish above the line fall into its cells, the blockers
        // stay.
        {"a one-hit blocker beside the match goes with it", "BLK B C\nA A A", "_ _ _\n_ B C", {"BLK", "A", "A", "A"}},
        {"a layered one loses a layer", "LAY B C\nA A A", "BLK _ _\n_ B C", List(3, "A")},
        {"a colour template of its colour goes", "NMBAX B C\nA A A", "_ _ _\n_ B C", {"NMBAX", "A", "A", "A"}},
        {"a colour template of another colour stays", "NMBBX B C\nA A A", "NMBBX _ _\n_ B C", List(3, "A")},
        {"a template key of another length goes beside any colour", "NMBXAX B C\nA A A", "_ _ _\n_ B C",
         {"NMBXAX", "A", "A", "A"}},
        {"a fish is no neighbour to hit", "H B C\nA A A", "_ _ _\nH B C", List(3, "A")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board({.level = BoardHarness::KeysLevel(BoardHarness::Roofed(c.board), Level()), .rows = kBlockers});
        ASSERT_TRUE(board.Settle());
        board.removal().CheckObj(board.PieceAt(0, 0));
        ASSERT_TRUE(board.RunUntilStill(3));
        EXPECT_EQ(board.Picture(), BoardHarness::Roofed(c.after));
        EXPECT_EQ(board.Pets(), c.pets);
    }
}

TEST(HitRouting, AColourBombsRemovalSparesNeighboursButNotTheCoversAround) {
    BoardHarness board({.level = BoardHarness::KeysLevel("BLK C\nG*C A", {.floor = "", .cover = "N N\nN B", .type = 9}),
                        .rows = kBlockers});
    Obj& bomb = At(board, 0, 0);
    bomb.data.objState(game::ObjState::ReMoveIng);
    EXPECT_TRUE(board.removal().Remove(&bomb, true, SkilltarvinType::C_SKILL, true, "0", -1, -1, 0));
    EXPECT_EQ(board.Picture(), "BLK C\n_ A");
}

TEST(HitRouting, WhichNeighboursTheQueriesTake) {
    BoardHarness board({.level = BoardHarness::KeysLevel("B NMBAX C\nBLK A NJD\nD NMBBX E", Level()), .rows = kBlockers});
    auto& grid = board.pieces();
    const auto keys = [](const ObjList& list) {
        List out;
        for (const auto& p : list) out.push_back(p->data.key);
        return out;
    };
    const double now = engine::Clock::GameMs();
    At(board, 1, 2).data.jdremovetime = now - 99;  // its cover broke 99 ms ago
    EXPECT_EQ(keys(grid.IsObjGround(1, 1, "A", SkilltarvinType::None, "")), (List{"BLK", "NMBAX"}));
    EXPECT_EQ(keys(grid.IsObjGround(1, 1, "B", SkilltarvinType::None, "")), (List{"BLK", "NMBBX"}));
    At(board, 1, 2).data.jdremovetime = now - 100;
    EXPECT_EQ(keys(grid.IsObjGround(1, 1, "A", SkilltarvinType::C_SKILL, "")), (List{"BLK", "NJD", "NMBAX"}));
    // Another special damages colour templates only.
    EXPECT_EQ(keys(grid.IsObjGround(1, 1, "A", SkilltarvinType::H_SKILL, "")), (List{"NMBAX"}));

    // A plane's blast takes a special only once it is a second old.
    Obj& special = At(board, 0, 1);
    special.ChangevelmoraToSkill(SkilltarvinType::H_SKILL, false, 1, false, false);
    special.SkillTime = now - 999;
    EXPECT_EQ(keys(grid.IsObjGroundAllforX(1, 1)), (List{"BLK", "NJD", "NMBAX"}));
    special.SkillTime = now - 1000;
    EXPECT_EQ(keys(grid.IsObjGroundAllforX(1, 1)), (List{"BLK", "NJD", "NMBAX", "NMBBX"}));
}

TEST(HitRouting, PlanesTakeOffTogetherOnceHalfASecondOld) {
    BoardHarness board(BoardHarness::KeysLevel("A*X A*X A*X B", Level()));
    const double now = engine::Clock::GameMs();
    At(board, 0, 1).SkillTime = now - 501;
    At(board, 0, 2).SkillTime = now - 500;  // exactly 500 ms: stays
    At(board, 0, 0).data.objState(game::ObjState::ReMoveIng);  // the plane that takes off
    ObjList list;
    board.pieces().IsObjGroundXAll(list, 0, 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Get(), &At(board, 0, 1));
    EXPECT_EQ(At(board, 0, 1).data.objState(), game::ObjState::ReMoveIng);
    EXPECT_EQ(At(board, 0, 2).data.objState(), game::ObjState::None);
}

TEST(HitRouting, GroupsOfBlocksChainsAndSjPieces) {
    BoardHarness board({.level = BoardHarness::KeysLevel("SJ7 SJ5 A\nSJ10 SJ6 SJ8\nBZ BZ A\nA BZ BZ", Level()),
                        .rows = {Blocker("SJ5", 30), Blocker("SJ6", 31), Blocker("SJ7", 32), Blocker("SJ8", 33),
                                 Blocker("SJ10", 34), Blocker("BZ", 35)}});
    auto& grid = board.pieces();
    List sj;
    for (const auto& p : grid.GetGroundObjs_SJ(&At(board, 2, 0))) sj.push_back(p->data.key);
    EXPECT_EQ(sj, (List{"SJ10", "SJ7", "SJ6", "SJ8"}));  // breadth first; the "SJ5" is of the other family
    ObjList group;
    grid.AddBZAll(group, &At(board, 1, 0), "BZ");
    EXPECT_EQ(group.size(), 4u);  // the connected group
    ObjList chain;
    grid.IsGroundNT(chain, 1, 1, "BZ");
    EXPECT_EQ(chain.size(), 2u);  // the neighbours only
}

// A layout whose anchor tag points off the board ("2" in column 0): the match beside it goes on, the
// obstacle takes no hit and nothing is read outside the grid.
TEST(HitRouting, AnAnchorTagPointingOffTheBoardHitsNothing) {
    BoardHarness board(
        {.level = BoardHarness::KeysLevel(BoardHarness::Roofed("NPANZI#2#@#@# B C\nA A A"), Level()), .rows = kBlockers});
    ASSERT_EQ(board.LoadErrorText(), "");
    ASSERT_TRUE(board.Settle());
    EXPECT_TRUE(board.removal().CheckObj(board.PieceAt(0, 0)));
    ASSERT_TRUE(board.RunUntilStill(3));
    EXPECT_EQ(board.Picture(), ". . .\nNPANZI _ _\n_ B C");
}

} // namespace
