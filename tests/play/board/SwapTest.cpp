// The player's swaps through the controller's path: which pairs are refused, accepted by a line, a
// square or a lone special, what each starts, and the two specials' combinations. Each board has
// settled after the level's start; a roof of holes keeps the columns from refilling where a picture
// shows what was removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "bridge/velmorapaymanagers.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/GameObject.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using game::ObjState;
using testsupport::BoardHarness;
using testsupport::Level;
using List = std::vector<std::string>;

// The skill hits so far.
List Calls(const BoardHarness& board) { return board.HitLog(); }

// The swap effect shown: its cell and its angle.
std::string SwapEffect(const BoardHarness& board) {
    for (const BoardHarness::Effect& e : board.Effects())
        if (e.name == "Fx_Swop") {
            const engine::Vec3 p = e.at;
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c)
                    if (engine::Vec3::Distance(p, game::DatavelmoraManager::GetPositionByRowCol(r, c)) < 0.01f)
                        return std::to_string(r) + "," + std::to_string(c) + " " + std::to_string(int(e.turn));
        }
    return "";
}

TEST(Swap, RefusedPairsBounceAndChangeNothing) {
    const struct {
        const char* name;
        std::string board;
        int r1, c1, r2, c2;
        bool offered;  // the pair reaches the swap rule (a diagonal pair is never offered)
    } cases[] = {
        {"a diagonal pair", "A B\nB A", 0, 0, 1, 1, false},
        {"two obstacles, refused before any test", "H J A\nA B A", 1, 0, 1, 1, true},
        {"no line and no square", "A B C\nC D E", 0, 0, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(BoardHarness::KeysLevel(c.board, Level()));
        ASSERT_TRUE(board.Settle());
        const std::string before = board.Picture();
        Obj& a = *board.PieceAt(c.r1, c.c1);
        Obj& b = *board.PieceAt(c.r2, c.c2);
        EXPECT_EQ(board.pieces().DistanceChecker(&a.gameObject(), &b.gameObject()), c.offered);
        EXPECT_FALSE(board.Swap(c.r1, c.c1, c.r2, c.c2));
        if (c.offered) {
            EXPECT_EQ(a.data.objState(), ObjState::MoveIng);  // both bounce
            EXPECT_EQ(b.data.objState(), ObjState::MoveIng);
            EXPECT_EQ(board.Sounds(), List{"switch_sound_2"});
            EXPECT_EQ(SwapEffect(board), std::to_string(c.r1) + "," + std::to_string(c.c1) + " " + (c.r2 > c.r1 ? "90" : "0"));
        }
        ASSERT_TRUE(board.RunUntilStill(2));
        EXPECT_EQ(board.Picture(), before);
        EXPECT_EQ(game::DatavelmoraManager::moveStep(), 20);  // no move spent
        EXPECT_EQ(board.DropRequests(), 0);                   // nothing was tested
    }
}

// One accepted swap per row: the picture when the board is still, the sounds, the goal credit, the pet
// log, the skill hits and the moves left.
struct Accepted {
    const char* name;
    std::string board;
    int r1, c1, r2, c2;
    std::string after;
    List sounds, credits, pets, specials;
    std::string effect = "";  // the swap effect's cell and angle, when the row checks it
};

void Play(const Accepted& c, BoardHarness::Sketch level = Level()) {
    SCOPED_TRACE(c.name);
    BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed(c.board), level));
    // Most of these boards have no move left after the swap: the hint's dead-board shuffle, which
    // would lose them, waits a minute.
    game::velmorapaymanagers::tiptimes = 60;
    ASSERT_TRUE(board.Settle());
    EXPECT_TRUE(board.Swap(c.r1, c.c1, c.r2, c.c2));
    EXPECT_EQ(game::DatavelmoraManager::moveStep(), level.moves - 1);
    if (!c.effect.empty()) {
        EXPECT_EQ(SwapEffect(board), c.effect);
    }
    ASSERT_TRUE(board.RunUntilStill(10));
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed(c.after));
    EXPECT_EQ(board.Sounds(), c.sounds);
    EXPECT_EQ(board.Credits(), c.credits);
    EXPECT_EQ(board.Pets(), c.pets);
    EXPECT_EQ(Calls(board), c.specials);
}

const List kThreeGone = {"switch_sound_1", "combo_sound1", "combo_sound2", "combo_sound3", "combo_sound4"};

TEST(Swap, AcceptedSwapsTestTheMovedPiecesWhoseLineListsHoldMoreThanThemselves) {
    const Accepted cases[] = {
        {"a line at obj2's cell", "A A B A", 0, 3, 0, 2, "_ _ _ B", kThreeGone, List(3, "9 A A 0"), List(3, "A"), {},
         "0,3 180"},
        {"a line at obj1's cell", "A A B A", 0, 2, 0, 3, "_ _ _ B", kThreeGone, List(3, "9 A A 0"), List(3, "A"), {},
         "0,2 0"},
        {"a square only: a plane, the diagonal slides in; the effect on obj2's old cell, pointing back",
         "A A C\nA B A", 0, 2, 0, 1, "_ _ C\n_ A*X B", {"switch_sound_1", "combo_sound1", "hvcreate2"},
         {"9 A A 0", "9 A A 1", "9 A A 2", "9 A A 3"}, List(3, "A"), {}, "0,1 0"},
        {"a colour bomb and a candy without a line: the bomb fires alone 0.15 s later and takes the candy's colour",
         "G*C A B", 0, 0, 0, 1, "_ _ B",
         {"switch_sound_1", "combo_sound1", "magic_blast", "tnt3", "combo_sound2", "combo_sound3", "combo_sound4"},
         {"9 A A 0"}, {"A", "G"}, {"hit 0,1 None 0", "hit 0,0 None 0 from 0,1"}},
        {"a colour bomb and a candy with a line: the candy is tested, the bomb fires after it (its colour is gone)",
         "A A G*C A", 0, 2, 0, 3, "_ _ _ _",
         {"switch_sound_1", "combo_sound1", "combo_sound2", "combo_sound3", "combo_sound4", "combo_sound5", "tnt3",
          "combo_sound6", "combo_sound7"},
         List(3, "9 A A 0"), {"A", "A", "A", "G"}, {"hit 0,3 None 0"}},
    };
    for (const Accepted& c : cases) Play(c);
}

TEST(Swap, AColourBombTakesItsPartnersTypeAndFiresAfterTheCandysTest) {
    BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed("A A G*C A"), Level()));
    ASSERT_TRUE(board.Settle());
    Obj& bomb = *board.PieceAt(0, 2);
    ASSERT_TRUE(board.Swap(0, 2, 0, 3));
    EXPECT_EQ(bomb.data.type, 0);  // the candy's type, until it fires
    EXPECT_EQ(bomb.data.objState(), ObjState::WaitRemove);
    // The release came one frame after the swap.
    board.RunFor(0.11f);
    EXPECT_EQ(board.Picture(), ". . . .\nA A A G*C");  // nothing tested yet
    board.RunFor(0.03f);
    EXPECT_EQ(board.Picture(), ". . . .\n_ _ _ G*C");  // the candy's line, at 0.15 s
    EXPECT_TRUE(Calls(board).empty());
    board.RunFor(0.15f);
    EXPECT_EQ(Calls(board), List{"hit 0,3 None 0"});  // the bomb fires by itself, at 0.3 s
}

// Only the special lines up: the special waits to fire, the plain piece it changed places with stays
// free (it is neither frozen nor tested). The special is a column special on a board of one row, so that
// its clear takes only itself.
TEST(Swap, WhenOnlyTheSpecialLinesUpThePlainPieceEndsIdle) {
    for (const bool dragSpecial : {false, true}) {
        SCOPED_TRACE(dragSpecial ? "the special dragged" : "the plain piece dragged");
        BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed("C*V B C C"), Level()));
        ASSERT_TRUE(board.Settle());
        Obj& special = *board.PieceAt(0, 0);
        special.data.type = 2;  // made by a match: it keeps its colour
        Obj& plain = *board.PieceAt(0, 1);
        ASSERT_TRUE(dragSpecial ? board.Swap(0, 0, 0, 1) : board.Swap(0, 1, 0, 0));
        EXPECT_EQ(special.data.objState(), ObjState::WaitRemove);
        EXPECT_NE(plain.data.objState(), ObjState::WaitRemove);
        ASSERT_TRUE(board.RunUntilStill(3));
        EXPECT_EQ(board.Picture(), ". . . .\nB _ _ _");
        EXPECT_EQ(plain.data.objState(), ObjState::None);
        EXPECT_EQ(Calls(board), (List{"hit 0,1 None 0", "removed 0,1 H_SKILL ms-rr-V_SKILL"}));
        EXPECT_EQ(board.Pets(), List(3, "C"));
    }
}

// Each combination starts by taking its pair off, obj2 (now on 0,0) before obj1 (now on 0,1): at once, after
// 0.1 s (row + column) or after 1.5 s (L + L); a colour bomb with a special is queued with its partner.
// No special of the pair fires by itself besides.
TEST(Swap, TwoSpecialsGoToTheirCombinationFirstTouchedFirst) {
    const struct {
        const char* name;
        std::string board;
        List first;
        int bombRow = -1, bombCol = -1;  // a bomb queued at the swap
    } cases[] = {
        {"row + column", "A*H A*V", {"removed 0,0 H_SKILL 0", "removed 0,1 H_SKILL 0"}},
        {"row + L", "A*H A*L", {"removed 0,0 T_SKILL 0", "removed 0,1 T_SKILL 0"}},
        {"L + L", "A*L B*L", {"removed 0,0 T_SKILL 0", "removed 0,1 T_SKILL 0"}},
        {"plane + plane", "A*X B*X", {"removed 0,0 X_SKILL 0", "removed 0,1 X_SKILL 0"}},
        {"plane + L", "A*X A*L", {"removed 0,0 L_SKILL 0", "removed 0,1 L_SKILL 0"}},
        {"plane + row", "A*X A*H", {"removed 0,0 X_SKILL 0", "removed 0,1 X_SKILL 0"}},
        {"column + plane", "A*V A*X", {"removed 0,0 X_SKILL 0", "removed 0,1 X_SKILL 0"}},
        {"bomb + bomb", "G*C G*C", {"removed 0,0 None -", "removed 0,1 None -"}},
        {"bomb + row: the bomb queued with the partner", "G*C A*H", {"hit 0,0 None 0 from 0,1"}, 0, 1},
        {"row + bomb: the bomb is obj2", "A*H G*C", {"hit 0,1 None 0 from 0,0"}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed(c.board), Level()));
        ASSERT_TRUE(board.Settle());
        ASSERT_TRUE(board.Swap(0, 0, 0, 1));
        if (c.bombRow >= 0) {
            EXPECT_TRUE(board.PieceAt(c.bombRow, c.bombCol)->data.isAddQueueC);
            EXPECT_TRUE(board.skills().isCCSillIng);
        }
        board.RunFor(2);
        const List hits = Calls(board);
        ASSERT_GE(hits.size(), c.first.size());
        EXPECT_EQ(List(hits.begin(), hits.begin() + long(c.first.size())), c.first);
        for (const std::string& hit : hits) EXPECT_NE(hit.find("None 0"), hit.size() - 6) << hit;  // no lone firing
        EXPECT_TRUE(board.RunUntilStill(10));
        EXPECT_EQ(board.Picture(), ". .\n_ _");
    }
}

TEST(Swap, ABombCombinationEmptiesTheAssistMeterOnlyWithFiveMovesLeft) {
    const struct {
        std::string board;
        int moves;
        float meter;
    } cases[] = {{"G*C G*C", 5, 0}, {"G*C G*C", 4, 1.5f}, {"G*C A*V", 5, 0}, {"G*C A*V", 4, 1.5f}, {"A*H A*V", 20, 1.5f}};
    // The move itself then raises the meter: 0.3, half as much again with 5 or fewer moves left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board + " with " + std::to_string(c.moves) + " moves");
        BoardHarness board(BoardHarness::KeysLevel(c.board, Level(9, c.moves)));
        game::levelmanagersCandy::DropCreateSkill = 1.5f;
        ASSERT_TRUE(board.Swap(0, 0, 0, 1));
        EXPECT_FLOAT_EQ(game::levelmanagersCandy::DropCreateSkill, c.meter + (c.moves <= 5 ? 0.45f : 0.3f));
    }
}

TEST(Swap, AFishSwappedAlongALineIsCollectedButNotWhenASquareTookIt) {
    const std::string target = R"([{"H": 3}])";
    {
        SCOPED_TRACE("by a line: collected 0.3 s later in row 0, sent 0.5 s after that, counted on landing");
        BoardHarness board(BoardHarness::KeysLevel(". . .\nH A A\nA B C", Level(4, 20, target)));
        ASSERT_TRUE(board.Settle());
        ASSERT_TRUE(board.Swap(1, 0, 0, 0));
        board.RunFor(0.26f);  // the release came one frame after the swap
        EXPECT_NE(board.PieceAt(0, 0), nullptr);
        board.RunFor(0.05f);
        EXPECT_EQ(board.PieceAt(0, 0), nullptr);
        EXPECT_TRUE(board.Credits().empty());
        board.RunFor(0.5f);
        EXPECT_EQ(board.Credits(), List{"4 - - 0"});
        EXPECT_EQ(board.Targets(), (std::vector<std::pair<std::string, int>>{{"", 3}}));
        // A delayed flight takes no piece, so it starts as from row 0, column 0 of a board three rows
        // high: (0.6 + 1.2) x 0.45 s in the air.
        board.RunFor(0.7f);
        EXPECT_EQ(board.Targets(), (std::vector<std::pair<std::string, int>>{{"", 3}}));
        board.RunFor(0.15f);
        EXPECT_EQ(board.Targets(), (std::vector<std::pair<std::string, int>>{{"", 2}}));
        ASSERT_TRUE(board.RunUntilStill(3));
        EXPECT_EQ(board.Picture(), ". . .\n_ _ _\n_ B C");
    }
    {
        SCOPED_TRACE("by a square: it stays, even in row 0");
        BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed("A A C\nA H A"), Level(4, 20, target)));
        ASSERT_TRUE(board.Settle());
        ASSERT_TRUE(board.Swap(0, 1, 0, 2));
        ASSERT_TRUE(board.RunUntilStill(3));
        EXPECT_EQ(board.Picture(), ". . .\n_ _ C\n_ A*X H");
        EXPECT_TRUE(board.Credits().empty());  // candies of type 4 send nothing
    }
}

TEST(Swap, ADeveloperFreeMoveExchangesWithoutTestAndSpendsNoMove) {
    BoardHarness board(BoardHarness::KeysLevel("A B C", Level()));
    ASSERT_TRUE(board.Settle());
    board.manager().debugMove = true;
    EXPECT_FALSE(board.Swap(0, 0, 0, 1));
    ASSERT_TRUE(board.RunUntilStill(2));
    EXPECT_EQ(board.Picture(), "B A C");
    EXPECT_EQ(board.Sounds(), List{"switch_sound_1"});
    EXPECT_EQ(game::DatavelmoraManager::moveStep(), 20);
    EXPECT_EQ(board.DropRequests(), 0);
}

} // namespace
