// Buried collectables: their footprints and pictures from the collectable table, cells off the
// board, and the tiles that keep them buried.
#include <gtest/gtest.h>

#include "play/board/DownGeneration.h"
#include "play/board/DownObj.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/pieces/CollectObj.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BoardHarness.h"

namespace {

using game::CollectObj;
using testsupport::BoardHarness;

// key|type|i_Num|i_Direction|s_SoundName
std::pair<std::string, std::string> Collect(const std::string& key, int type, int cells, int direction) {
    // The trailing bar leaves the last field, the sound name, empty: Collect("C2V", 1, 2, 1) gives
    // the row "C2V|1|2|1|".
    return {"DataGameCollect", key + "|" + std::to_string(type) + "|" + std::to_string(cells) + "|" +
                                   std::to_string(direction) + "|"};
}

// The direction matters only for oblong sizes: with 1 the long side runs down the rows, with 0
// along the columns. The squares of four and nine cells lie the same either way. "CX" must stay
// out of this table, because a case below relies on its having no row.
const std::vector<std::pair<std::string, std::string>> kCollectables = {
    Collect("C1", 1, 1, 0), Collect("C2V", 1, 2, 1), Collect("C2H", 1, 2, 0), Collect("C4", 2, 4, 1),
    Collect("C4H", 2, 4, 0), Collect("C6V", 3, 6, 1), Collect("C6H", 3, 6, 0), Collect("C9", 0, 9, 1),
    Collect("C9H", 0, 9, 0)};

// A 4 x 4 board with one collectable anchored at (row, col).
BoardHarness::Setup Buried(const std::string& key, int row, int col) {
    std::string layer;
    // Level text lists the top row first, so the rows are written from 3 down to 0. Buried("C4",
    // 2, 1) gives "N N N N", then "N C4#0 N N", then two more rows of N.
    for (int r = 3; r >= 0; --r)
        for (int c = 0; c < 4; ++c) layer += (r == row && c == col ? key + "#0" : std::string("N")) + (c < 3 ? " " : "\n");
    return {.level = BoardHarness::LevelJson({.floor = BoardHarness::Uniform(4, 4), .collectables = layer}),
            .rows = kCollectables};
}

// The cells of collectArray that hold the collectable, row 3 first.
std::string Footprint(const BoardHarness& board, const CollectObj* c) {
    std::string out;
    // Cells are matched by object, not by key, so a second collectable with the same key would not
    // be counted. The order, top row first and then left to right, has to agree with the strings
    // in the cases.
    for (int r = 3; r >= 0; --r)
        for (int col = 0; col < 4; ++col)
            if (board.grid().collectArray.at(r, col) == c) out += (out.empty() ? "" : " ") + std::to_string(r) + "," + std::to_string(col);
    return out;
}

TEST(CollectObj, EachSizeLiesOnItsFootprintWithItsPictureAtItsCentre) {
    // The step between neighbouring cells, by which the expected offsets are measured.
    const float g = 0.76f;
    // The anchor is the top left cell, and the footprint grows right and down from it. The
    // picture's centre lies half of (columns - 1) steps to the right and half of (rows - 1) steps
    // down: C6V, two columns by three rows, gives 0.5 g and -g.
    const struct {
        const char* key;
        int row, col;
        const char* cells;  // row 3 first
        engine::Vec3 offset;
        const char* sprite;
    } cases[] = {
        {"C1", 2, 1, "2,1", {0, 0}, "collect_1"},
        {"C2V", 2, 1, "2,1 1,1", {0, -0.5f * g}, "collect_1"},
        {"C2H", 2, 1, "2,1 2,2", {0.5f * g, 0}, "collect_1"},
        {"C4", 2, 1, "2,1 2,2 1,1 1,2", {0.5f * g, -0.5f * g}, "collect_2"},
        {"C4H", 2, 1, "2,1 2,2 1,1 1,2", {0.5f * g, -0.5f * g}, "collect_2"},
        {"C6V", 2, 1, "2,1 2,2 1,1 1,2 0,1 0,2", {0.5f * g, -g}, "collect_3"},
        {"C6H", 2, 1, "2,1 2,2 2,3 1,1 1,2 1,3", {g, -0.5f * g}, "collect_3"},
        {"C9", 2, 1, "2,1 2,2 2,3 1,1 1,2 1,3 0,1 0,2 0,3", {g, -g}, "collect_0"},
        {"C9H", 2, 1, "2,1 2,2 2,3 1,1 1,2 1,3 0,1 0,2 0,3", {g, -g}, "collect_0"},
        {"CX", 2, 1, "2,1", {0, 0}, "collect_0"},  // not in the table: one cell, picture 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A new board for each case, so that the child count at the end speaks of this collectable
        // alone.
        BoardHarness board(Buried(c.key, c.row, c.col));
        ASSERT_EQ(board.LoadErrorText(), "");
        const CollectObj* buried = board.grid().collectArray.at(c.row, c.col).TryGet();
        ASSERT_TRUE(buried);
        // The key is held without the "#0" that follows it in the level text.
        EXPECT_EQ(buried->ice.Key, c.key);
        EXPECT_EQ(Footprint(board, buried), c.cells);
        EXPECT_EQ(buried->GetImgPostion(), c.offset);
        const engine::GameObject* img = buried->gameObject().FindChild("Img");
        EXPECT_EQ(img->transform().localPosition(), c.offset);
        EXPECT_EQ(img->GetComponent<engine::SpriteRenderer>()->sprite()->name, c.sprite);
        // However many cells name the collectable, one object stands for it under the parent.
        EXPECT_EQ(board.grid().collectParent->ChildCount(), 1);
    }
}

TEST(CollectObj, AFootprintReachingPastTheEdgeKeepsToTheBoard) {
    // A nine-cell collectable anchored on the bottom row's last cell but one.
    BoardHarness board(Buried("C9H", 0, 2));
    ASSERT_EQ(board.LoadErrorText(), "");
    CollectObj& buried = *board.grid().collectArray.at(0, 2);
    // Nine cells from (0, 2) would need columns 2 to 4 and rows 0 to -2. Only columns 2 and 3 of
    // row 0 exist, and pos must leave out the others as well, since it lists the cells the
    // collectable covers.
    EXPECT_EQ(Footprint(board, &buried), "0,2 0,3");
    EXPECT_EQ(buried.pos.size(), 2u);
    EXPECT_TRUE(buried.PD_IsClear());
}

TEST(CollectObj, OneIceTileOnAnyCellKeepsItBuried) {
    BoardHarness board(Buried("C4", 3, 0));
    CollectObj& buried = *board.grid().collectArray.at(3, 0);
    // Puts a tile straight into downArray with nothing but its key set, so the key and the cell
    // are all that PD_IsClear has to go by here.
    auto tile = [&board](int row, int col, const std::string& key) {
        auto* down = engine::GameObject::Create("tile")->AddComponent<game::DownObj>();
        down->down.Key = key;
        board.downs().downArray.at(row, col) = down;
    };
    EXPECT_TRUE(buried.PD_IsClear());
    tile(3, 1, "NDC1");  // no ice
    tile(1, 0, "ICE1");  // beside the footprint
    EXPECT_TRUE(buried.PD_IsClear());
    // One iced cell is enough, although (3, 0) and (2, 0) are empty and (3, 1) holds a tile
    // without ice.
    tile(2, 1, "NICE2");
    EXPECT_FALSE(buried.PD_IsClear());
    // Every cell of the footprint names the same collectable, so a tile gone from any of them asks again.
    for (auto [r, c] : {std::pair{3, 0}, {3, 1}, {2, 0}, {2, 1}}) EXPECT_EQ(board.grid().collectArray.at(r, c), &buried);
    // The answer follows the tiles as they are at the call: emptying the cell is enough, with no
    // notice to the collectable, and the "NDC1" left on (3, 1) still doesn't count.
    board.downs().downArray.at(2, 1) = nullptr;
    EXPECT_TRUE(buried.PD_IsClear());
}

} // namespace
