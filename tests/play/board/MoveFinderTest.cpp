// The move finder on small fixed boards: for one piece moved into its neighbour's cell, whether it is
// a move, which special's shape it makes, a plain line, and the pieces each answer highlights.
#include <gtest/gtest.h>

#include <functional>

#include "play/board/ObjGevelmoraneration.h"
#include "play/pieces/Obj.h"
#include "play/pieces/PieceFixtures.h"
#include "support/BoardHarness.h"

namespace {

using game::Obj;
using game::ObjList;
using piecetest::Cells;
using game::SkilltarvinType;
using testsupport::BoardHarness;

// A blocker that may not be swapped.
const std::pair<std::string, std::string> kBlocker = piecetest::PieceRow("NK", 20, "0");

// One answer: "no", or "yes" with the highlighted cells ("yes" alone for none), "yes kept" when the
// list was left as it was.
template <class Test>
std::string Ask(Obj& obj1, Test test) {
    ObjList warn = {&obj1};  // obj1 is never highlighted, so it marks a list left alone
    // On "no" the list is not looked at, so a test that fails may leave anything in it without
    // failing a case here.
    if (!test(warn)) return "no";
    // The size alone would not prove the list untouched: a test that cleared it and then
    // highlighted one neighbour also ends with one entry, so the pointer is compared as well.
    if (warn.size() == 1 && warn[0] == &obj1) return "yes kept";
    // An empty list means the marker was cleared and nothing put in its place, which is the bare
    // "yes" of the last case's hint.
    return warn.empty() ? "yes" : "yes " + Cells(warn);
}

// Nothing is swapped on the board: each row asks what would happen if obj1 stood in obj2's cell
// and obj2 in obj1's, and holds the six answers together, so a change to one test shows up beside
// the others.
TEST(MoveFinder, EachTestOnAMoveOfOnePieceIntoItsNeighboursCell) {
    using Prepare = std::function<void(BoardHarness&)>;
    // The step runs long after busy has returned, so r and c are captured by value; references
    // would dangle by then.
    const auto busy = [](int r, int c) -> Prepare {
        return [=](BoardHarness& b) { b.PieceAt(r, c)->data.objState(game::ObjState::Drop); };
    };
    const struct {
        const char* name;
        // The last line of the text is row 0. In "B A A\nA C D" the A at 0,0 moves up to 1,0,
        // where 1,1 and 1,2 complete its three.
        const char* board;
        // Laid out like the board, with "N" for a cell left bare: "B N N" covers only 0,0. An
        // empty text covers nothing.
        const char* cover;
        Prepare prepare;
        // Both are row, column. The order matters: obj1 is the piece whose lines are tested, and
        // exchanging the two can turn "yes" into "no".
        std::pair<int, int> obj1, obj2;
        // PD_CanRemoveAndSkill, then PD_CanRemoveSkill with C, T, X and H, then GetTipList
        const char* move;
        const char* c;
        const char* t;
        const char* x;
        // The H test passes for more than exactly four: the line of five gets "yes" here too, with
        // its four other cells.
        const char* h;
        const char* tip;
    } cases[] = {
        {"a special moves into any uncovered neighbour, even one that may not move", "A*H NK C", "", {}, {0, 0}, {0, 1},
         "yes kept", "no", "no", "no", "no", "no"},
        {"the colour bomb is a special too", "G B C", "", {}, {0, 0}, {0, 1}, "yes kept", "no", "no", "no", "no", "no"},
        {"a covered special is no move", "A*H B C", "B N N", {}, {0, 0}, {0, 1}, "no", "no", "no", "no", "no", "no"},
        {"nor a special beside a covered cell, whatever the cover", "A*H B C", "N B N", {}, {0, 0}, {0, 1}, "no", "no",
         "no", "no", "no", "no"},
        {"a plain piece beside one that may not move", "A NK A A", "", {}, {0, 0}, {0, 1}, "no", "no", "no", "no", "no",
         "no"},
        {"a line of three", "B A A\nA C D", "", {}, {0, 0}, {1, 0}, "yes 1,1 1,2", "no", "no", "no", "no",
         "yes 1,1 1,2"},
        {"a piece not at rest breaks the run", "B A A\nA C D", "", busy(1, 2), {0, 0}, {1, 0}, "no", "no", "no", "no",
         "no", "no"},
        {"a line of five: the colour bomb's test leaves the list", "C D A E C\nA A B A A", "", {}, {1, 2}, {0, 2},
         "yes 0,0 0,1 0,3 0,4", "yes kept", "no", "no", "yes 0,0 0,1 0,3 0,4", "yes 0,0 0,1 0,3 0,4"},
        {"three across and three along make a T, not a line of four", "C A D E\nA B A A\nD A E C", "", {}, {1, 0},
         {1, 1}, "yes 1,2 1,3 2,1 0,1", "no", "yes 1,2 1,3 2,1 0,1", "no", "no", "yes 1,2 1,3 2,1 0,1"},
        {"four in a line and nothing across make an H, not a T", "C A E C\nA B A A", "", {}, {1, 1}, {0, 1},
         "yes 0,0 0,2 0,3", "no", "no", "no", "yes 0,0 0,2 0,3", "yes 0,0 0,2 0,3"},
        {"a square alone is a plane's shape but no move", "A A C\nA B A", "", {}, {0, 2}, {0, 1}, "no", "no", "no",
         "yes 0,0 1,1", "no", "no"},
        {"a square closed by the piece that comes back counts as well", "A A C\nA B A", "", {}, {0, 1}, {0, 2}, "no",
         "no", "no", "yes", "no", "no"},
        {"a square of pieces under a cover other than B is none", "A A C\nA B A", "N NX N\nN N N", {}, {0, 2}, {0, 1},
         "no", "no", "no", "no", "no", "no"},
        {"only the moved piece's lines count: helping the other piece is no move", "A B B\nB C D", "", {}, {1, 0},
         {0, 0}, "no", "no", "no", "no", "no", "no"},
        {"the same swap the other way round", "A B B\nB C D", "", {}, {0, 0}, {1, 0}, "yes 1,1 1,2", "no", "no", "no",
         "no", "yes 1,1 1,2"},
        {"two specials of a colour swapped: a plain line for the hint, whatever lines up", "C D\nA B", "",
         [](BoardHarness& b) {
             // Only the skill types change; the keys stay A and B on a board with no two equal
             // letters, so no line can account for the "yes" answers.
             b.PieceAt(0, 0)->data.skillType = SkilltarvinType::H_SKILL;
             b.PieceAt(0, 1)->data.skillType = SkilltarvinType::V_SKILL;
         },
         {0, 0}, {0, 1}, "yes kept", "no", "no", "no", "no", "yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a new board, since prepare may change its pieces. The extra rows define
        // the blocker NK and the cover NX that some cases name.
        BoardHarness board({.level = BoardHarness::KeysLevel(c.board, {.floor = "", .cover = c.cover}),
                            .rows = {kBlocker, {"DataGameTop", "NX|3|20|x||0|0|0|1|0||"}}});
        // A failed load ends the whole test here, before the pieces below are dereferenced.
        ASSERT_EQ(board.LoadErrorText(), "");
        // Most cases leave prepare as {}, and calling an empty std::function throws.
        if (c.prepare) c.prepare(board);
        // Taken after prepare, so that its changes are not mistaken for the finder's.
        const std::string before = board.Picture();
        Obj& obj1 = *board.PieceAt(c.obj1.first, c.obj1.second);
        const Obj* obj2 = board.PieceAt(c.obj2.first, c.obj2.second);
        const game::ObjGevelmoraneration& finder = board.pieces();
        const auto shape = [&](SkilltarvinType kind) {
            // Ask starts a new list on each call, so no kind sees what the one before it
            // highlighted.
            return Ask(obj1, [&](ObjList& w) { return finder.PD_CanRemoveSkill(&obj1, obj2, w, kind); });
        };
        EXPECT_EQ(Ask(obj1, [&](ObjList& w) { return finder.PD_CanRemoveAndSkill(&obj1, obj2, w, 2); }), c.move);
        EXPECT_EQ(shape(SkilltarvinType::C_SKILL), c.c);
        EXPECT_EQ(shape(SkilltarvinType::T_SKILL), c.t);
        EXPECT_EQ(shape(SkilltarvinType::X_SKILL), c.x);
        EXPECT_EQ(shape(SkilltarvinType::H_SKILL), c.h);
        EXPECT_EQ(Ask(obj1, [&](ObjList& w) { return finder.GetTipList(&obj1, obj2, w, 2); }), c.tip);
        EXPECT_EQ(board.Picture(), before);  // the finder only looks
        EXPECT_EQ(shape(SkilltarvinType::V_SKILL), "no");  // kinds without a shape test never pass
    }
}

} // namespace
