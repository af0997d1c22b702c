// The initial fill of the candy grid: placed pieces and specials, cells that start empty, random
// candies that complete no line of three and no 2x2 square, and the board that cannot avoid one.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "platform/core/Log.h"
#include "play/pieces/PieceFixtures.h"
#include "support/BoardHarness.h"

namespace {

using testsupport::BoardHarness;

// "A_B", a piece of the first candy's colour that the fill takes for "A".
const auto kKeyAB = piecetest::PieceRow("A_B", 0);

// Fields of a cell's text are split by "#" and counted from 0: in "@#@#0#G#" field 0 is "@", field
// 2 is "0" and field 3 is "G". In a picture "_" is an empty cell, "." a hole, and "*" precedes the
// letter of a special.
TEST(InitialFill, PlacedPiecesSpecialsAndEmptyCellsAreAsTheLevelSays) {
    const struct {
        const char* name;
        BoardHarness::Sketch sketch;
        const char* picture;
    } cases[] = {
        {"a random cell with field 3 \"G\" stays empty", {.floor = "X X", .pieces = "A @#@#0#G#"}, "A _"},
        {"a placed candy with field 3 \"G\" too", {.floor = "X X", .pieces = "A B#@#@#G#"}, "A _"},
        {"a random cell with a colour gets it, a line or not", {.floor = "X X X", .pieces = "C C @#@#0#C#"}, "C C C"},
        {"field 2 \"1\" to \"4\" make a row, column, L and plane special",
         {.floor = "X X X X", .pieces = "C#@#1#@# C#@#2#@# C#@#3#@# C#@#4#@#"}, "C*H C*V C*L C*X"},
        {"field 2 \"7\", \"0\" and \"@\" make none", {.floor = "X X X", .pieces = "D#@#7#@# D#@#0#@# D#@#@#@#"}, "D D D"},
        {"a random cell on floor \"K\" starts empty, a placed one is made", {.floor = "K K X", .pieces = "@ B A"}, "_ B A"},
        {"holes get no piece", {.floor = "N X", .pieces = "A B"}, ". B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(BoardHarness::LevelJson(c.sketch));
        ASSERT_EQ(board.LoadErrorText(), "");
        // Read before a frame has run, so it shows the fill alone; a drop pass could already have
        // refilled the cells that start empty.
        EXPECT_EQ(board.Picture(), c.picture);
        EXPECT_TRUE(board.RunUntilStill());  // after the level's first drop pass
    }
}

// Each layout has one "@" that would finish a line or a square if it drew "A", so a wrong fill
// shows up in that single cell.
TEST(InitialFill, ARandomCellNeverCompletesALineOrSquareOfItsNeighbours) {
    // The cell "@" must not become "A": what lies below and left is chosen already; the cells above and
    // right answer with their level text, so a fixed "A" there counts, and "A_B" counts as "A".
    const char* boards[] = {
        "A A @",      "@ A A",     "A @ A",    "@\nA\nA",   "A\n@\nA",     "A\nA\n@",
        "@ A\nA A",   "A @\nA A",  "A A\n@ A", "A A\nA @",  "A_B A @",     "@ A_B A",
    };
    for (const char* picture : boards) {
        SCOPED_TRACE(picture);
        int row = 0, col = 0;
        const auto rows = BoardHarness::Words(picture);
        // The text lists the top row first while board rows count from the bottom, hence the flip:
        // in "@ A\nA A" the "@" stands in text row 0 of 2, which is board row 1.
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (rows[r][c] == "@") row = int(rows.size() - 1 - r), col = int(c);
        // A single seed could miss "A" by luck, so each layout is drawn with twelve.
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            BoardHarness board(BoardHarness::Setup{.level = BoardHarness::KeysLevel(picture), .rows = {kKeyAB}, .seed = seed});
            ASSERT_TRUE(board.PieceAt(row, col));
            EXPECT_NE(board.PieceAt(row, col)->data.key, "A") << "seed " << seed;
        }
    }
}

// The line of three or 2x2 square of one key that holds a freely drawn cell, if any ("" when none).
// A random cell of a fixed colour may complete one: the draws never see its colour.
std::string ReadyMatch(const BoardHarness& board, const std::vector<std::vector<std::string>>& cells) {
    // The width comes from the first row, so the cells must be non-empty and all rows equally
    // long.
    const int H = int(cells.size()), W = int(cells[0].size());
    // Gives the key a cell counts as: "A_B" becomes "A". Cells off the board and cells without a
    // piece give "", which can equal no shape's key because an empty first key is rejected below.
    auto key = [&](int r, int c) -> std::string {
        if (r < 0 || c < 0 || r >= H || c >= W) return "";
        const game::Obj* p = board.PieceAt(r, c);
        if (!p) return "";
        const std::string& k = p->data.key;
        return k.size() == 3 && k[1] == '_' ? k.substr(0, 1) : k;
    };
    // The level text of a board cell, with the rows flipped: on a board 4 high, row 0 reads
    // cells[3]. There is no bounds check here, so callers must know that the cell is on the board.
    auto text = [&](int r, int c) { return cells[size_t(H - 1 - r)][size_t(c)]; };
    // Offsets (row, column) from a shape's lower-left cell: three across, three up, and the
    // square. Longer lines need no shape of their own, since they contain a line of three.
    const std::vector<std::vector<std::pair<int, int>>> shapes = {
        {{0, 0}, {0, 1}, {0, 2}}, {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c)
            for (const auto& shape : shapes) {
                const std::string k = key(r, c);
                bool same = !k.empty(), free = false, colouredRandom = false;
                for (auto [dr, dc] : shape) {
                    same = same && key(r + dr, c + dc) == k;
                    // Must come before the text lookups: a cell off the board has the key "" and
                    // ends the shape here, whereas its text would be read outside the vector.
                    if (!same) break;
                    free = free || text(r + dr, c + dc) == "@";
                    // Tests for the prefix. It fits "@#@#0#G#" as well, but that cell stays empty,
                    // so its shape has already ended above.
                    colouredRandom = colouredRandom || text(r + dr, c + dc).rfind("@#@#0#", 0) == 0;
                }
                // One random cell of fixed colour excuses the whole shape, even if a free cell
                // belongs to it too. A shape made only of placed pieces is no fault of the draw
                // either.
                if (same && free && !colouredRandom) return k + " at " + std::to_string(r) + "," + std::to_string(c);
            }
    return "";
}

TEST(InitialFill, OverManySeedsAndLayoutsNoFreelyDrawnCandyIsInAReadyMatch) {
    // The generator's seed is fixed and its raw numbers are reduced with "%", so each run tests
    // the same 24 layouts.
    std::mt19937 layouts(20260315);
    const std::vector<std::string> fixed = {"A", "B", "C", "D", "E", "A_B", "@#@#0#C#", "@#@#0#G#"};
    for (int n = 0; n < 24; ++n) {
        // Both sides range from 3 to 7 cells.
        const int H = 3 + int(layouts() % 5), W = 3 + int(layouts() % 5);
        std::vector<std::vector<std::string>> cells(size_t(H), std::vector<std::string>(size_t(W), "@"));
        std::string floor, pieces;
        for (int r = 0; r < H; ++r) {
            for (int c = 0; c < W; ++c) {
                // Of the ten rolls, 0 puts floor "K" under a random cell, 1 to 6 leave a plain
                // "@", and 7 to 9 take an entry of the fixed list. "K" therefore never lies under
                // a fixed entry.
                const unsigned roll = layouts() % 10;
                if (roll >= 7) cells[size_t(r)][size_t(c)] = fixed[layouts() % fixed.size()];
                const bool k = roll == 0;  // a random cell on "K" starts empty
                floor += std::string(c ? " " : "") + (k ? "K" : "X");
                pieces += (c ? " " : "") + cells[size_t(r)][size_t(c)];
            }
            floor += "\n";
            pieces += "\n";
        }
        for (uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("layout " + std::to_string(n) + " seed " + std::to_string(seed) + "\n" + pieces);
            BoardHarness board(BoardHarness::Setup{
                .level = BoardHarness::LevelJson({.floor = floor, .pieces = pieces}), .rows = {kKeyAB}, .seed = seed});
            ASSERT_EQ(board.LoadErrorText(), "");
            // Floor "K" under a random cell empties it; as a level text it is still "@".
            EXPECT_EQ(ReadyMatch(board, cells), "") << board.Picture();
        }
    }
}

TEST(InitialFill, ABoardThatCannotAvoidAMatchIsStillFilledWithAWarning) {
    // Drops earlier entries, so that a warning found below comes from this board.
    engine::Log::ClearRecent();
    // Only "A" has weight, so the top row has to become a line. The lower "@" stands between two
    // "B", and the first two top cells make only a pair; (1, 2) is the one cell that completes a
    // match, and the one the warning names.
    BoardHarness board(BoardHarness::LevelJson({.floor = "X X X\nX X X", .pieces = "@ @ @\nB @ B",
                                                .weights = R"({"A": 1})"}));
    ASSERT_EQ(board.LoadErrorText(), "");
    EXPECT_EQ(board.Picture(), "A A A\nB A B");
    const auto& log = engine::Log::Recent();
    const std::string warning =
        "level 1: no fill without a ready match in 1001 runs; the cells (1, 2) took a plain draw";
    EXPECT_NE(std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(warning) != std::string::npos; }),
              log.end());
    // The fallback must still leave the fill finished: three entries on a board of three columns,
    // and the end flag set.
    EXPECT_EQ(board.pieces().buildColLastGameDic.size(), 3u);
    EXPECT_TRUE(board.pieces().isInitEnd);
}

// Comparing whole sets checks both directions: no key without weight is drawn, and each key with
// weight turns up within 200 draws. When all weights are 0 the draw still yields a key, "A",
// though the table doesn't list it.
TEST(InitialFill, TheWeightedDrawTakesOnlyKeysOfWeight) {
    const struct {
        const char* weights;
        std::set<std::string> keys;
    } cases[] = {
        {R"({"A": 0, "B": 3, "C": 0})", {"B"}},
        {R"({"D": 1, "E": 1})", {"D", "E"}},
        {R"({"B": 0, "C": 0})", {"A"}},  // no weight counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weights);
        BoardHarness board(BoardHarness::LevelJson({.floor = "X", .pieces = "_", .weights = c.weights}));
        std::set<std::string> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(board.pieces().getRandKey());
        EXPECT_EQ(drawn, c.keys);
    }
}

TEST(InitialFill, ScriptedDropsComeOutBottomRowFirstOnePerRequest) {
    // A 2 x 2 drop grid, rows top first: column 0 gives "C" then "A", column 1 "@" then "B".
    {
        BoardHarness board({.level = BoardHarness::KeysLevel("_ _\n_ _"), .drops = R"({"obj": [["A#1", "B"], ["C", "@"]]})"});
        game::ObjGevelmoraneration& grid = board.pieces();
        // The requests alternate between columns to show that each keeps its own position: column
        // 1 still has its "B" after column 0 has run out and answers "". The "#1" of the upper
        // entry is cut off, leaving "A".
        EXPECT_EQ(grid.getDropKey(0), "C");
        EXPECT_EQ(grid.getDropKey(1), "@");
        EXPECT_EQ(grid.getDropKey(0), "A");
        EXPECT_EQ(grid.getDropKey(0), "");
        EXPECT_EQ(grid.getDropKey(1), "B");
        EXPECT_EQ(grid.getDropKey(2), "");  // no such column
        EXPECT_EQ(grid.getDropKey(-1), "");
    }
    // Without a drop grid a valid column also answers "".
    BoardHarness none(BoardHarness::KeysLevel("_ _"));
    EXPECT_EQ(none.pieces().getDropKey(0), "");
}

TEST(InitialFill, OneSeedFillsTheSameBoardAnotherSeedAnother) {
    const std::string level = BoardHarness::LevelJson({.floor = BoardHarness::Uniform(9, 9)});
    uint64_t first = 0;
    std::string picture;
    {
        // Each board lives in its own block and is gone before the next is built; only the hash
        // and the picture are kept for comparison.
        BoardHarness board(BoardHarness::Setup{.level = level, .seed = 3});
        first = board.Hash();
        picture = board.Picture();
    }
    {
        BoardHarness again(BoardHarness::Setup{.level = level, .seed = 3});
        EXPECT_EQ(again.Hash(), first);
        EXPECT_EQ(again.Picture(), picture);
    }
    BoardHarness other(BoardHarness::Setup{.level = level, .seed = 4});
    EXPECT_NE(other.Hash(), first);
    EXPECT_NE(other.Picture(), picture);
}

TEST(InitialFill, EveryShippedLevelFills) {
    for (int n = 1; n <= 13; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        BoardHarness board(BoardHarness::Shipped(n));
        ASSERT_EQ(board.LoadErrorText(), "");
        const game::levelmanagersCandy& level = board.level();
        for (int r = 0; r < level.GribVisibleSize.height; ++r)
            for (int c = 0; c < level.GribVisibleSize.width; ++c) {
                // A piece is expected exactly where the floor is neither a hole nor "K". This
                // relies on the shipped levels placing no piece on "K" and using no field 3 "G",
                // as the first makes a piece there and the second leaves its cell empty.
                const bool hole = board.grid().CheckFloorNull(r, c);
                const bool startsEmpty = game::levelmanagersCandy::GetfloorKey_0(r, c) == "K";
                EXPECT_EQ(board.PieceAt(r, c) != nullptr, !hole && !startsEmpty) << r << "," << c;
            }
        EXPECT_TRUE(board.RunUntilStill());  // after the level's first drop pass
        // Checked after the board has come to rest, so the specials must also have kept their
        // cells through the first drop pass.
        if (n == 4) {
            EXPECT_EQ(board.PieceAt(4, 2)->data.skillType, game::SkilltarvinType::H_SKILL);
            EXPECT_EQ(board.PieceAt(4, 6)->data.skillType, game::SkilltarvinType::V_SKILL);
            EXPECT_EQ(board.PieceAt(2, 4)->data.skillType, game::SkilltarvinType::L_SKILL);
            EXPECT_EQ(board.PieceAt(6, 4)->data.skillType, game::SkilltarvinType::C_SKILL);
            EXPECT_EQ(board.PieceAt(6, 4)->data.key, "G");
        }
    }
}

} // namespace
