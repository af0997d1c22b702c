// The under-tile layer: tiles from the level and laid in play, hits that take a layer or the tile, the
// stamp that shields a tile, and spreading tiles that show and count once.
#include <gtest/gtest.h>

#include <functional>

#include "play/board/DatavelmoraManager.h"
#include "play/board/DownGeneration.h"
#include "play/board/DownObj.h"
#include "platform/core/Clock.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardHarness.h"

namespace {

using game::DownGeneration;
using testsupport::BoardHarness;
using List = std::vector<std::string>;

// One scenario on a fresh two-cell board. `act` runs once with no frame run after it, then three
// things are compared: the text it returned, the picture of the tile layer (`after`) and the keys
// reported to the goals (`reports`).
struct Row {
    const char* name;
    std::string tiles;  // the level's tile layer, one row
    int type;
    std::function<std::string(DownGeneration&)> act;  // what the hits answered
    std::string answers, after;
    List reports;
};

// The answers of hits on the cells of row 0, in order.
std::string Hits(DownGeneration& downs, std::initializer_list<int> cols) {
    // Hits run strictly in list order on the same board, so a column given twice shows what the
    // first hit left for the second. {0, 0} on "NDC2 N" gives "false true": the first hit takes a
    // layer, the second removes the tile. False therefore covers no tile, a shielded tile, a layer
    // taken and a spreading tile alike; only the picture and reports tell these apart.
    std::string out;
    for (int col : cols) out += std::string(out.empty() ? "" : " ") + (downs.DesDownObj(0, col) ? "true" : "false");
    return out;
}

TEST(UnderTiles, TheLayerHitsTakesLayersAndCountsSpreadingTilesOnce) {
    const Row rows[] = {
        {"a cell of \"N\" has no tile, one of \"NDD1\" is shown from the start and never counted", "N NDD1", 9,
         [](DownGeneration& d) { return Hits(d, {0, 1}); }, "false false", "_ NDD1", {}},
        {"a layered tile takes its next key, then goes; only the last key counts", "NDC2 N", 9,
         [](DownGeneration& d) { return Hits(d, {0, 0}); }, "false true", "_ _", {"NDC1"}},
        {"a tile stamped 199 ms ago ignores the hit, one stamped 200 ms ago takes it", "N N", 9,
         [](DownGeneration& d) {
             // The clock is read once so that both stamps count back from the same instant. No
             // frame runs before the hits, so the ages are still exactly 199 and 200 ms, on either
             // side of the limit.
             const double now = engine::Clock::GameMs();
             d.initDown(0, 0, "NZC1", now - 199);
             d.initDown(0, 1, "NZC1", now - 200);
             return Hits(d, {0, 1});
         },
         "false true", "NZC1 _", {"NZC1"}},
        {"spreading the key a tile has, not shown, changes nothing; shown, it counts once", "N N", 9,
         [](DownGeneration& d) {
             // The question mark in the expected picture marks a tile that is laid but not yet
             // shown. Neither hidden call on cell 0 may report anything, which is why the single
             // report has to come from cell 1.
             d.Affect(0, 0, "NDD1", false);
             d.Affect(0, 0, "NDD1", false);
             d.Affect(0, 1, "NDD1", false);
             d.Affect(0, 1, "NDD1", true);
             // A repeat on a tile already shown must stay silent, or the goal would count the same
             // cell twice.
             d.Affect(0, 1, "NDD1", true);
             return std::string();
         },
         "", "NDD1? NDD1", {"velmoraNDD1"}},
        {"on a level of type 1 a shown spread counts the single target too", "N N", 1,
         [](DownGeneration& d) {
             // One call gives two reports here: first the entry for the single target, then the
             // tile's own key. The rows of type 9 get the second one alone.
             d.Affect(0, 0, "NDD1", true);
             return std::string();
         },
         "", "NDD1 _", {"", "velmoraNDD1"}},
        {"a hidden spread is shown by its first hit and counted once", "N N", 9,
         [](DownGeneration& d) {
             // The hidden call reports nothing. The first hit shows the tile and reports it, the
             // second finds it shown and adds nothing, and both answer false because the tile
             // stays in its cell.
             d.Affect(0, 0, "NDD1", false);
             return Hits(d, {0, 0});
         },
         "false false", "NDD1 _", {"velmoraNDD1"}},
        {"a spread over a tile of another key takes its place, hidden, with its old picture", "ICE2 N", 9,
         [](DownGeneration& d) {
             d.Affect(0, 0, "NDD1", false);
             // The key has changed by now but the sprite has not, so the name read is still that
             // of the ICE2 tile. A tile without a picture would give a plain mismatch instead of a
             // crash.
             const engine::SpriteRenderer* img = d.DownAt(0, 0)->Img();
             return std::string(img && img->sprite() ? img->sprite()->name : "");
         },
         "tile_3", "NDD1? _", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The goal of nine lies far above the single spreading tile that a row can count, so no
        // row reaches its target while it is being checked.
        const std::string targets = r.type == 1 ? R"([{"D": 0}])" : R"([{"NDD1": 9}])";
        BoardHarness board(BoardHarness::LevelJson(
            {.floor = "X X", .pieces = "_ _", .underTile = r.tiles, .type = r.type, .targets = targets}));
        ASSERT_EQ(board.LoadErrorText(), "");
        // Drops whatever loading the level logged, so that the reports compared below come from
        // `act` alone.
        board.ClearLogs();
        EXPECT_EQ(r.act(board.downs()), r.answers);
        EXPECT_EQ(board.UnderPicture(), r.after);
        EXPECT_EQ(board.Reports(), r.reports);
    }
}

TEST(UnderTiles, ATileLaidOnATileReplacesIt) {
    BoardHarness board(BoardHarness::LevelJson({.floor = "X X", .pieces = "_ _", .underTile = "NDC1 N"}));
    DownGeneration& downs = board.downs();
    // A Ref and not a plain pointer, because it is tested after its object has been destroyed: it
    // then reads as false, where a raw pointer would dangle.
    const engine::Ref<game::DownObj> old = downs.DownAt(0, 0);
    downs.initDown(0, 0, "NDC2", 0);
    board.RunFor(0.05f);
    EXPECT_FALSE(old);  // gone, not left drawn under the new one
    // Column 1 is "N" and has no tile object, so one child means that the old tile has left the
    // parent and only the new one is in it.
    EXPECT_EQ(downs.downParent->ChildCount(), 1);
    EXPECT_EQ(board.UnderPicture(), "NDC2 _");
    // The new tile takes the hits: its layer, then itself.
    EXPECT_FALSE(downs.DesDownObj(0, 0));
    // NDC2 went to NDC1 with the hit before, so this one takes the last layer and answers true.
    // Had the old NDC1 still been taking hits, the first answer would already have been true.
    EXPECT_TRUE(downs.DesDownObj(0, 0));
}

TEST(UnderTiles, TilesSitUnderThePiecesWithThePictureOfTheirKind) {
    BoardHarness board(BoardHarness::LevelJson({.floor = "X X X", .underTile = "ICE1 NZC1 NDD1"}));
    const DownGeneration& downs = board.downs();
    // The three kinds differ in sprite, and NZC1 also in size: it is drawn at 0.6 while the others
    // keep full scale. Each column holds one kind, so `col` picks the kind as well as the place.
    const struct {
        int col;
        const char* sprite;
        float scale;
    } wants[] = {{0, "tile_2", 1}, {1, "tile_4", 0.6f}, {2, "tile_8", 1}};
    for (const auto& w : wants) {
        const game::DownObj* tile = downs.DownAt(0, w.col);
        // Stops the test at a missing tile, since each check below goes through this pointer.
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->Img()->sprite()->name, w.sprite);
        EXPECT_EQ(tile->Img()->sortingOrder(), game::DownObj::kOrder);
        EXPECT_FLOAT_EQ(tile->transform().localScale().x, w.scale);
        // The position is local to the tile's parent and is compared with the same row and column
        // helper that the board uses, so a change of the grid's layout moves both sides together.
        EXPECT_EQ(tile->transform().localPosition(), game::DatavelmoraManager::GetPositionByRowCol(0, w.col));
    }
}

} // namespace
