// The shapes a move makes and the special each one gives: lines of three, four and five, the T, the
// plus and the L, squares, a square with a line, and where the special appears.
#include <gtest/gtest.h>

#include "Scenario.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"

namespace {

using namespace matchtest;
using game::Obj;
using game::ObjState;

// Sounds are compared as whole ordered lists, so each swap row's expectation starts with these two
// and its own sounds follow.
const List kSwap = {"switch_sound_1", "combo_sound1"};
// Takes a by value, so kSwap itself stays unchanged from row to row; b goes after it because the
// order of the sounds is compared.
List With(List a, const List& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The pictures show the board once what stood above the removed pieces has fallen (and slid).
TEST(Shape, EachShapeMakesItsSpecialAndTheOthersSlideIn) {
    // Boards are drawn top row first, but acts count rows from the bottom. In the first row {1, 1,
    // 0, 1} swaps the upper A with the B below it, which makes the bottom row A A A A. Credits
    // include the piece that turns into the special, the pet log does not: four A give Burst("A",
    // 4) but only three pets. A covered piece that stays counts in neither, so that row has two of
    // each.
    const Row rows[] = {
        {"four across: a column clearer on the dragged piece (a tie it wins)", "C A D E\nA B A A", {1, 1, 0, 1},
         "_ B _ _\nC A*V D E", With(kSwap, {"hvcreate2"}), Burst("A", 4), List(3, "A")},
        {"four down: a row clearer", "A E\nB A\nA C\nA D", {2, 1, 2, 0}, "_ _\n_ B\nE C\nA*H D",
         With(kSwap, {"hvcreate2"}), Burst("A", 4), List(3, "A")},
        {"five: a colour bomb at once", "C D A E C\nA A B A A", {1, 2, 0, 2}, "_ _ B _ _\nC D G*C E C",
         With(kSwap, {"magic_compose"}), Burst("A", 5), List(4, "A")},
        {"T: the dragged piece at the junction", "C A C\nA B A\nD A D\nE A E", {3, 1, 2, 1}, "_ _ _\nC _ C\nD B D\nE A*T E",
         With(kSwap, {"tnt2"}), Burst("A", 5), List(4, "A")},
        {"L: the dragged piece at the corner", "B A C D\nC A D E\nA B A A\nD E B C", {1, 0, 1, 1},
         "_ _ _ _\nC B C D\nB A*L D E\nD E B C", With(kSwap, {"tnt2"}), Burst("A", 5), List(4, "A")},
        {"T closed at the stem's end: the junction becomes it, the crossbar's ends stay", "A A A\nB A C\nC B D\nD A E",
         {0, 1, 1, 1}, "A _ _\nB A C\nC A*T D\nD B E", With(kSwap, {"tnt2"}), Burst("A", 3), List(2, "A")},
        {"three closing a square: a plane, the square's diagonal slides in too", "B C D\nC A A\nA B A\nD A E",
         {0, 1, 1, 1}, "_ _ _\nB C _\nC A*X D\nD B E", With(kSwap, {"hvcreate2"}), Burst("A", 5), List(4, "A")},
        {"a covered piece in a line stays, its cover loses a layer", "A A B A", {0, 3, 0, 2}, "_ A[B] _ B",
         {"switch_sound_1", "combo_sound1", "caocrush", "combo_sound2", "combo_sound3"}, List(2, "9 A A 0"), List(2, "A"),
         {}, "N B1 N N"},
        {"a piece sliding in breaks a cover beside it: the freed piece is tested, the slider still sends nothing",
         "C A D E\nA B A A", {1, 1, 0, 1}, "_ B _ _\nC A*V D E", With(kSwap, {"hvcreate2", "caocrush"}), Burst("A", 4),
         List(3, "A"), {}, "N N N B\nN N N N"},
    };
    // An ASSERT that fails inside Play only leaves Play, so the remaining rows still run.
    for (const Row& row : rows) Play(row);
}

// A landed piece's match test (the drop scheduler asks it once a piece lands).
TEST(Shape, ALandedPieceIsTestedWithTheShapesItsGroupHolds) {
    // Sets the piece at 0,0, so it fits only a row whose special stands there.
    const auto keepColour = [](BoardHarness& b) { b.PieceAt(0, 0)->data.type = 0; };  // made by a match
    const struct {
        Row row;
        // What CheckObj must return. False does not mean that nothing happened: in the "A*H A A"
        // row two pieces leave and the answer is still false.
        bool answer;
        std::function<void(BoardHarness&)> setUp = nullptr;
    } cases[] = {
        {{"a plus: T", "B A C\nA A A\nC A B", {1, 1}, "_ _ _\nB _ C\nC A*T B", {"combo_sound1", "tnt2"}, Burst("A", 5),
          List(4, "A")},
         true},
        {{"beside an idle square: the square becomes a plane, nothing leaves, nothing is credited",
          "B C A\nA A A\nA A B", {2, 2}, "B C A\nA A*X A\nA A B", {"hvcreate2"}, {}, {}},
         true},
        {{"a special with two partners: they leave, it stays", "A*H A A", {0, 0}, "A*H _ _",
          {"combo_sound1", "combo_sound2", "combo_sound3"}, List(2, "9 A A 0"), List(2, "A")},
         false, keepColour},
        {{"an L group without a line or a square: nothing", "A A B\nA C D", {0, 0}, "A A B\nA C D", {}, {}, {}}, false},
    };
    // Repeats the steps of Play, which drops CheckObj's answer. Here a failed ASSERT ends the
    // whole test, not just one case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.name);
        BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed(c.row.board), Level()));
        ASSERT_TRUE(board.Settle());
        // Most cases have no setUp, and calling an empty std::function would throw.
        if (c.setUp) c.setUp(board);
        EXPECT_EQ(board.removal().CheckObj(board.PieceAt(c.row.act.r1, c.row.act.c1)), c.answer);
        ASSERT_TRUE(board.RunUntilStill(5));
        EXPECT_EQ(board.Picture(), BoardHarness::Roofed(c.row.after));
        EXPECT_EQ(WithoutLandings(board.Sounds()), c.row.sounds);
        EXPECT_EQ(board.Credits(), c.row.credits);
        EXPECT_EQ(board.Pets(), c.row.pets);
    }
}

// Row 1 holds three A in a line, so a refusal has to come from the state set just before each
// call.
TEST(Shape, NoMatchIsTestedWhileAColourBombChainRunsOrOfAPieceBeingRemoved) {
    BoardHarness board(BoardHarness::KeysLevel("A A A\nB C D", Level()));
    game::SkillManager::insance->isCCSillIng = true;
    EXPECT_FALSE(board.removal().CheckObj(board.PieceAt(1, 0)));
    // Cleared before the second check, so that the piece's own state alone has to refuse it.
    game::SkillManager::insance->isCCSillIng = false;
    board.PieceAt(1, 0)->data.objState(ObjState::ReMoveIng);
    EXPECT_FALSE(board.removal().CheckObj(board.PieceAt(1, 0)));
    // The middle A of the line: the refusal comes before the rest of the group is touched.
    EXPECT_EQ(board.PieceAt(1, 1)->data.objState(), ObjState::None);  // nothing marked
    EXPECT_FALSE(board.removal().removeDesCor);                        // and no pass asked for
}

TEST(Shape, TheSpecialIsMadeAtOnceAndItsPiecesWaitWhileTheySlide) {
    BoardHarness board(BoardHarness::KeysLevel("C D A E C\nA A B A A", Level()));
    ASSERT_TRUE(board.Swap(1, 2, 0, 2));
    board.RunFor(0.14f);  // the match test has run (the release came a frame after the swap)
    const Obj& bomb = *board.PieceAt(0, 2);
    EXPECT_EQ(bomb.data.key, "G");
    EXPECT_EQ(bomb.data.type, 6);
    EXPECT_EQ(bomb.data.objState(), ObjState::None);
    // Ids are kept because a cell may hold another piece, or none, once these have left it.
    std::vector<int64_t> sliding;
    // Column 2 is left out: the bomb stands there.
    for (int col : {0, 1, 3, 4}) {
        // Stops here on an empty cell, since the next line dereferences the piece.
        ASSERT_NE(board.PieceAt(0, col), nullptr) << col;
        EXPECT_EQ(board.PieceAt(0, col)->data.objState(), ObjState::WaitRemove) << col;  // on the way in
        sliding.push_back(board.IdAt(0, col));
    }
    board.RunFor(0.1f);
    // CellOf gives {-1, -1} for a piece that is no longer on the board.
    for (int64_t id : sliding) EXPECT_EQ(board.CellOf(id), (engine::Vec2{-1, -1}));  // taken off as they shrink
}

} // namespace
