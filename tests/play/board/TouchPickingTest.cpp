// The piece under the player's finger: what a touch finds on a piece, an empty cell, a hole and off
// the board; the cells a tutorial step lets a touch find; and the developer key that loses the level.
#include <gtest/gtest.h>

#include <string>

#include "play/board/ObjGevelmoraneration.h"
#include "board_ui/GameUI.h"
#include "board_ui/GuideUI.h"
#include "bridge/velmorasdk.h"
#include "play/flow/GameManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Input.h"
#include "platform/io/Prefs.h"
#include "support/BoardHarness.h"

namespace {

using game::GuideUI;
using testsupport::BoardHarness;

// Row 1: a hole at 1,0 and an empty cell at 1,2 (under a roof of holes, nothing falls into it).
BoardHarness::Setup Board() { return {.level = BoardHarness::KeysLevel(BoardHarness::Roofed(". B _\nA C D"))}; }

// What a touch at the middle of a cell finds: the key of the piece there, or "" for nothing.
std::string Touch(const BoardHarness& b, engine::Vec2 screen) {
    const engine::GameObject* found = b.pieces().GetTouchObj({screen.x, screen.y, 0});
    const game::Obj* piece = found ? found->GetComponent<game::Obj>() : nullptr;
    return piece ? piece->data.key + "@" + std::to_string(int(piece->data.pos.x)) + "," + std::to_string(int(piece->data.pos.y))
                 : "";
}

TEST(TouchPicking, ATouchFindsThePieceOnItsCellAndNothingOnAnEmptyCellAHoleOrOffTheBoard) {
    BoardHarness b(Board());
    ASSERT_TRUE(b.Settle());
    EXPECT_EQ(Touch(b, b.CellToScreen(0, 1)), "C@0,1");
    EXPECT_EQ(Touch(b, b.CellToScreen(1, 1)), "B@1,1");
    EXPECT_EQ(Touch(b, b.CellToScreen(1, 2)), "");   // empty
    EXPECT_EQ(Touch(b, b.CellToScreen(1, 0)), "");   // a hole
    EXPECT_EQ(Touch(b, b.CellToScreen(0, 5)), "");   // right of the board
    EXPECT_EQ(Touch(b, {2, 2}), "");                 // the window's corner
}

TEST(TouchPicking, DuringATutorialStepOnlyTheGuidedCellsAnswer) {
    const struct {
        const char* name;
        const char* mark;  // the mark of cell 0,1 ("" for a step without cells)
        const char* type;  // the step's kind
        bool found;
    } cases[] = {
        {"a cell marked 2", "2", "1", true},
        {"a cell marked 1", "1", "1", false},
        {"a cell marked 1 in a step of kind 6", "1", "6", true},
        {"a cell marked 0 in a step of kind 6", "0", "6", false},
        {"a step whose cell grid is empty", "", "6", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness b(Board());
        ASSERT_TRUE(b.Settle());
        GuideUI::isGuideIng = true;
        GuideUI::GuideType = c.type;
        GuideUI::GuideObj = std::string(c.mark).empty() ? game::BoardGrid<std::string>() : game::BoardGrid<std::string>(3, 3, "0");
        if (GuideUI::GuideObj.rows() > 0) GuideUI::GuideObj.at(0, 1) = c.mark;
        EXPECT_EQ(Touch(b, b.CellToScreen(0, 1)), c.found ? "C@0,1" : "");
        GuideUI::isGuideIng = false;
        EXPECT_EQ(Touch(b, b.CellToScreen(0, 1)), "C@0,1");  // without the tutorial every piece answers
    }
}

TEST(TouchPicking, TheKeyQLosesTheLevelOnlyWhileTheDebugSwitchIsOn) {
    for (const int debug : {0, 1}) {
        SCOPED_TRACE(debug);
        BoardHarness b(Board());
        ASSERT_TRUE(b.Settle());
        engine::Prefs::SetString(game::velmorasdk::kDebugKey, std::to_string(debug));  // the settings' hidden switch
        engine::Input::QueueKey("q");
        b.RunFor(0.1f);
        EXPECT_EQ(b.OpenPanel(), debug ? "LosePanel" : "");
        EXPECT_EQ(b.manager().wait, debug == 1);
        EXPECT_EQ(game::GameUI::level_LoseCount[1], debug);
    }
}

} // namespace
