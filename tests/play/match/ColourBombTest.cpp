// Colour bombs on fixed boards: the colour a bomb clears, its queue (bombs 0.5 s apart, each once), the
// flags of a run and the board's rest from matches meanwhile, and its candidates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Specials.h"
#include "play/board/ObjGevelmoraneration.h"
#include "data/Ulti.h"
#include "play/flow/GameManager.h"
#include "play/match/MatchTestCells.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "platform/core/Clock.h"
#include "play/pieces/Obj.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using game::ObjState;
using game::SkilltarvinType;
using matchtest::Frames;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

BoardHarness::Sketch Level(int type = 9) { return {.floor = "", .type = type, .targets = R"([{"A": 20}])"}; }

// Only the hits that came from the cell (a bomb's targets are hit from the bomb).
List From(const BoardHarness& board, const std::string& cell) {
    List out;
    for (const std::string& hit : board.HitLog())
        if (hit.size() > cell.size() && hit.compare(hit.size() - cell.size(), cell.size(), cell) == 0) out.push_back(hit);
    return out;
}

TEST(ColourBomb, SwappedWithACandyItClearsThatColourTheSwappedCandyIncluded) {
    const char* keys[] = {"A", "B", "C", "D", "E", "F"};
    for (int colour = 0; colour < 6; ++colour) {
        const std::string k = keys[colour];
        SCOPED_TRACE("colour " + k);
        BoardHarness board(matchtest::Fixed("G*C " + k + " _ _ _ _\nA B C D E F", Level()));
        ASSERT_TRUE(board.Settle());
        ASSERT_TRUE(board.Swap(1, 0, 1, 1));
        ASSERT_TRUE(board.RunUntilStill(10));
        std::string bottom = "A B C D E F";
        bottom.replace(2 * size_t(colour), 1, "_");
        EXPECT_EQ(board.Picture(), BoardHarness::Roofed("_ _ _ _ _ _\n" + bottom));
        // Rows from the bottom: the candy of the row below first, then the swapped one.
        EXPECT_EQ(board.HitLog(), (List{"hit 1,1 None 0", "hit 0," + std::to_string(colour) + " None 0 from 1,1",
                                        "hit 1,0 None 0 from 1,1"}));
        EXPECT_EQ(board.Pets(), (List{k, k, "G"}));
        EXPECT_EQ(board.Credits(), colour == 0 ? List(2, "9 A A 0") : List{});
    }
}

TEST(ColourBomb, TappedItClearsTheMostFrequentColourATieGoingToTheHigherColour) {
    BoardHarness board(matchtest::Fixed("A C B\nC A G*C", Level()));
    ASSERT_TRUE(board.Settle());
    ASSERT_TRUE(board.Tap(0, 2));
    ASSERT_TRUE(board.RunUntilStill(10));
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed("_ _ _\nA A B"));  // two of A and of C: C (A and B fall)
    EXPECT_EQ(board.Pets(), (List{"C", "C", "G"}));
}

// Fired as a special (a landing plane will), a bomb takes the colour of the first idle candy and holds
// the board as any firing special does.
TEST(ColourBomb, FiredAsASpecialItClearsTheColourOfTheFirstIdleCandy) {
    BoardHarness board(matchtest::Fixed("B A B\nC G*C C", Level()));
    ASSERT_TRUE(board.Settle());
    board.PieceAt(0, 0)->data.objState(ObjState::ReMoveIng);  // passed over
    board.skills().TriggerSkill(board.PieceAt(0, 1));
    EXPECT_TRUE(board.manager().skillPlayIng);
    board.PieceAt(0, 0)->data.objState(ObjState::None);
    ASSERT_TRUE(board.RunUntilStill(10));
    // The C at 0,2 fixed the colour; the C at 0,0, passed over, stays; A and B fall.
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed("B _ _\nC A B"));
    EXPECT_FALSE(board.manager().skillPlayIng);
}

// A row clear reaches a bomb: the bomb joins the queue with its own colour, once however often it is
// hit before it starts.
TEST(ColourBomb, HitByARowClearItIsQueuedOnceWithItsOwnColour) {
    BoardHarness board(matchtest::Fixed("B C B D\nA*H D G*C B", Level()));
    ASSERT_TRUE(board.Settle());
    Obj& bomb = *board.PieceAt(0, 2);
    bomb.data.type = 1;  // B
    ASSERT_TRUE(board.Tap(0, 0));
    board.RunFor(0.05f + 0.03f * 3);  // the line reaches the bomb (its third listed cell)
    EXPECT_TRUE(bomb.data.isAddQueueC);
    EXPECT_EQ(bomb.data.objState(), ObjState::WaitRemove);
    board.skills().RemoveObj(&bomb, nullptr, SkilltarvinType::H_SKILL, "again");
    board.skills().RemoveObj(&bomb, nullptr, SkilltarvinType::None, "0");
    ASSERT_TRUE(board.RunUntilStill(10));
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed("_ _ _ _\n_ C _ D"));  // every B, once; the rest falls
    EXPECT_EQ(From(board, "from 0,2"), (List{"hit 1,0 None 0 from 0,2", "hit 1,2 None 0 from 0,2"}));
    const List pets = board.Pets();
    EXPECT_EQ(std::count(pets.begin(), pets.end(), "G"), 1);
}

TEST(ColourBomb, TwoBombsOfOneBlastStart05sApartInTheOrderOfTheirHits) {
    // The row from 0,2 reaches 0,1 before 0,3; each bomb clears its own colour.
    BoardHarness board(matchtest::Fixed("A B A B C\nC G*C D*H G*C C", Level()));
    ASSERT_TRUE(board.Settle());
    board.PieceAt(0, 1)->data.type = 0;  // A
    board.PieceAt(0, 3)->data.type = 1;  // B
    ASSERT_TRUE(board.Tap(0, 2));
    const double t0 = board.ActionTime();
    // A bomb's start marks its targets; the first is hit at 0.05 + 0.03 x 2 s, the second 0.06 s later.
    const int first = matchtest::FrameWhen(board, t0, [&] { return board.PieceAt(1, 0)->data.objState() == ObjState::WaitRemove; });
    const int second = matchtest::FrameWhen(board, t0, [&] { return board.PieceAt(1, 1)->data.objState() == ObjState::WaitRemove; });
    EXPECT_EQ(first, Frames(0.05) + 2 * Frames(0.03));
    EXPECT_EQ(second, first + Frames(0.5));
    EXPECT_EQ(board.PieceAt(1, 3)->data.objState(), ObjState::WaitRemove);
    ASSERT_TRUE(board.RunUntilStill(10));
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed("_ _ _ _ _\n_ _ _ _ C"));
}

// A run of bombs: isCCSillIng (no match test meanwhile) until 0.5 s after the last start and the end
// of that frame, then the falls; loseCSkillfromove 2 s later, loseCSkill 3 s after that. A line that
// lands during the run is not matched and stays, since the run itself tests no board.
TEST(ColourBomb, ARunHoldsMatchesAndKeepsItsFlagsForItsTails) {
    BoardHarness board(matchtest::Fixed("B G*C B\nA A A", Level()));
    ASSERT_TRUE(board.Settle());
    board.PieceAt(1, 1)->data.type = 1;  // it clears B
    game::SkillManager& skills = board.skills();
    game::RemoveManager& removal = board.removal();
    ASSERT_TRUE(board.Tap(1, 1));  // clears B
    const double t0 = board.ActionTime();
    EXPECT_TRUE(skills.isCCSillIng && skills.loseCSkill && skills.loseCSkillfromove);
    board.RunFor(0.1f);
    EXPECT_FALSE(removal.CheckObj(board.PieceAt(0, 0)));  // as a landing in a line of three tests it
    EXPECT_EQ(board.PieceAt(0, 0)->data.objState(), ObjState::None);
    const int ccEnd = matchtest::FrameWhen(board, t0, [&] { return !skills.isCCSillIng; });
    EXPECT_EQ(ccEnd, Frames(0.5));
    EXPECT_FALSE(board.manager().skillPlayIng);
    const int fromMove = matchtest::FrameWhen(board, t0, [&] { return !skills.loseCSkillfromove; });
    const int lose = matchtest::FrameWhen(board, t0, [&] { return !skills.loseCSkill; });
    EXPECT_EQ(fromMove, ccEnd + Frames(2));
    EXPECT_EQ(lose, fromMove + Frames(3));
    ASSERT_TRUE(board.RunUntilStill(3));
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed("_ _ _\nA A A"));
    EXPECT_TRUE(removal.CheckObj(board.PieceAt(0, 0)));  // after the run, it matches
}

// The second bomb of a queue starts 0.5 s after the first. Its partner, taken off and set up anew on
// its object meanwhile, is another piece, which the bomb leaves alone.
TEST(ColourBomb, APartnerSetUpAnewWhileItsBombWaitsInTheQueueIsNoLongerItsPartner) {
    BoardHarness board(matchtest::Fixed("A C E\nG*C B G*C", Level()));
    ASSERT_TRUE(board.Settle());
    game::SkillManager& skills = board.skills();
    Obj& partner = *board.PieceAt(0, 1);
    skills.AddC_SkillQueue({board.PieceAt(0, 0), 0, SkilltarvinType::None, nullptr});    // clears A at once
    skills.AddC_SkillQueue({board.PieceAt(0, 2), 2, SkilltarvinType::None, &partner});  // clears C 0.5 s later
    board.RunFor(0.2f);
    partner.Init(0, 1, "D", -1, "");
    ASSERT_TRUE(board.RunUntilStill(10));
    EXPECT_EQ(board.Picture(), BoardHarness::Roofed("_ _ _\n_ D E"));
}

// A bomb run and a double colour bomb share the flag that holds matches, hints and shuffles: the run
// ending first leaves it set until the double bomb's rings are done.
TEST(ColourBomb, TheFlagOfARunHoldsUntilADoubleBombPlayingBesideItEndsToo) {
    BoardHarness board(matchtest::Fixed(matchtest::OpenBoard(3, 6) + "G*C G*C A B G*C C", Level()));
    ASSERT_TRUE(board.Settle());
    game::SkillManager& skills = board.skills();
    skills.AddBigC_Skill(board.PieceAt(0, 1), board.PieceAt(0, 0));
    board.PieceAt(0, 4)->data.type = 2;
    skills.AddC_SkillQueue({board.PieceAt(0, 4), 2, SkilltarvinType::None, nullptr});
    const double t0 = engine::Clock::Time();
    ASSERT_TRUE(board.game().RunUntil([&] { return !skills.cSkillCor.Running() && !skills.loseCSkillfromove; }, 5));
    EXPECT_TRUE(skills.isCCSillIng);  // the run is over; the double bomb still builds up
    const int end = matchtest::FrameWhen(board, t0, [&] { return !skills.isCCSillIng; });
    EXPECT_GE(end, Frames(2.8));
    ASSERT_TRUE(board.RunUntilStill(10));
}

TEST(ColourBomb, ItsCandidatesFollowTheColourRule) {
    using game::Ulti;
    using matchtest::Cells;
    {
        SCOPED_TRACE("-1: the first idle candy fixes the colour; later ones of it count in any state");
        BoardHarness board(matchtest::Fixed("A C B\nC*H B D\nB B B", Level()));
        ASSERT_TRUE(board.Settle());
        board.PieceAt(0, 0)->data.objState(ObjState::ReMoveIng);  // being removed: passed over
        board.PieceAt(0, 2)->data.objState(ObjState::WaitRemove);
        EXPECT_EQ(Cells(Ulti::GetObj_C_Skill(-1)), "0,1 0,2 1,1 2,2");
    }
    {
        SCOPED_TRACE("6: a tie goes to the higher colour; specials and covered pieces are never candidates");
        BoardHarness::Sketch level = Level();
        level.cover = "N N N\nN N N\nN N N\nB N N";  // the roof, then the board: over the C at 0,0
        BoardHarness board(matchtest::Fixed("A C A\nC A*H C\nC A D", level));
        ASSERT_TRUE(board.Settle());
        EXPECT_EQ(Cells(Ulti::GetObj_C_Skill(6)), "1,0 1,2 2,1");  // three of A and of C
        EXPECT_EQ(Cells(Ulti::GetObj_C_Skill(0)), "0,1 2,0 2,2");
        EXPECT_EQ(Cells(Ulti::GetObj_C_Skill(5)), "");
    }
    {
        SCOPED_TRACE("a level of type 11: a random quarter of every candidate, whatever its colour, but NBP");
        BoardHarness board({.level = matchtest::Fixed("A B C D E\nB C D E NBP", Level(11)),
                            .rows = {piecetest::PieceRow("NBP", 40)}});
        ASSERT_TRUE(board.Settle());
        const game::ObjList picked = Ulti::GetObj_C_Skill(3);
        ASSERT_EQ(picked.size(), 2u);  // 9 / 4
        for (const auto& piece : picked) EXPECT_NE(piece->data.key, "NBP");
        EXPECT_EQ(Ulti::GetObj_C_Skill(-1).size(), 2u);
    }
}

} // namespace
