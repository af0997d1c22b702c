// The keys of new pieces: scripted drops, the special columns of level 100 and the column rules,
// held to the spawn budgets and the completed targets; the colours of open cells; what a batch key
// makes when its piece is created.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "board_ui/GameUI.h"
#include "board_ui/TargetItem.h"
#include "play/pieces/Obj.h"
#include "play/pieces/PieceFixtures.h"
#include "support/BoardHarness.h"

namespace {

using game::levelmanagersCandy;
using game::ObjGevelmoraneration;
using testsupport::BoardHarness;

const auto kDropDown = piecetest::PieceRow("NXN", 9);

// The keys of the batch, row 0 first, "-" for no entry.
std::string BatchKeys(const ObjGevelmoraneration& grid) {
    std::string out;
    // On a board of 3 by 3 the cell r, c is word 3r + c of the result: in "- - - - NXN - - @ -"
    // the NXN is word 4, cell 1,1, and the "@" is word 7, cell 2,1.
    for (int r = 0; r < grid.cobjArry.rows(); ++r)
        for (int c = 0; c < grid.cobjArry.cols(); ++c) {
            // Cells the batch did not ask for hold a null entry, so e is tested before its key is
            // read.
            const auto& e = grid.cobjArry.at(r, c);
            out += (out.empty() ? "" : " ") + (e ? e->key : std::string("-"));
        }
    return out;
}

// Gives column col the one rule key with a chance of val percent, as text, in place of any rule it
// had.
void Rule(levelmanagersCandy& level, int col, const std::string& key, const std::string& val) {
    level.topDownData[col] = {{"key", key}, {"val", val}};
    level.levelHeadRandm = true;
}

// Each act sets up the level by hand, asks for keys and packs the answers and the budget left into
// one string, so that a key given and a budget wrongly spent fail together.
TEST(RefillKeys, BudgetsColumnRulesTargetsAndLevel100) {
    using Act = std::function<std::string(BoardHarness&, levelmanagersCandy&, ObjGevelmoraneration&)>;
    const struct {
        const char* name;
        Act act;
        std::string expected;
    } cases[] = {
        {"a budget at -4 still places the piece, and is -5 then",
         [](auto&, auto& l, auto& g) {
             l.isJD = true;
             l.iAddJD = -4;
             // The call is a statement of its own because it also spends the budget: within one
             // expression of + the count could be read before the call had changed it.
             const std::string key = g.GetDDOverKey("NJD", 0);
             return key + " " + std::to_string(l.iAddJD);
         },
         "NJD -5"},
        {"a budget at -5 refuses it", [](auto&, auto& l, auto& g) {
             l.isJD = true;
             l.iAddJD = -5;
             const std::string key = g.GetDDOverKey("NJD", 0);
             return "[" + key + "] " + std::to_string(l.iAddJD);
         },
         "[] -5"},
        {"a kind whose flag is off has no budget", [](auto&, auto& l, auto& g) {
             // isJD is left unset here, so even -20, far below the -5 at which the case above is
             // refused, does not matter.
             l.iAddJD = -20;
             return g.GetDDOverKey("NJD", 0);
         },
         "NJD"},
        {"a drop-down piece is refused in a column that holds one, allowed beside it",
         [](auto& b, auto& l, auto& g) {
             b.PutPiece(1, 0, "NXN");
             l.isXN = true;
             l.iAddXn = 3;
             // The refusal must cost nothing: of the two calls only the one for column 1 takes
             // from the budget, 3 to 2.
             const std::string there = g.GetDDOverKey("NXN", 0);
             const std::string beside = g.GetDDOverKey("NXN", 1);
             return "[" + there + "] " + beside + " " + std::to_string(l.iAddXn);
         },
         "[] NXN 2"},
        {"a column rule of 50 % for drop-down pieces in a column that holds one gives a random candy",
         [](auto& b, auto& l, auto& g) {
             b.PutPiece(0, 2, "NXN");
             l.isXN = true;
             l.iAddXn = 3;
             Rule(l, 2, "NXN", "50");
             std::string keys;
             // Whether the 50 % roll misses or asks for the refused piece, the key is "@". One try
             // would miss a broken column check half the time; twenty tries would miss it about
             // once in a million.
             for (int i = 0; i < 20; ++i) {
                 g.DebugCreateObj({"2,2,0"});
                 keys += g.cobjArry.at(2, 2)->key;
             }
             return keys + " " + std::to_string(l.iAddXn);
         },
         std::string(20, '@') + " 3"},
        {"two cells of a column asking for a drop-down piece in one batch get one, the budget given back",
         [](auto&, auto& l, auto& g) {
             l.isXN = true;
             l.iAddXn = 3;
             Rule(l, 1, "NXN", "100");
             // Neither cell's column holds an NXN yet, so the clash arises within the batch
             // itself: 1,1 keeps the piece, 2,1 falls back to "@", and the budget drops by one,
             // not two.
             g.DebugCreateObj({"1,1,0", "2,1,0"});
             return BatchKeys(g) + " " + std::to_string(l.iAddXn);
         },
         "- - - - NXN - - @ - 2"},
        {"a key whose target was met is never spawned again, even when the count rises",
         [](auto& b, auto&, auto& g) {
             game::TargetItem& target = *b.ui().newtargetObjList.at(0);
             target.numberint = 0;
             const std::string first = "[" + g.GetDDOverKey("A", 0) + "]";
             // The refusal just before has already marked A as done, so raising the count to 4
             // does not bring it back.
             target.numberint = 4;
             return first + "[" + g.GetDDOverKey("A", 0) + "] " + g.GetDDOverKey("B", 0);
         },
         "[][] B"},
        {"a scripted \"NGB\" is made whatever its target; another met key is opened",
         [](auto&, auto& l, auto& g) {
             g.rwoklist = {"NGB", "B"};
             l.dropdatastate = true;
             // Column 0 has two scripted keys for its two cells. Both are in rwoklist, yet NGB
             // comes out as it is at 0,0 while B turns into "@" at 1,0.
             l.dropData = {{"B", "NGB"}, {}, {}};
             g.DebugCreateObj({"0,0,0", "1,0,0"});
             return BatchKeys(g);
         },
         "NGB - - @ - - - - -"},
        {"on level 100 columns 6 and 7 make specials, the others nothing",
         [](auto&, auto& l, auto& g) {
             // The board has columns 0 to 2 only, but checkTopConfig takes 5 to 7 as well: on this
             // level the answer comes from the column number, not from a cell.
             l.iLev = 100;
             const std::string five = g.checkTopConfig(5), six = g.checkTopConfig(6);
             return five + "|" + six + "|" + g.checkTopConfig(7);
         },
         "|SKILLX|SKILL"},
        {"a scripted key comes before the rule, the rule before nothing",
         [](auto&, auto& l, auto& g) {
             Rule(l, 0, "C", "100");
             Rule(l, 1, "N", "100");
             l.dropdatastate = true;
             l.dropData = {{"E"}, {}, {}};
             // The order of the calls is the test: the first uses up the column's single scripted
             // key E, so the second falls through to the rule and gives C. In column 1 the rule
             // key "N" stands for no key, even at 100.
             const std::string scripted = g.checkTopConfig(0);
             const std::string ruled = g.checkTopConfig(0);
             return scripted + ruled + "|" + g.checkTopConfig(1);
         },
         "EC|"},
        {"crush3 0 always draws avoiding matches, 100 never",
         [](auto&, auto& l, auto& g) {
             int plain0 = 0, plain100 = 0;
             // Both ends of the percentage have to be certain, not just likely, so the sums over
             // 200 draws must be exactly 0 and 200.
             for (int i = 0; i < 200; ++i) {
                 l.crush3 = 0;
                 plain0 += g.getcrush3();
                 l.crush3 = 100;
                 plain100 += g.getcrush3();
             }
             return std::to_string(plain0) + " " + std::to_string(plain100);
         },
         "0 200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The acts change flags, budgets and pieces, so no board is shared between cases.
        BoardHarness board({.level = BoardHarness::KeysLevel("A B C\nD E A\nB C D"), .rows = {kDropDown}});
        ASSERT_EQ(board.LoadErrorText(), "");
        EXPECT_EQ(c.act(board, board.level(), board.pieces()), c.expected);
    }
}

TEST(RefillKeys, TheNoMatchColourLooksAtTwoOfTheFourSquaresOnly) {
    // "A" would make a row of three, "C" a column; "B" would close the square to the lower right,
    // which is not looked at.
    BoardHarness board(BoardHarness::KeysLevel("_ _ C _\n_ _ C _\nA A _ B\n_ _ B B\n_ _ _ _",
                                               {.floor = "", .weights = R"({"A": 1, "B": 1, "C": 1})"}));
    // The key is drawn by weight, so one draw could give B by luck. In thirty, an A or C that was
    // not ruled out would almost surely show.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(board.pieces().getKeyNoCrush(2, 2), "B");
    // An empty cell answers "ERROR" just as one off the board does; only a cell with a piece, such
    // as 2,3, gives its key.
    EXPECT_EQ(board.pieces().GetDropTmpKey(2, 2), "ERROR");
    EXPECT_EQ(board.pieces().GetDropTmpKey(-1, 0), "ERROR");
    EXPECT_EQ(board.pieces().GetDropTmpKey(2, 3), "B");
}

TEST(RefillKeys, BatchKeysMakeOnlyTheirAllowedSpecials) {
    BoardHarness board(BoardHarness::KeysLevel("A"));
    const struct {
        std::string key;
        std::string piece;
        std::set<int> ids;
    } cases[] = {
        {"SKILL", "A", {1, 2, 3, 5}}, {"SKILLX", "A", {4, 5}}, {"SKILLHV", "A", {1, 2, 3}}, {"SKILL_1", "A", {1}},
        {"SKILL_2", "A", {2}},        {"SKILL_3", "A", {3}},   {"SKILL_4", "A", {4}},      {"B", "B", {-1}},
        {"NJD", "NJD", {-1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::set<int> seen;
        // The special is drawn at random. With four equally likely ids the chance that 400 draws
        // miss one is practically nil, so a missing id points to the code.
        for (int i = 0; i < 400; ++i) {
            const auto made = ObjGevelmoraneration::GetTopDropPiece(c.key);
            EXPECT_EQ(made.key, c.piece);
            seen.insert(made.createSkill);
        }
        // Comparing whole sets checks both ways: no id outside the list turned up and each one in
        // it did. A key that makes no special gives -1.
        EXPECT_EQ(seen, c.ids);
    }
}

TEST(RefillKeys, AWideBoardWithColumnRulesAndDropDownGoalsRefillsOneDropDownPiecePerColumn) {
    // 13 columns: rules ask for drop-down pieces in columns 0 to 9, the scripted drops in column 12.
    std::string drops = R"({"obj": [)";
    for (int r = 0; r < 3; ++r) {
        drops += std::string(r ? "," : "") + "[";
        // Only column 12 is scripted; an empty string leaves the other columns to their rules.
        for (int c = 0; c < 13; ++c) drops += std::string(c ? "," : "") + (c == 12 ? "\"NXN\"" : "\"\"");
        drops += "]";
    }
    drops += "]}";
    engine::Json level = engine::ParseJson(BoardHarness::LevelJson(
        {.floor = BoardHarness::Uniform(3, 13), .pieces = BoardHarness::Uniform(3, 13, "_"), .targets = R"([{"NXN": 30}])"}));
    // Ten entries cover columns 0 to 9, each in the form key#chance. Columns 10 and 11 get neither
    // rule nor script and must stay without an NXN.
    std::vector<std::string> rules(10, "NXN#100");
    level["board"]["TopDownData"] = engine::Json::array({rules});
    BoardHarness board({.level = level.dump(), .drops = drops, .rows = {kDropDown}});
    ASSERT_EQ(board.LoadErrorText(), "");
    ASSERT_TRUE(board.level().isXN);
    // Well above the 11 pieces wanted, so the limit of one per column is what holds the number
    // down, not the budget.
    board.level().iAddXn = 20;
    ASSERT_TRUE(board.game().RunUntil([&] { return board.PieceAt(2, 12) != nullptr; }, 1));
    for (int col = 0; col < 13; ++col) {
        int dropDown = 0;
        for (int row = 0; row < 3; ++row) dropDown += board.PieceAt(row, col)->data.key == "NXN";
        EXPECT_EQ(dropDown, col < 10 || col == 12 ? 1 : 0) << col;
    }
    // Ten rule columns and column 12 spend one each, leaving 9. The refused cells of those columns
    // must not have cost anything.
    EXPECT_EQ(board.level().iAddXn, 20 - 11);
    EXPECT_TRUE(board.RunUntilStill());
}

} // namespace
