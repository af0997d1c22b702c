// The level start: the controller's first frame comes before the display's whatever the scene made
// first, no touch counts in the first 0.4 s, the single target's icon by level type, a level that
// does not load leads back to the map, pieces show only over the board, and the background follows
// the level.
#include <gtest/gtest.h>

#include "play/board/DatavelmoraManager.h"
#include "board_ui/GameUI.h"
#include "play/flow/GameBg.h"
#include "play/flow/GameManager.h"
#include "play/pieces/Obj.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"
#include "shell/MyResources.h"
#include "support/BoardHarness.h"

namespace {

using game::GameManager;
using testsupport::BoardHarness;

// Builds a full 5 by 5 board from LevelJson. The target list is raw JSON, so a test can give a
// target of its own type or too many of them. The default asks for nine of A, which is where the
// "9" in the target text comes from.
std::string Level(int type, const std::string& targets = R"([{"A": 9}])") {
    return BoardHarness::LevelJson({.floor = BoardHarness::Uniform(5, 5), .type = type, .targets = targets});
}

// Looks for a part of a line, not the whole of it, so the wording around the quoted piece may
// change freely. The recent lines outlive a single check: to judge one run alone, clear them
// first.
bool Logged(const std::string& part) {
    for (const std::string& line : engine::Log::Recent())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// Gives the place of a root object in the world's list, or -1 when no root has that name.
int RootIndex(const std::string& name) {
    const auto roots = engine::World::Roots();
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i]->name() == name) return int(i);
    return -1;
}

TEST(LevelStart, TheControllerStartsTheLevelBeforeTheDisplaysFirstFrameWhicheverCameFirst) {
    for (const bool displayFirst : {false, true}) {
        SCOPED_TRACE(displayFirst ? "display made first" : "controller made first");
        // Without this, a line logged in the first pass or by an earlier test could answer the
        // Logged check below.
        engine::Log::ClearRecent();
        BoardHarness board(BoardHarness::Setup{.level = Level(9), .number = 4, .displayFirst = displayFirst});
        // Proves that the setup flag really turned the order of the two roots round. Otherwise
        // both passes could run the same scene and the test would say nothing about order.
        EXPECT_EQ(RootIndex("GameUI") < RootIndex("GameManager"), displayFirst);
        // The display's first frame found the level shown: it took the level and started the win check.
        EXPECT_EQ(board.ui().nowplaylevel, 4);
        EXPECT_FALSE(Logged("shows no level"));
        EXPECT_TRUE(board.WaitUntilPlayable());
        EXPECT_EQ(board.Targets(), (std::vector<std::pair<std::string, int>>{{"A", 9}}));
    }
}

TEST(LevelStart, NoTouchCountsInTheFirstFourTenthsOfASecond) {
    BoardHarness board(BoardHarness::KeysLevel("A B A A\nC D E B"));
    // Rows count from the bottom: in the layout above, "A B A A" is row 1 and "C D E B" is row 0.
    const auto cell = [&](int row, int col) { return board.CellToScreen(row, col); };
    EXPECT_TRUE(board.manager().gamePaused);
    // A swap that would match, dragged at once: nothing.
    board.game().runner().Swipe(cell(1, 1), cell(1, 0), 3);
    board.game().RunFrames(5);
    // Two signs that the drag was ignored: no move was spent from the 20, and the letters stand
    // where they were.
    EXPECT_EQ(game::DatavelmoraManager::moveStep(), 20);
    EXPECT_EQ(board.Picture(), "A B A A\nC D E B");
    board.game().RunUntil([&] { return !board.manager().gamePaused; }, 1);
    // At 60 frames a second 0.4 s is 24 frames, and the tolerance of 0.05 s allows three either
    // way. The frames of the swipe and the five after it count too.
    EXPECT_NEAR(board.game().runner().framesRun() / 60.0, 0.4, 0.05);
    // The same swap as before: B on 1,1 changes places with A on 1,0, and row 1 becomes "B A A A",
    // a run of three. It is taken now and costs one move, which shows that the earlier refusal was
    // due to the time and not to the swap.
    EXPECT_TRUE(board.Swap(1, 1, 1, 0));
    EXPECT_EQ(game::DatavelmoraManager::moveStep(), 19);
}

TEST(LevelStart, TheSingleTargetShowsItsIconOrSkeletonByLevelTypeAndTheSoundComesAfterAThird) {
    {
        SCOPED_TRACE("type 2: the looping \"heiqie\", no picture");
        BoardHarness board(Level(2));
        board.RunFor(0.45f);
        GameManager& m = board.manager();
        EXPECT_FALSE(m.targetCountSpr->gameObject().activeSelf());
        const auto* skeleton = m.inskeleton->GetComponent<engine::SkeletonGraphic>();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->skeletonData()->name(), "heiqie");
        EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "fish1");
        EXPECT_TRUE(skeleton->GetCurrent(0)->loop());
        EXPECT_EQ(m.targetCountText->text(), "9");
    }
    {
        SCOPED_TRACE("type 4: \"diaoluoyu\" on two looping tracks");
        BoardHarness board(Level(4, R"([{"H": 3}])"));
        board.RunFor(0.45f);
        const auto* skeleton = board.manager().inskeleton->GetComponent<engine::SkeletonGraphic>();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->skeletonData()->name(), "diaoluoyu");
        EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "fish1");
        EXPECT_EQ(skeleton->GetCurrent(1)->animationName(), "fish2");
        // Both tracks must loop, since each plays its own animation of the same skeleton.
        EXPECT_TRUE(skeleton->GetCurrent(0)->loop() && skeleton->GetCurrent(1)->loop());
    }
    {
        SCOPED_TRACE("type 3: the target picture of its type");
        BoardHarness board(Level(3, R"([{"J": 4}])"));
        board.RunFor(0.45f);
        EXPECT_TRUE(board.manager().targetCountSpr->gameObject().activeInHierarchy());
        EXPECT_EQ(board.manager().targetCountSpr->sprite(), game::MyResources::instance->GetTargetSprite(2));
        // A picture and a skeleton exclude each other: the holder of the skeleton stays without
        // the component when the sprite is used.
        EXPECT_EQ(board.manager().inskeleton->GetComponent<engine::SkeletonGraphic>(), nullptr);
    }
    for (const int type : {9, 10, 11}) {
        SCOPED_TRACE("type " + std::to_string(type) + ": no single target, the sound all the same");
        BoardHarness board(Level(type));
        board.RunFor(0.25f);
        // Silent at 0.25 s and sounded by 0.35 s, so the two checks close in on a third of a
        // second from both sides.
        EXPECT_TRUE(board.Sounds().empty());
        board.RunFor(0.1f);
        EXPECT_EQ(board.Sounds().back(), "fishin");
        // Asks for the state in the hierarchy, so a picture under a hidden parent counts as hidden
        // as well.
        EXPECT_FALSE(board.manager().targetCountSpr->gameObject().activeInHierarchy());
    }
}

TEST(LevelStart, ALevelThatDoesNotLoadOrCannotBeShownLeadsBackToTheMap) {
    // Each entry is well formed and the board is the usual one, so the number of targets is what
    // stops this level.
    const std::string six = R"([{"A": 1}, {"B": 1}, {"C": 1}, {"D": 1}, {"E": 1}, {"F": 1}])";
    const struct {
        const char* name;
        BoardHarness::Setup setup;
    } cases[] = {
        {"no layout file", {.level = "", .number = 7}},
        {"a layout file that is no level", {.level = R"({"width": "nine"})"}},
        {"six targets", {.level = Level(9, six)}},
    };
    for (const auto& [name, setup] : cases) {
        SCOPED_TRACE(name);
        BoardHarness board(setup);
        board.ExpectError("the level does not start");
        EXPECT_NE(board.LoadError(), nullptr);
        EXPECT_TRUE(Logged("the level does not start"));
        EXPECT_TRUE(Logged("the board's display shows no level"));
        EXPECT_TRUE(board.manager().gamePaused);
        // Leaving for the map takes some frames, so the scene is awaited for up to 5 s instead of
        // being checked at once.
        ASSERT_TRUE(board.game().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "velmoraditu"; }, 5));
    }
}

TEST(LevelStart, PiecesShowOnlyOverTheBoardSoThatNewOnesComeInFromItsTopEdge) {
    BoardHarness board(Level(9));
    ASSERT_TRUE(board.Settle());
    // Row 0 is the bottom row and screen y grows downward, so row 0 has the larger y and the
    // difference is a positive cell height.
    const float cell = board.CellToScreen(0, 0).y - board.CellToScreen(1, 0).y;  // pixels, y down
    // Row 4 is the top one of five. Half a cell up from its centre lies the upper edge of the
    // board, where the cut must be.
    const float top = board.CellToScreen(4, 0).y - cell / 2;
    // A piece of the top row, and one held a row above it, as a new piece starts its fall.
    game::Obj& above = *board.PieceAt(4, 2);
    // Row 5 is one past the board. The transform alone is moved, and the world is drawn below
    // without running another frame, so nothing can put the piece back first.
    above.transform().SetPosition(game::DatavelmoraManager::GetPositionByRowCol(5, 2));
    engine::DrawList list;
    engine::Renderer::AppendWorld(list);
    const engine::Vec2 held = board.CellToScreen(4, 2) - engine::Vec2{0, cell};
    int pieces = 0, heldParts = 0;
    for (const engine::DrawCommand& c : list.commands) {
        if (c.clip.w <= 0) continue;  // the floor, the border and the background are not cut
        ++pieces;
        EXPECT_NEAR(c.clip.y, top, 0.5f);
        const engine::Vec2 centre{c.rect.x + c.rect.w / 2, c.rect.y + c.rect.h / 2};
        // Draw commands carry no link to their piece here, so the held piece's parts are known by
        // their centre, within one pixel of where it was put.
        if (std::abs(centre.x - held.x) < 1 && std::abs(centre.y - held.y) < 1) {
            ++heldParts;
            EXPECT_LE(c.rect.y + c.rect.h, c.clip.y + 0.5f);  // wholly above the edge: it does not show
        }
    }
    // One cut command at least for each of the 25 pieces; a piece may draw more than one part.
    EXPECT_GE(pieces, 25);
    // Without this the check on the held piece could pass by never having been reached.
    EXPECT_GE(heldParts, 1);
}

TEST(LevelStart, TheBackgroundChangesEveryTenLevelsCyclingThroughItsPictures) {
    const struct {
        int level;
        size_t entry;
    } cases[] = {{1, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {35, 0}};
    // With three pictures the entry is the level divided by ten, without remainder, and then taken
    // modulo three: 19 gives 1, while 35 gives 3 and wraps to 0.
    for (const auto& c : cases) EXPECT_EQ(game::GameBg::Index(c.level, 3), c.entry) << c.level;
    BoardHarness board(BoardHarness::Setup{.level = Level(9), .number = 12});
    board.RunFor(0.1f);
    const game::GameBg* bg = nullptr;
    for (engine::GameObject* root : engine::World::Roots())
        if (!bg) bg = root->GetComponentInChildren<game::GameBg>(true);
    ASSERT_NE(bg, nullptr);
    // Level 12 falls in the second group of ten, hence entry 1.
    EXPECT_EQ(bg->bg->sprite(), bg->bgs.at(1));
}

} // namespace
