// The board's touch, as gestures through the engine's input: which neighbour a drag picks, what a tap
// does, the release guard, the presses that belong to the UI, pieces that must not be taken, and the
// booster taps.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "play/board/DatavelmoraManager.h"
#include "play/board/DropManager.h"
#include "play/board/PoolManager.h"
#include "board_ui/GameUI.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "board_ui/PropsSkillBG.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "platform/ui/RectTransform.h"
#include "support/BoardHarness.h"

namespace {

using engine::Vec2;
using game::GameManager;
using game::ObjState;
using game::PropsSkillType;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

// Under a roof, so that nothing refills: C A C / A B A / B A B, with a row special in a corner.
const char* kBoard = ". . . .\nC A C D\nA B A C\nB A B C*H";

struct Touch {
    explicit Touch(const std::string& picture = kBoard, int number = 1, const std::string& covers = "",
                   Vec2 screen = {540, 960})
        : board(BoardHarness::Setup{.level = BoardHarness::KeysLevel(picture, {.floor = "", .cover = covers}),
                                    .number = number,
                                    .screen = screen}) {
        EXPECT_TRUE(board.Settle());
        EXPECT_TRUE(board.WaitUntilPlayable());
    }
    engine::headless::HeadlessRunner& input() { return board.game().runner(); }
    // Presses on a cell's centre and moves by each offset in a frame of its own (pixels, y down).
    void Drag(int row, int col, std::initializer_list<Vec2> offsets) {
        const Vec2 at = board.CellToScreen(row, col);
        input().PointerDown(at);
        board.game().RunFrames(1);
        last = at;
        for (const Vec2 d : offsets) {
            last = at + d;
            input().PointerMove(last);
            board.game().RunFrames(1);
        }
    }
    // Moves the held pointer to an offset from the last press's cell centre.
    void MoveBy(int row, int col, Vec2 d) {
        last = board.CellToScreen(row, col) + d;
        input().PointerMove(last);
        board.game().RunFrames(1);
    }
    void Release() {
        input().PointerUp(last);
        board.game().RunFrames(1);
    }
    // A press and a release on a cell, whatever it holds.
    void TapCell(int row, int col) {
        Drag(row, col, {});
        Release();
    }
    // The cells of the pieces now, to tell afterwards which one a drag chose.
    void Note() {
        before.clear();
        for (int row = 0; row < board.objArray().rows(); ++row)
            for (int col = 0; col < board.objArray().cols(); ++col)
                if (board.IdAt(row, col)) before[board.IdAt(row, col)] = Vec2{float(row), float(col)};
    }
    // Where the neighbour the drag chose stood before: the piece besides the pressed one that moves
    // (into the swap, or out and back).
    std::optional<Vec2> Chosen(int row, int col) const {
        for (const auto& [id, cell] : before) {
            const Vec2 now = board.CellOf(id);
            const game::Obj* piece = board.PieceAt(int(now.x), int(now.y));
            if (cell == Vec2{float(row), float(col)} || !piece) continue;
            if (piece->data.objState() == ObjState::MoveIng) return cell;
        }
        return std::nullopt;
    }
    bool Picked() const { return board.manager().selectObj.TryGet() != nullptr; }
    // The hits of specials since the board settled.
    List Calls() const { return board.HitLog(); }
    int Moves() const { return game::DatavelmoraManager::moveStep(); }

    BoardHarness board;
    Vec2 last{0, 0};
    std::map<int64_t, Vec2> before;
};

// The drag's reach is 40 pixels of the UI's 720 x 1280 reference: 30 window pixels at 540 x 960, 15 at
// 270 x 480, 60 at 1080 x 1920, the same share of a cell in each.
TEST(Touch, TheDragChoosesItsNeighbourPastItsReachVerticallyOnATie) {
    const struct {
        const char* name;
        std::vector<Vec2> offsets;  // in reaches
        std::optional<Vec2> chosen;  // (row, column)
    } cases[] = {
        {"the reach right: nothing", {{0.5f, 0}, {1, 0}}, std::nullopt},
        {"a little more right: the right neighbour", {{0.5f, 0}, {1.05f, 0}}, Vec2{1, 2}},
        {"left", {{-1.05f, 0}}, Vec2{1, 0}},
        {"up the screen: the row above", {{0, -1.05f}}, Vec2{2, 1}},
        {"down the screen: the row below", {{0, 1.05f}}, Vec2{0, 1}},
        {"as far right as up: vertical", {{1.2f, -1.2f}}, Vec2{2, 1}},
        {"a little more right than up: across", {{1.25f, -1.2f}}, Vec2{1, 2}},
    };
    const struct {
        Vec2 screen;
        float reach;
    } windows[] = {{{540, 960}, 30}, {{270, 480}, 15}, {{1080, 1920}, 60}};
    for (const auto& w : windows)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(int(w.screen.x)) + "x" + std::to_string(int(w.screen.y)) + ": " + c.name);
            Touch t(kBoard, 1, "", w.screen);
            t.Note();
            t.Drag(1, 1, {});
            for (const Vec2 d : c.offsets) t.MoveBy(1, 1, d * w.reach);
            EXPECT_EQ(t.Chosen(1, 1), c.chosen);
            t.Release();
        }
}

// In a small window a drag of one cell is far shorter than 40 pixels, and swaps; in a large one a
// drag past 40 pixels but within the reach does not.
TEST(Touch, ADragOfACellSwapsInAnyWindow) {
    for (const Vec2 screen : {Vec2{270, 480}, Vec2{540, 960}, Vec2{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        Touch t(kBoard, 1, "", screen);
        const Vec2 cell = t.board.CellToScreen(1, 2) - t.board.CellToScreen(1, 1);
        if (screen.x == 270) EXPECT_LT(cell.x, 40);
        EXPECT_TRUE(t.board.Swap(1, 1, 1, 2));
        EXPECT_EQ(t.Moves(), 19);
    }
    Touch large(kBoard, 1, "", {1080, 1920});
    large.Note();
    large.Drag(1, 1, {{45, 0}});
    EXPECT_EQ(large.Chosen(1, 1), std::nullopt);
}

TEST(Touch, DraggingUpSwapsWithTheRowAboveAndSpendsTheMove) {
    Touch t;
    EXPECT_TRUE(t.board.Swap(0, 1, 1, 1));
    EXPECT_EQ(t.Moves(), 19);
    ASSERT_TRUE(t.board.RunUntilStill());
    // Row 1 made A A A and row 0 B B B; what stood above fell, the D sliding in from the side.
    EXPECT_EQ(t.board.Picture(), ". . . .\n_ _ _ _\n_ _ D C\nC A C C*H");
}

TEST(Touch, ADragOffTheBoardOrOntoAnEmptyCellDropsThePick) {
    {
        SCOPED_TRACE("off the right edge");
        Touch t;
        t.Note();
        t.Drag(1, 3, {{60, 0}});
        EXPECT_FALSE(t.Picked());
        EXPECT_FALSE(t.Chosen(1, 3));
        t.Release();
        EXPECT_EQ(t.Moves(), 20);
    }
    {
        SCOPED_TRACE("onto an empty cell: the next frame picks again under the pointer");
        Touch t(". . .\nA _ C\nB A B");
        t.Drag(1, 0, {{60, 0}});
        EXPECT_FALSE(t.Picked());
        // On over a piece, still held: a new pick there.
        t.MoveBy(1, 2, {0, 0});
        t.board.game().RunFrames(1);
        EXPECT_TRUE(t.Picked());
        t.Release();
    }
}

TEST(Touch, ARefusedSwapBouncesAndTheSamePressTriesNothingElse) {
    Touch t;
    t.Note();
    t.Drag(2, 3, {{0, 50}, {-60, 50}, {-60, -60}});  // down (D-C: no line), then left, then up
    EXPECT_EQ(t.board.Sounds(), List{"switch_sound_2"});
    EXPECT_EQ(t.Chosen(2, 3), (Vec2{1, 3}));
    t.Release();
    EXPECT_EQ(t.Moves(), 20);
    ASSERT_TRUE(t.board.RunUntilStill());
    EXPECT_EQ(t.board.Picture(), ". . . .\nC A C D\nA B A C\nB A B C*H");
}

TEST(Touch, APressWithin400msOfAReleaseIsIgnoredUntilTheGuardHasPassed) {
    Touch t;
    t.Drag(2, 0, {});
    t.Release();
    t.board.RunFor(0.3f);
    t.Drag(0, 1, {});
    EXPECT_FALSE(t.Picked());
    t.board.RunFor(0.12f);  // still held: once the guard has passed, the pick is made under the pointer
    EXPECT_TRUE(t.Picked());
    t.MoveBy(0, 1, {0, -50});  // up: a line
    EXPECT_EQ(t.Moves(), 19);
    t.Release();
}

TEST(Touch, ATapOnAnIdleSpecialFiresItAndSpendsAMoveAPlainPieceOrAClaimedSpecialNothing) {
    {
        SCOPED_TRACE("an idle special");
        Touch t;
        t.TapCell(0, 3);
        EXPECT_EQ(t.Moves(), 19);
        ASSERT_TRUE(t.board.RunUntilStill());
        // The tap hits the special, which clears its row outwards from its own cell.
        const std::string from = " H_SKILL ms-rr-H_SKILL from 0,3";
        EXPECT_EQ(t.Calls(), (List{"hit 0,3 None 0", "removed 0,3 H_SKILL ms-rr-H_SKILL", "hit 0,2" + from,
                                   "hit 0,1" + from, "hit 0,0" + from}));
    }
    {
        SCOPED_TRACE("a plain piece");
        Touch t;
        t.TapCell(0, 2);
        t.board.RunFor(0.5f);
        EXPECT_TRUE(t.Calls().empty());
        EXPECT_EQ(t.Moves(), 20);
    }
    {
        SCOPED_TRACE("a special a combination has claimed");
        Touch t;
        t.board.PieceAt(0, 3)->data.objState(ObjState::WaitRemove);
        t.TapCell(0, 3);
        t.board.RunFor(0.5f);
        EXPECT_TRUE(t.Calls().empty());
        EXPECT_EQ(t.Moves(), 20);
    }
}

TEST(Touch, ATapOnAPairOfSpecialsThatAlreadyGoesDoesNothing) {
    // Two wrapped specials swapped: they wait 1.5 s before their blast, and the board takes touches
    // meanwhile.
    Touch t(". . . .\nC D C D\nD C D C\nA*L B*L C D");
    ASSERT_TRUE(t.board.Swap(0, 0, 0, 1));
    t.board.RunFor(0.5f);
    ASSERT_TRUE(t.board.Playable());
    for (const int col : {0, 1}) {
        t.TapCell(0, col);
        t.board.RunFor(0.45f);
    }
    EXPECT_EQ(t.Moves(), 19);
    EXPECT_TRUE(t.Calls().empty());
    ASSERT_TRUE(t.board.RunUntilStill());
    // The pair goes once, in its own blast: each cell of the board is hit once.
    const List calls = t.Calls();
    ASSERT_EQ(calls.size(), 2u + 10);
    EXPECT_EQ(List(calls.begin(), calls.begin() + 2), (List{"removed 0,0 T_SKILL 0", "removed 0,1 T_SKILL 0"}));
}

TEST(Touch, ATapOnACoveredSpecialHitsTheCoverAndSpendsTheMove) {
    Touch t(". . . .\nC A C D\nA B A C\nB A B C*H", 1, "N N N N\nN N N N\nN N N N\nN N N B");
    ASSERT_EQ(t.board.Picture(), ". . . .\nC A C D\nA B A C\nB A B C*H[B]");
    t.TapCell(0, 3);
    EXPECT_EQ(t.Moves(), 19);
    ASSERT_TRUE(t.board.RunUntilStill());
    EXPECT_EQ(t.board.Picture(), ". . . .\nC A C D\nA B A C\nB A B C*H");  // the special stays, uncovered
    EXPECT_EQ(t.Calls(), List{"hit 0,3 None 0"});
}

TEST(Touch, APieceThatIsNotIdleIsNeverSwappedEvenAfterAnEarlierPick) {
    Touch t;
    t.Note();
    // A first press picks a piece and lets go without a swap.
    t.Drag(2, 3, {{0, 10}});
    t.Release();
    t.board.RunFor(0.45f);
    // The candy whose swap up would match is falling: the pick is refused and no drag swaps it.
    game::Obj& falling = *t.board.PieceAt(0, 1);
    falling.data.objState(ObjState::Drop);
    t.Drag(0, 1, {{0, -25}, {0, -50}, {0, -90}});
    EXPECT_FALSE(t.Chosen(0, 1));
    t.Release();
    EXPECT_EQ(t.Moves(), 20);
    EXPECT_EQ(falling.data.pos, (Vec2{0, 1}));
    EXPECT_TRUE(t.Calls().empty());
}

TEST(Touch, APickDoesNotOutliveTheBoardsBusySpellOrThePieceStartingToFall) {
    using Busy = std::function<void(Touch&, bool)>;
    const struct {
        const char* name;
        Busy busy;
    } cases[] = {
        {"a special plays", [](Touch& t, bool on) { t.board.manager().skillPlayIng = on; }},
        {"a shuffle runs", [](Touch& t, bool on) { t.board.manager().shufflePlayIng = on; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            SCOPED_TRACE("let go while the board is busy, then a new press held still on the piece below");
            Touch t;
            t.Note();
            t.Drag(1, 1, {});  // the B: picked, not moved
            c.busy(t, true);
            t.board.game().RunFrames(2);
            t.Release();
            t.board.game().RunFrames(2);
            // Pressed on the A below while the board is still busy, and held once it takes touches
            // again: measured from the earlier press this would read as a drag down from the B, and
            // swap the two into a line of A.
            t.Drag(0, 1, {});
            t.board.game().RunFrames(2);
            c.busy(t, false);
            t.MoveBy(0, 1, {3, 0});
            t.MoveBy(0, 1, {5, 0});
            EXPECT_FALSE(t.Chosen(0, 1));
            EXPECT_EQ(t.Moves(), 20);
            t.Release();
            ASSERT_TRUE(t.board.RunUntilStill());
            EXPECT_EQ(t.board.Picture(), ". . . .\nC A C D\nA B A C\nB A B C*H");
        }
        {
            SCOPED_TRACE("held on a piece through the busy spell: a drag after it swaps from under the finger");
            Touch t;
            t.Drag(0, 1, {});
            c.busy(t, true);
            t.board.game().RunFrames(3);
            c.busy(t, false);
            t.board.game().RunFrames(1);  // the board takes the finger again where it is
            t.MoveBy(0, 1, {0, -50});     // up: the line of A
            EXPECT_EQ(t.Moves(), 19);
            t.Release();
        }
    }
    {
        SCOPED_TRACE("the picked piece starts to fall before the drag");
        Touch t;
        t.Drag(0, 1, {});
        game::Obj& picked = *t.board.PieceAt(0, 1);
        picked.data.objState(ObjState::Drop);
        t.MoveBy(0, 1, {0, -50});
        EXPECT_EQ(t.Moves(), 20);
        EXPECT_EQ(picked.data.pos, (Vec2{0, 1}));
        EXPECT_EQ(t.board.Sounds(), List{});
        t.Release();
    }
}

// What is wrong with the board at rest, "" when nothing: every piece shown stands once on the grid,
// on the cell its record names, idle and drawn at that cell's position.
std::string Unsound(const BoardHarness& board) {
    std::string out;
    const auto fault = [&out](int row, int col, const char* what) {
        out += (out.empty() ? "" : "; ") + std::to_string(row) + "," + std::to_string(col) + " " + what;
    };
    std::set<const game::Obj*> onGrid;
    for (int row = 0; row < board.objArray().rows(); ++row)
        for (int col = 0; col < board.objArray().cols(); ++col) {
            const game::Obj* piece = board.PieceAt(row, col);
            if (!piece) continue;
            if (!onGrid.insert(piece).second) fault(row, col, "twice on the grid");
            if (piece->data.pos != Vec2{float(row), float(col)}) fault(row, col, "names another cell");
            if (piece->data.objState() != ObjState::None) fault(row, col, "not idle");
            const engine::Vec3 cell = game::DatavelmoraManager::GetPositionByRowCol(row, col);
            if (engine::Vec3::Distance(piece->transform().localPosition(), cell) > 0.01f) fault(row, col, "off its cell");
        }
    for (const engine::Ref<engine::GameObject>& made : game::PoolManager::instance->objs) {
        const engine::GameObject* g = made.TryGet();
        const game::Obj* piece = g && g->activeInHierarchy() ? g->GetComponent<game::Obj>() : nullptr;
        if (piece && !onGrid.count(piece)) out += (out.empty() ? "" : "; ") + std::string("a piece shown off the grid");
    }
    return out;
}

// Under a roof: the pieces of cells are taken off and the pieces above them start to fall.
void StartFall(Touch& t, std::initializer_list<Vec2> cells) {
    for (const Vec2 cell : cells) t.board.Empty(int(cell.x), int(cell.y));
    t.board.game().RunFrames(1);
    game::DropManager::instance->StartDetectDrop(false);
}

// The middle column emptied under the A on top: the A falls three cells onto the bottom row, through
// the cell between the upper A and the C, and that C slides down into the cell below it. Dragged in
// from the left, the falling A lines up with the A A; in the second board it lines up with nothing.
const char* kFallLine = ". . .\n. A .\nA D C\nA B D\nB D C";
const char* kFallBounce = ". . .\n. A .\nB D C\nA B D\nB D C";
const std::initializer_list<Vec2> kMiddle = {{0, 1}, {1, 1}, {2, 1}};

TEST(Touch, ADragOntoANeighbourStillFallingChoosesNothingAndTheBoardStaysSound) {
    const struct {
        const char* name;
        const char* board;
        std::initializer_list<Vec2> emptied;
        float after;  // seconds into the fall
        int row1, col1, row2, col2;
        bool onGrid;  // the neighbour's cell already holds the falling piece
        const char* picture;  // what the fall alone leaves
    } cases[] = {
        {"falling into the cell: the swap would line up", kFallLine, kMiddle, 0.1f, 0, 0, 0, 1, true,
         ". . .\n. _ .\nA _ _\nA C D\nB A C"},
        {"falling into the cell: the swap would bounce", kFallBounce, kMiddle, 0.1f, 0, 0, 0, 1, true,
         ". . .\n. _ .\nB _ _\nA C D\nB A C"},
        // Nothing can fall into the cell under the hole: the B on its left slides down into it.
        {"sliding into the cell: the swap would line up", ". . .\nC D B\nB . B\nA E A", {{0, 1}}, 0.07f, 0, 2, 0, 1, true,
         ". . .\n_ D B\nC . B\nA B A"},
        {"passing the cell on its way down", kFallLine, kMiddle, 0.18f, 2, 0, 2, 1, false,
         ". . .\n. _ .\nA _ _\nA C D\nB A C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Touch t(c.board);
        StartFall(t, c.emptied);
        t.board.RunFor(c.after);
        const game::Obj* neighbour = t.board.PieceAt(c.row2, c.col2);
        if (c.onGrid) ASSERT_TRUE(neighbour && neighbour->data.objState() == ObjState::Drop);
        else ASSERT_FALSE(neighbour);
        const Vec2 d = t.board.CellToScreen(c.row2, c.col2) - t.board.CellToScreen(c.row1, c.col1);
        t.Drag(c.row1, c.col1, {d * 0.5f, d});
        EXPECT_FALSE(t.board.manager().jiaohuanstate);
        t.Release();
        ASSERT_TRUE(t.board.RunUntilStill());
        EXPECT_EQ(Unsound(t.board), "");
        EXPECT_EQ(t.board.Picture(), c.picture);
        EXPECT_EQ(t.Moves(), 20);
        EXPECT_EQ(t.board.Credits(), List{});
        EXPECT_TRUE(t.board.WaitUntilPlayable(1));
    }
}

TEST(Touch, ADragHeldOntoAFallingNeighbourSwapsOnceItHasLanded) {
    Touch t(kFallLine);
    StartFall(t, kMiddle);
    t.board.RunFor(0.1f);
    game::Obj& falling = *t.board.PieceAt(0, 1);
    const Vec2 d = t.board.CellToScreen(0, 1) - t.board.CellToScreen(0, 0);
    t.Drag(0, 0, {d * 0.5f, d});
    EXPECT_EQ(t.Moves(), 20);
    // Held there: the swap is made as the A comes to rest, while its landing test still waits, and
    // the line is taken once.
    ASSERT_TRUE(t.board.game().RunUntil([&] { return t.board.manager().jiaohuanstate; }, 1));
    EXPECT_TRUE(falling.dropEndWait.Running());
    EXPECT_EQ(t.Moves(), 19);
    t.Release();
    ASSERT_TRUE(t.board.RunUntilStill());
    EXPECT_EQ(Unsound(t.board), "");
    EXPECT_EQ(t.board.Picture(), ". . .\n. _ .\n_ _ _\n_ _ D\nC B C");
    EXPECT_EQ(t.board.Credits(), (List{"9 A A 0", "9 A A 0", "9 A A 0"}));
    EXPECT_TRUE(t.board.WaitUntilPlayable(1));
}

engine::GameObject* Find(engine::GameObject* g, const std::string& name) {
    if (g->name() == name) return g;
    for (engine::GameObject* child : g->children())
        if (engine::GameObject* found = Find(child, name)) return found;
    return nullptr;
}

TEST(Touch, APressThatBeganOnTheDisplayNeverReachesTheBoard) {
    {
        SCOPED_TRACE("the pause button, dragged onto a special and let go there");
        Touch t;
        engine::GameObject* pause = Find(&t.board.ui().gameObject(), "pause");
        ASSERT_NE(pause, nullptr);
        const engine::PixelRect r = pause->GetComponent<engine::RectTransform>()->ScreenRect();
        t.input().PointerDown({r.x + r.w / 2, r.y + r.h / 2});
        t.board.game().RunFrames(1);
        t.input().PointerMove(t.board.CellToScreen(0, 3));
        t.board.game().RunFrames(1);
        t.input().PointerUp(t.board.CellToScreen(0, 3));
        t.board.game().RunFrames(1);
        EXPECT_FALSE(t.board.ui().isPaused);  // released elsewhere: no click either
        EXPECT_TRUE(t.Calls().empty());
        EXPECT_EQ(t.Moves(), 20);
    }
    {
        SCOPED_TRACE("a panel over the board");
        Touch t;
        t.board.ui().ReStart();  // the loss panel
        t.board.RunFor(0.5f);
        t.TapCell(0, 3);
        EXPECT_TRUE(t.Calls().empty());
        EXPECT_EQ(t.Moves(), 20);
    }
}

// A booster armed as the booster bar will arm it.
void Arm(BoardHarness& board, PropsSkillType type) {
    game::GameUI& ui = board.ui();
    if (!ui.propsSkillBG) ui.propsSkillBG = ui.gameObject().AddComponent<game::PropsSkillBG>();
    ui.propsSkillBG->Show(type);
    ui.propsSkillReadyIng = true;
}

TEST(Touch, ABoosterTapSpendsNoMoveButGoesThroughTheMoveAndIsFreeOnItsUnlockLevel) {
    const struct {
        PropsSkillType type;
        int level;
        int stockAfter;
    } cases[] = {{PropsSkillType::PropsSkill_0, 8, 3}, {PropsSkillType::PropsSkill_0, 9, 2},
                 {PropsSkillType::PropsSkill_2, 14, 3}, {PropsSkillType::PropsSkill_2, 8, 2},
                 {PropsSkillType::PropsSkill_1, 17, 3}, {PropsSkillType::PropsSkill_1, 9, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("booster " + std::to_string(int(c.type)) + " on level " + std::to_string(c.level));
        Touch t(kBoard, c.level);
        t.Drag(2, 0, {});
        t.Release();  // a release of a plain press: the guard for 400 ms
        t.board.RunFor(0.45f);
        game::UserData::DB_PropsSkill(c.type, true, 3);
        Arm(t.board, c.type);
        const int moves = t.Moves();  // level 9 has 5 more
        t.TapCell(1, 1);
        EXPECT_EQ(game::UserData::DB_PropsSkill(c.type, false, 0), c.stockAfter);
        EXPECT_EQ(t.Moves(), moves);
        EXPECT_EQ(game::DatavelmoraManager::alreadyMoveStep, 1);
        // No release guard after a booster tap: the next press counts at once.
        t.board.ui().propsSkillReadyIng = false;
        EXPECT_FALSE(t.board.manager().CheckQuic());
    }
}

TEST(Touch, ABoosterTapOnAPieceItCannotHitUsesThePressAndStaysArmed) {
    Touch t(". . .\nC A C\nA H A\nB A B");
    game::UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0, true, 3);
    Arm(t.board, PropsSkillType::PropsSkill_0);
    t.Drag(1, 1, {{0, 50}});  // the fish; dragged down, it would match
    t.Release();
    EXPECT_TRUE(t.board.ui().propsSkillReadyIng);
    EXPECT_EQ(game::UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0, false, 0), 3);
    EXPECT_EQ(t.Moves(), 20);
    EXPECT_EQ(game::DatavelmoraManager::alreadyMoveStep, 0);
}

TEST(Touch, WithTheRowBoosterArmedAReleaseThatWasNoBoosterTapFiresNoSpecial) {
    Touch t;
    t.Drag(0, 3, {});  // the special, picked before the booster was armed
    Arm(t.board, PropsSkillType::PropsSkill_2);
    t.Release();
    EXPECT_TRUE(t.Calls().empty());
    EXPECT_EQ(t.Moves(), 20);
}

} // namespace
