// The refill's assist shapes on a batch grid written as a picture (top row first):
//   "-" no entry, "@" a new cell whose colour is open, "+K" a new cell with the key K, "K'" a new
//   cell coloured K by a shape, "K" an idle candy on the board, "K*" an idle special.
// The level's spawn list is "C" alone, so that a shape of open cells is coloured "C".
#include <gtest/gtest.h>

#include <set>

#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "support/BoardHarness.h"

namespace {

using game::CObj;
using game::levelmanagersCandy;
using game::LevelObject;
using game::ObjGevelmoraneration;
using testsupport::BoardHarness;

// Turns a picture into a batch grid. The words must form a full rectangle, since the width is
// taken from the first line alone.
game::BoardGrid<std::optional<CObj>> Batch(const std::string& picture) {
    const auto rows = BoardHarness::Words(picture);
    const int H = int(rows.size()), W = int(rows[0].size());
    game::BoardGrid<std::optional<CObj>> batch(H, W);
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            const std::string& w = rows[size_t(H - 1 - r)][size_t(c)];
            // The entry stays an empty optional, which is not the same as "@": that is an entry
            // whose colour is still open.
            if (w == "-") continue;
            CObj cell;
            if (w == "@") cell.key = "@";
            else if (w[0] == '+') cell.key = w.substr(1);
            else if (w.back() == '\'') cell = {.key = w.substr(0, w.size() - 1), .bChange = true};
            else if (w.back() == '*') cell = {.key = w.substr(0, w.size() - 1), .skill = true, .IsObj = true};
            else cell = {.key = w, .IsObj = true};
            batch.at(r, c) = cell;
        }
    return batch;
}

// The reverse of Batch, so a result can be compared with a picture written by hand. A key "C" with
// bChange set comes out as "C'", without it as "+C".
std::string Picture(const game::BoardGrid<std::optional<CObj>>& batch) {
    std::string out;
    for (int r = batch.rows() - 1; r >= 0; --r) {
        for (int c = 0; c < batch.cols(); ++c) {
            const auto& e = batch.at(r, c);
            std::string w = "-";
            // Pieces already on the board are sorted out first; the tests below this one then only
            // deal with new cells.
            if (e && e->IsObj) w = e->key + (e->skill ? "*" : "");
            else if (e && e->key == "@") w = "@";
            else if (e) w = e->bChange ? e->key + "'" : "+" + e->key;
            out += (c ? " " : "") + w;
        }
        if (r) out += "\n";
    }
    return out;
}

// The cells (row,col) a shape coloured or visited.
std::string Shaped(const game::BoardGrid<std::optional<CObj>>& batch) {
    // Cells are listed from the bottom row up and from left to right, whatever order the shapes
    // were placed in. Idle pieces and open cells are left out.
    std::string out;
    for (int r = 0; r < batch.rows(); ++r)
        for (int c = 0; c < batch.cols(); ++c)
            if (const auto& e = batch.at(r, c); e && !e->IsObj && e->key != "@")
                out += (out.empty() ? "" : " ") + std::to_string(r) + "," + std::to_string(c);
    return out;
}

// A board with a plain floor whose batch is put in by hand, so that the shape step can be run
// without a real refill.
struct Board {
    BoardHarness board;
    explicit Board(int rows, int cols, const std::string& covers = "")
        : board(BoardHarness::LevelJson({.floor = BoardHarness::Uniform(rows, cols), .cover = covers,
                                         .weights = R"({"C": 1})"})) {}
    ObjGevelmoraneration& grid() { return board.pieces(); }
    // The meter is static and shared by all boards, so it is set anew for each run. Sskill is not
    // reset here: a request left by one run is still there in the next one on the same board.
    void Run(const std::string& batch, std::vector<LevelObject> kinds, float meter) {
        board.level().gemSpawnChanceSkill = std::move(kinds);
        levelmanagersCandy::DropCreateSkill = meter;
        grid().cobjArry = Batch(batch);
        grid().CreateSkill();
    }
};

// Five rows of six open cells, just high enough for one column of five.
const std::string kOpen = "@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ @ @ @ @";

TEST(AssistShapes, TheMeterTheKindDrawAndTheSRequest) {
    // Width 6 is visited from column 3, then 2, then 4. The visited cell itself takes a spawn
    // colour and shows as "+C"; the rest of its shape shows as "C'".
    const struct {
        const char* name;
        std::string batch;
        std::vector<LevelObject> kinds;
        // A drawn shape is placed only while the meter is above 1, and costs 1: 2.5 pays for two
        // squares and leaves 0.5. The column placed for an S request costs nothing, so those cases
        // keep their 1.5.
        float meter;
        std::string after;
        float meterAfter;
    } cases[] = {
        {"a meter of 1.0 places nothing", kOpen, {{"S", 1}, {"X", 1}}, 1.0f, kOpen, 1.0f},
        {"1.5: one square at the middle of the bottom row, 0.5 left", kOpen, {{"X", 1}}, 1.5f,
         "@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ C' C' @ @\n@ @ C' +C @ @", 0.5f},
        // The second square may take in the first one's new cell, not its coloured ones.
        {"2.5: a second square at the next open cell, then the meter ends the step", kOpen, {{"X", 1}}, 2.5f,
         "@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ C' C' C' C'\n@ @ C' +C +C C'", 0.5f},
        {"only \"S\" weighs: one draw raises the request, five in a column come free, the step ends", kOpen,
         {{"S", 1}, {"X", 0}}, 1.5f, "@ @ @ C' @ @\n@ @ @ C' @ @\n@ @ @ C' @ @\n@ @ @ C' @ @\n@ @ @ +C @ @", 1.5f},
        {"the S shape skips a cell with an idle special beside it", "@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ A* @ @ @",
         {{"S", 1}}, 1.5f, "@ @ @ @ C' @\n@ @ @ @ C' @\n@ @ @ @ C' @\n@ @ @ @ C' @\n@ @ A* @ +C @", 1.5f},
        {"the look for a special ends at a cell without an entry", "@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ - @ A* @",
         {{"S", 1}}, 1.5f, "@ @ @ C' @ @\n@ @ @ C' @ @\n@ @ @ C' @ @\n@ @ @ C' @ @\n@ @ - +C A* @", 1.5f},
        {"a board two rows high: the drawn kinds visit nothing", "@ @ @ @\n@ @ @ @", {{"X", 1}}, 5, "@ @ @ @\n@ @ @ @", 5},
        {"no kind weighs: squares", kOpen, {{"T", 0}, {"C", 0}}, 1.5f,
         "@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ C' C' @ @\n@ @ C' +C @ @", 0.5f},
        {"a kind in lower case counts as a square", kOpen, {{"c", 1}}, 1.5f,
         "@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ @ @ @ @\n@ @ C' C' @ @\n@ @ C' +C @ @", 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = BoardHarness::Words(c.batch);
        // The board takes its size from the picture, so the two-row case really runs on a board
        // two rows high.
        Board b(int(rows.size()), int(rows[0].size()));
        b.Run(c.batch, c.kinds, c.meter);
        EXPECT_EQ(Picture(b.grid().cobjArry), c.after);
        EXPECT_FLOAT_EQ(levelmanagersCandy::DropCreateSkill, c.meterAfter);
        // In each case the request was either never raised or already met by the end of the same
        // run.
        EXPECT_FALSE(b.grid().Sskill);
    }
}

TEST(AssistShapes, AnSRequestWithoutRoomWaitsForALaterRefill) {
    Board b(5, 6);
    // Only the bottom row has entries, so a column of five finds no place. The request stays
    // raised and the meter is not spent.
    b.Run("- - - - - -\n- - - - - -\n- - - - - -\n- - - - - -\n@ @ @ @ @ @", {{"S", 1}}, 1.5f);
    EXPECT_TRUE(b.grid().Sskill);
    EXPECT_FLOAT_EQ(levelmanagersCandy::DropCreateSkill, 1.5f);
    b.Run(kOpen, {{"H", 1}}, 1.2f);  // the draw gives a row of four; the request is still there
    EXPECT_FALSE(b.grid().Sskill);
    // The column of five goes in first, at column 3. The row of four is then placed from column 2
    // and shares the new cell at 0,3, so eight cells are listed, not nine. Only the row is paid
    // for: 1.2 becomes 0.2.
    EXPECT_EQ(Shaped(b.grid().cobjArry), "0,0 0,1 0,2 0,3 1,3 2,3 3,3 4,3");
    EXPECT_FLOAT_EQ(levelmanagersCandy::DropCreateSkill, 0.2f);
}

// With six rows and six columns the first cell visited is 0,3. The square reaches one column to
// the left of it, the row of four covers columns 1 to 4, and the row of five covers 1 to 5.
TEST(AssistShapes, EachKindPlacesItsFirstTemplateThatFits) {
    const struct {
        const char* kind;
        std::string cells;
    } cases[] = {
        {"X", "0,2 0,3 1,2 1,3"},
        {"H", "0,1 0,2 0,3 0,4"},
        {"C", "0,1 0,2 0,3 0,4 0,5"},
        {"T", "0,3 1,3 2,2 2,3 2,4"},  // every T and L with a cell below the bottom row is refused
        {"V", "0,3 1,3 2,3 3,3"},      // no column of four fits a bottom-row cell: the next row's middle
        {"S", "0,3 1,3 2,3 3,3 4,3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Board b(6, 6);
        // 1.5 on the meter pays for one shape only, so the list holds the cells of a single
        // template.
        b.Run(kOpen + "\n@ @ @ @ @ @", {{c.kind, 1}}, 1.5f);
        EXPECT_EQ(Shaped(b.grid().cobjArry), c.cells);
    }
}

TEST(AssistShapes, WhatATemplateFitsOver) {
    // Row 0 (bottom): an ice cover at column 1, a double ice cover at column 2.
    Board b(3, 4, "N N N N\nN N N N\nN B B1 N");
    ObjGevelmoraneration& g = b.grid();
    // Row 2 is the first line: an idle A, an idle special, a cell coloured earlier and a new C.
    // The cell at 1,1 has no entry, and 0,3 holds a new obstacle.
    g.cobjArry = Batch("A A* D' +C\n@ - A D\n@ @ @ +NJD");
    const struct {
        const char* name;
        // Each pair is row, then column: {0, 1} is the cell under the ice.
        std::vector<engine::Vec2> cells;
        // The colour the shape would take. An empty string means that the template does not fit.
        std::string key;
    } cases[] = {
        {"open cells take a spawn colour", {{0, 0}, {1, 0}}, "C"},
        {"under ice", {{0, 0}, {0, 1}}, "C"},
        {"under another cover: no", {{0, 1}, {0, 2}}, ""},
        {"off the board: no", {{0, 0}, {-1, 0}}, ""},
        {"over a cell without an entry: no", {{1, 0}, {1, 1}}, ""},
        {"idle candies of one colour give theirs", {{1, 2}, {2, 0}, {1, 0}}, "A"},
        {"idle candies of two colours: no", {{1, 2}, {1, 3}}, ""},
        {"an idle special: no", {{2, 1}, {1, 0}}, ""},
        {"a cell coloured by an earlier shape: no", {{2, 2}, {1, 0}}, ""},
        {"a new cell's spawn colour is shared", {{2, 3}, {1, 0}}, "C"},
        {"a new cell's obstacle key is not", {{0, 3}, {1, 0}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only a query: the cases share one batch and build on each other's cells staying as they
        // were.
        EXPECT_EQ(g.CheckSKillE(c.cells), c.key);
    }
    // Asks for an open cell, an idle A and a new C together. Only 0,0 changes, to "C'"; the other
    // two keep both key and kind.
    g.SetAtKey({{0, 0}, {1, 2}, {2, 3}}, "C");
    EXPECT_EQ(Picture(g.cobjArry), "A A* D' +C\n@ - A D\nC' @ @ +NJD");  // only open cells change
}

// The walk starts at width / 2, so at 4 for 8 columns and at 3 for 7, and then takes the left
// neighbour before the right one at each distance.
TEST(AssistShapes, ColumnsAreVisitedFromTheMiddleOutwards) {
    const struct {
        int width;
        std::vector<int> order;
    } cases[] = {
        {8, {4, 3, 5, 2, 6, 1, 7, 0}},
        {7, {3, 2, 4, 1, 5, 0, 6}},
        {1, {0}},
        {12, {6, 5, 7, 4, 8, 3, 9, 2, 10, 1, 11, 11}},  // column 0 is never visited
    };
    for (const auto& c : cases) EXPECT_EQ(ObjGevelmoraneration::VisitOrder(c.width), c.order) << c.width;
}

} // namespace
