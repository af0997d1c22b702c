// A buried collectable leaves for its target with its last ice, whichever hit takes that ice: a piece's
// removal, a special's line or a ring over an empty cell, a plane's hit on an empty cell, a new special
// standing over it.
#include <gtest/gtest.h>

#include <functional>

#include "play/board/DownGeneration.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "support/BoardHarness.h"

namespace {

using testsupport::BoardHarness;
using List = std::vector<std::string>;

TEST(BuriedCollectables, TheLastIceOfACollectableTakesItWhateverHitTakesThatIce) {
    const struct {
        const char* name;
        std::string pieces;  // row 1 above row 0; the collectable lies under 0,0 and 0,1 (nothing can fall or slide into its "_")
        std::function<void(BoardHarness&)> lastHit;  // on the ice of 0,1
    } cases[] = {
        {"the removal of the piece over it", "B C D E\nA B C D",
         [](BoardHarness& b) {
             game::Obj* piece = b.PieceAt(0, 1);
             piece->data.objState(game::ObjState::ReMoveIng);
             b.removal().Remove(piece, false, game::SkilltarvinType::None, true, "0", -1, -1, 0);
         }},
        {"a row special's line over the empty cell", "_ _ _ _\nA _ C D*H", [](BoardHarness& b) { EXPECT_TRUE(b.Tap(0, 3)); }},
        {"the rings of two colour bombs over the empty cell", "_ _ _ _\nA _ G*C G*C",
         [](BoardHarness& b) { EXPECT_TRUE(b.Swap(0, 2, 0, 3)); }},
        {"a plane's hit on the empty cell", "_ _ _ _\nA _ C D",
         [](BoardHarness& b) { b.removal().Remove(nullptr, false, game::SkilltarvinType::X_SKILL, true, "", 0, 1, 0); }},
        {"the piece over it becoming a special", "B C D E\nA B C D",
         [](BoardHarness& b) { b.PieceAt(0, 1)->ChangevelmoraToSkill(game::SkilltarvinType::H_SKILL, false, 1, false, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness::Sketch sketch = testsupport::Level(2, 20, R"([{"C2H": 0}])");
        sketch.underTile = "N N N N\nN N N ICE2\nICE2 ICE2 N N";
        sketch.collectables = "N N N N\nN N N C1#0\nC2H#0 N N N";  // a second one keeps the level going
        BoardHarness board(BoardHarness::KeysLevel(BoardHarness::Roofed(c.pieces), sketch));
        ASSERT_TRUE(board.Settle());
        ASSERT_EQ(board.Targets(), (std::vector<std::pair<std::string, int>>{{"", 2}}));
        game::DownGeneration& downs = board.downs();
        // Every ice of the collectable but the last layer of 0,1, taken by plain hits on the layer.
        downs.DesDownObj(0, 0);
        downs.DesDownObj(0, 0);
        downs.DesDownObj(0, 1);
        const auto row0 = [&board] { return BoardHarness::Words(board.UnderPicture()).back(); };
        ASSERT_EQ(row0(), (List{"_/C2H", "ICE1/C2H", "_", "_"}));
        c.lastHit(board);
        ASSERT_TRUE(board.RunUntilStill(10));
        EXPECT_EQ(row0(), (List{"_", "_", "_", "_"}));
        EXPECT_TRUE(board.grid().collectArray.at(1, 3));  // the other stays buried
        const List credits = board.Credits();
        EXPECT_EQ(std::count(credits.begin(), credits.end(), "2 - - 0"), 1);
        EXPECT_EQ(board.Targets(), (std::vector<std::pair<std::string, int>>{{"", 1}}));
    }
}

} // namespace
