// The motions of pieces: each ends in its callback on time; the piece keeps its state and order right
// around them; nudges spare covered and fixed pieces; a piece shows where it is drawn while it moves.
#include <gtest/gtest.h>

#include <functional>

#include "play/board/DatavelmoraManager.h"
#include "play/flow/ObjAnimManager.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "support/BoardHarness.h"

namespace {

using engine::Vec3;
using game::DatavelmoraManager;
using game::Obj;
using game::ObjState;
using testsupport::BoardHarness;

// Row first, then column, with row 0 at the bottom. Columns lie 0.76 apart.
Vec3 Cell(int row, int col) { return DatavelmoraManager::GetPositionByRowCol(row, col); }
// The tolerance is a small fraction of the 0.76 between columns, so a neighbouring cell can never
// pass for the right one.
bool Near(Vec3 a, Vec3 b) { return Vec3::Distance(a, b) < 0.01f; }
// The cell must hold a piece, for the pointer is followed without a test. Checks on a cell that
// may have been emptied call PieceAt instead.
Obj& At(BoardHarness& board, int row, int col) { return *board.PieceAt(row, col); }
// A match test ran: every one asks for a removal pass, and the pass ends in a drop request.
bool Tested(BoardHarness& board) { return board.DropRequests() > 0; }

TEST(PieceMotion, EachMotionEndsInItsCallbackOnTime) {
    using Act = std::function<void(BoardHarness&)>;
    using Done = std::function<bool(BoardHarness&)>;
    // Nine columns: columns 5 and 6 lie at x 0.76 and 1.52, columns 3 and 4 at -0.76 and 0. The board
    // is full, so that the level's first drop pass (at 0.4 s) leaves it as it is.
    const std::string wide = "A B C D E A B C D\nC D E A B C D E A\nE A B C D E A B C";
    // Each case starts one motion by hand, and its done test reads a trace that the end of the
    // motion leaves, such as a flag, a state or a drop request. The start must therefore clear
    // that trace where it could already be set.
    const struct {
        const char* name;
        std::string board;
        Act start;
        float seconds;
        Done done;
    } cases[] = {
        {"a fall of three cells straight down: 0.2 x sqrt(3) s", "A\n_\n_\n_",
         [](BoardHarness& b) {
             Obj& p = At(b, 3, 0);
             // The end of the fall sets this flag again, so clearing it makes the callback
             // visible.
             p.data.enterGame = false;
             // A path holds cells, with the row in x and the column in y. It needs a variable of
             // its own because IEDrop_Path writes to it.
             std::vector<Vec3> path = {{2, 0, 0}, {1, 0, 0}, {0, 0, 0}};
             p.animManager->IEDrop_Path(path, false);
             EXPECT_EQ(p.data.objState(), ObjState::Drop);
         },
         0.3464f, [](BoardHarness& b) { return At(b, 3, 0).data.enterGame && Near(At(b, 3, 0).GetImgPostion(), Cell(0, 0)); }},
        {"a slide whose x crosses a whole unit adds a cell's length", wide,
         [](BoardHarness& b) {
             // The time is 0.2 s times the root of the length in cells, measured straight from
             // start to end. From 2,5 to 0,6 that is two down and one across, 2.236 cells. As x
             // goes from 0.76 to 1.52 it passes 1, which adds a cell: 0.2 x sqrt(3.236) = 0.3598
             // s.
             std::vector<Vec3> path = {{1, 5, 0}, {0, 6, 0}};
             At(b, 2, 5).data.enterGame = false;
             At(b, 2, 5).animManager->IEDrop_Path(path, false);
         },
         0.3598f, [](BoardHarness& b) { return At(b, 2, 5).data.enterGame; }},
        {"a slide that stays between x -1 and 1 adds nothing", wide,
         [](BoardHarness& b) {
             // The same shape two columns to the left: x goes from -0.76 to 0 and nothing is
             // added, so 0.2 x sqrt(2.236) = 0.2991 s.
             std::vector<Vec3> path = {{1, 3, 0}, {0, 4, 0}};
             At(b, 2, 3).data.enterGame = false;
             At(b, 2, 3).animManager->IEDrop_Path(path, false);
         },
         0.2991f, [](BoardHarness& b) { return At(b, 2, 3).data.enterGame; }},
        {"a refused swap asked twice bounces once, for about 0.5 s", "A B",
         [](BoardHarness& b) {
             // Each of the two pieces is asked for its own bounce, as the two sides of one swap.
             At(b, 0, 0).SetBackAnimation(&At(b, 0, 1).gameObject());
             At(b, 0, 1).SetBackAnimation(&At(b, 0, 0).gameObject());
             const int tweens = engine::Tweens::Count();
             At(b, 0, 0).SetBackAnimation(&At(b, 0, 1).gameObject());
             // A repeated request while the bounce runs must start no further tween, or the piece
             // would be driven by two at once.
             EXPECT_EQ(engine::Tweens::Count(), tweens);
         },
         0.5f,
         [](BoardHarness& b) {
             return At(b, 0, 0).data.objState() == ObjState::None && At(b, 0, 1).data.objState() == ObjState::None;
         }},
        {"a plain move: distance / 5 x 0.78 s", "A B", [](BoardHarness& b) { At(b, 0, 0).MoveTo(Cell(0, 1)); }, 0.1186f,
         [](BoardHarness& b) { return At(b, 0, 0).data.objState() == ObjState::None; }},
        // Under a roof of holes, so that no new piece takes the emptied cell.
        {"a slide into a special reports after 0.05 s, and the piece is taken off", ". .\nA B",
         [](BoardHarness& b) {
             At(b, 0, 0).data.changeSkillMove = true;
             // The piece leaves the grid long before the slide itself is over, so the done test
             // looks at the cell and not at the piece.
             At(b, 0, 0).animManager->ChangeSkillMove(Cell(0, 1).x, Cell(0, 1).y, 0);
         },
         0.05f, [](BoardHarness& b) { return !b.PieceAt(0, 0); }},
        {"a portal pass sinks, comes out above the exit and is tested there", "A _ _\n_ _ _",
         [](BoardHarness& b) {
             // The state of a portal pass is set by hand: entry from 1,0 and exit at 0,2. The grid
             // is not told, so the piece is still found under 1,0 when the pass is over.
             Obj& p = At(b, 1, 0);
             p.data.portalPos = {0, 2};
             p.data.pos = {0, 2};
             p.data.portalDropIng = true;
             p.dropPath = {{0, 1, 0}};
             p.animManager->DropPortal();
         },
         0.2f, [](BoardHarness& b) { return !At(b, 1, 0).data.portalDropIng && Tested(b); }},
        {"a frog's partner steps down and is tested", "A\nB",
         [](BoardHarness& b) { At(b, 1, 0).animManager->MoveToqw2(Cell(0, 0)); }, 0.4f,
         [](BoardHarness& b) { return Tested(b); }},
        {"a frog hops up in front of the others", "A\nB",
         [](BoardHarness& b) {
             At(b, 0, 0).animManager->MoveToQw(Cell(1, 0));
             // Checked before any frame runs: the piece must be in front from the very start of
             // the hop, and it goes back to z 0 at the end.
             EXPECT_EQ(At(b, 0, 0).transform().position().z, -10);
         },
         0.4f,
         [](BoardHarness& b) {
             const Obj& p = At(b, 0, 0);
             return p.data.objState() == ObjState::None && p.transform().position().z == 0;
         }},
        {"a shuffle move puts the piece back at rest", "A B",
         [](BoardHarness& b) {
             // Raised first, so that the order of -9 at the end can only come from the motion
             // putting it back.
             At(b, 0, 0).SetOrderLayer(1, 30);
             At(b, 0, 0).CloseShuffleAnim(Cell(0, 1));
         },
         0.5f, [](BoardHarness& b) { return At(b, 0, 0).img->sortingOrder() == -9; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(BoardHarness::KeysLevel(c.board));
        ASSERT_EQ(board.LoadErrorText(), "");
        c.start(board);
        // Looked at 0.03 s before the time and 0.03 s after it, about two frames either side. A
        // callback that comes early fails as surely as one that comes late: for the plain move of
        // 0.1186 s the two looks fall at about 0.09 and 0.15 s.
        board.RunFor(c.seconds - 0.03f);
        EXPECT_FALSE(c.done(board));
        board.RunFor(0.06f);
        EXPECT_TRUE(c.done(board));
    }
}

TEST(PieceMotion, TheEndsLeaveEachPieceWhereItBelongs) {
    {
        SCOPED_TRACE("a refused swap");
        BoardHarness board(BoardHarness::KeysLevel("A B"));
        // One side of the swap is enough here; the partner stays where it is.
        At(board, 0, 0).SetBackAnimation(&At(board, 0, 1).gameObject());
        board.RunFor(0.1f);
        EXPECT_LT(Vec3::Distance(At(board, 0, 0).transform().position(), Cell(0, 1)), 0.2f);  // out at its partner
        EXPECT_TRUE(board.RunUntilStill(1));
        EXPECT_TRUE(Near(At(board, 0, 0).transform().position(), Cell(0, 0)));
        // The bounce may also change size and turn on the way, so both are checked exactly: a
        // remainder would add up over many refused swaps.
        EXPECT_EQ(At(board, 0, 0).transform().localScale(), Vec3::One());
        EXPECT_EQ(At(board, 0, 0).transform().localRotationZ(), 0);
    }
    {
        SCOPED_TRACE("a portal pass");
        BoardHarness board(BoardHarness::KeysLevel("A _ _\n_ _ _"));
        Obj& p = At(board, 1, 0);
        p.data.portalPos = {0, 2};
        p.dropPath = {{0, 1, 0}};
        p.animManager->DropPortal();
        EXPECT_EQ(p.data.objState(), ObjState::Drop);
        // Just past the middle of the 0.2 s: the sinking half is over and the piece has jumped to
        // the exit's column. It is now drawn between row 1 and row 0 of column 2, on its way down.
        board.RunFor(0.11f);
        // The portal and the path are given up at the jump, not at the end of the pass. The value
        // -1,-1 stands for no portal, as 0,0 is a real cell.
        EXPECT_EQ(p.data.portalPos, (engine::Vec2{-1, -1}));
        EXPECT_TRUE(p.dropPath.empty());
        EXPECT_LT(p.GetImgPostion().y, Cell(1, 2).y);
        EXPECT_GT(p.GetImgPostion().y, Cell(0, 2).y);
        EXPECT_EQ(p.GetImgPostion().x, Cell(0, 2).x);
        board.RunFor(0.1f);
        EXPECT_TRUE(Near(p.GetImgPostion(), Cell(0, 2)));
    }
    {
        SCOPED_TRACE("a pause ends a portal step as its end would");
        BoardHarness board(BoardHarness::KeysLevel("A _ _\n_ _ _"));
        Obj& p = At(board, 1, 0);
        p.data.portalPos = {0, 2};
        p.animManager->DropPortal();
        board.RunFor(0.05f);
        // Pausing at 0.05 s, in the middle of the sinking, must still do the work of that step's
        // end: the piece stands above the exit and its portal is cleared. Otherwise it would be
        // left half sunk with a portal still to pass.
        engine::Tweens::Pause(&p.gameObject());
        EXPECT_TRUE(Near(p.GetImgPostion(), Cell(1, 2)));
        EXPECT_EQ(p.data.portalPos, (engine::Vec2{-1, -1}));
    }
    {
        SCOPED_TRACE("a slide into a special: taken off as it shrinks, gone when it arrives");
        BoardHarness board(BoardHarness::KeysLevel(". .\nA B"));  // no new piece takes the cell
        // A Ref and not a plain reference, because the object is destroyed during this part. The
        // Ref then tests false, where a reference would dangle.
        const engine::Ref<Obj> slid = &At(board, 0, 0);
        slid->animManager->ChangeSkillMove(Cell(0, 1).x, Cell(0, 1).y, 0);
        board.RunFor(0.41f);
        // Off the grid but still alive: the cell is free for others while the picture goes on
        // shrinking.
        EXPECT_EQ(board.PieceAt(0, 0), nullptr);
        ASSERT_TRUE(slid);
        EXPECT_LT(slid->transform().localScale().x, 0.3f);
        board.RunFor(0.01f);
        ASSERT_TRUE(slid);
        // At 0.42 s it is almost at the special; by 0.47 s the object is gone.
        EXPECT_LT(Vec3::Distance(slid->GetImgPostion(), Cell(0, 1)), 0.08f);
        board.RunFor(0.05f);
        EXPECT_FALSE(slid);
    }
    {
        SCOPED_TRACE("a fall ends with a dip of the picture");
        BoardHarness board(BoardHarness::KeysLevel("A\n_"));
        std::vector<Vec3> path = {{0, 0, 0}};
        At(board, 1, 0).animManager->IEDrop_Path(path, false);
        // The vector is changed in place, so a caller must not read it as rows and columns after
        // the call.
        EXPECT_EQ(path[0], Cell(0, 0));  // the cells become board positions
        // A fall of one cell takes 0.2 s, and 0.04 s more falls within the dip.
        board.RunFor(0.2f + 0.04f);
        // The dip moves the child that carries the picture; the piece itself is already on its
        // cell.
        EXPECT_LT(At(board, 1, 0).imgTr->transform().localPosition().y, -0.02f);
        board.RunFor(0.2f);
        EXPECT_EQ(At(board, 1, 0).imgTr->transform().localPosition().y, 0);
    }
}

TEST(PieceMotion, AMoveThatEndsWhileThePieceWaitsToBeRemovedLeavesItWaitingAtItsOrder) {
    BoardHarness board(BoardHarness::KeysLevel("A B\nC D"));
    Obj& waiting = At(board, 0, 0);
    Obj& plain = At(board, 1, 0);
    // Both pieces get the same treatment, so the state set halfway is the one thing that can make
    // their ends differ.
    for (Obj* p : {&waiting, &plain}) {
        p->data.portalEnds = {{1, 1}};
        p->SetOrderLayer(1, 30);
        // One column to the right takes about 0.12 s: the state below is changed at 0.05 s, in
        // mid-move, and the move is over at 0.25 s.
        p->MoveTo(p->GetImgPostion() + Vec3{0.76f, 0, 0});
        EXPECT_TRUE(p->data.portalEnds.empty());  // emptied at the request
        EXPECT_EQ(p->data.objState(), ObjState::MoveIng);
    }
    board.RunFor(0.05f);
    waiting.data.objState(ObjState::WaitRemove);
    board.RunFor(0.2f);
    // The end of a move resets state and order for a piece still marked as moving. Doing so here
    // would take the piece out of the removal that waits for it and drop it behind its neighbours.
    EXPECT_EQ(waiting.data.objState(), ObjState::WaitRemove);
    EXPECT_EQ(waiting.img->sortingOrder(), 30);
    EXPECT_EQ(plain.data.objState(), ObjState::None);
    EXPECT_EQ(plain.img->sortingOrder(), -9);
}

TEST(PieceMotion, BlastsNudgeOnlyUncoveredPiecesThatFall) {
    using Nudge = std::function<void(Obj&)>;
    // Both kinds of blast must push the first piece to the right and follow the same two
    // exceptions.
    const struct {
        const char* name;
        Nudge nudge;
    } nudges[] = {
        {"a blast one unit left of the first cell", [](Obj& p) { p.ObjDeviationAnim(Cell(0, 0) - Vec3{1, 0, 0}); }},
        {"a line blast", [](Obj& p) { p.ObjDeviationAnim_HV({1, 0}, 0); }},
    };
    for (const auto& n : nudges) {
        SCOPED_TRACE(n.name);
        // The three columns are the three cases: the first piece is free, the second lies under a
        // cover, and the third is made fixed on the next line.
        BoardHarness board(BoardHarness::KeysLevel("A B C", {.floor = "", .cover = "N B N"}));
        At(board, 0, 2).data.drop = false;
        // The nudge is asked of every piece directly, so it is the piece that refuses, not the
        // caller that leaves it out.
        for (int col = 0; col < 3; ++col) n.nudge(At(board, 0, col));
        board.RunFor(0.32f);
        EXPECT_GT(At(board, 0, 0).imgTr->transform().localPosition().x, 0.05f);
        EXPECT_EQ(At(board, 0, 1).imgTr->transform().localPosition(), Vec3{});  // covered
        EXPECT_EQ(At(board, 0, 2).imgTr->transform().localPosition(), Vec3{});  // does not fall
        // A nudge counts as movement for the board, even though no piece leaves its cell.
        EXPECT_FALSE(board.Still());
        EXPECT_TRUE(board.RunUntilStill(1));
        EXPECT_EQ(At(board, 0, 0).imgTr->transform().localPosition(), Vec3{});
        // Compared exactly: the nudge shifts the picture's child, and the position used for the
        // grid must not drift at all.
        EXPECT_EQ(At(board, 0, 0).GetImgPostion(), Cell(0, 0));  // the piece itself stays
    }
}

TEST(PieceMotion, APieceGivesWhereItIsDrawnWhileItMoves) {
    BoardHarness board(BoardHarness::KeysLevel("A B C D"));
    Obj& piece = At(board, 0, 0);
    // Three columns are 2.28 units, and 2.28 / 5 x 0.78 is about 0.356 s, so the look at 0.18 s
    // comes near the middle.
    piece.MoveTo(Cell(0, 3));  // 0.36 s
    board.RunFor(0.18f);
    const Vec3 drawn = piece.GetImgPostion();
    EXPECT_EQ(drawn, piece.transform().localPosition());
    // Half a unit away from both ends, so neither the start nor the goal can be given in place of
    // the drawn position.
    EXPECT_GT(drawn.x, Cell(0, 0).x + 0.5f);
    EXPECT_LT(drawn.x, Cell(0, 3).x - 0.5f);
    EXPECT_EQ(piece.data.pos, (engine::Vec2{0, 0}));  // its cell is the grid's business
}

TEST(PieceMotion, APieceMakesItsShakeStateMachineOnFirstUseAndASetUpDropsIt) {
    BoardHarness board(BoardHarness::KeysLevel("A B"));
    Obj& piece = At(board, 0, 0);
    EXPECT_EQ(piece.GetComponent<engine::Animator>(), nullptr);
    piece.PlaySkillC_ShakcAnim();
    engine::Animator* shake = piece.GetComponent<engine::Animator>();
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->controllerName(), "pieces");
    EXPECT_TRUE(shake->GetBool("Shake_C"));
    piece.Close_Shake();
    // Stopping the shake clears the flags but keeps the component, so the next shake of the same
    // use need not make another.
    EXPECT_EQ(piece.GetComponent<engine::Animator>(), shake);
    for (const char* flag : {"U", "D", "L", "R", "Size"}) EXPECT_FALSE(shake->GetBool(flag));

    // The pooled object set up again: no shake flags of its last use.
    piece.Init(0, 0, "A", -1, "");
    // Long enough for at least one frame to run between the set-up and the look at the component.
    board.RunFor(0.02f);
    EXPECT_EQ(piece.GetComponent<engine::Animator>(), nullptr);
    piece.Close_Shake();  // nothing to stop: no state machine is made for it
    EXPECT_EQ(piece.GetComponent<engine::Animator>(), nullptr);
    piece.PlaySkillC_ShakcAnim();  // the next shake makes a fresh one
    ASSERT_NE(piece.GetComponent<engine::Animator>(), nullptr);
    // A fresh state machine must not bring back a direction or size flag from the shake before.
    for (const char* flag : {"U", "D", "L", "R", "Size"}) EXPECT_FALSE(piece.GetComponent<engine::Animator>()->GetBool(flag));
}

} // namespace
