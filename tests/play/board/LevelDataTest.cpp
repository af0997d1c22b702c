// The level file and the level data: which layout a level reads, the move bonus, the defaults, the
// targets by level type, the column rules and the scripted drops.
#include <gtest/gtest.h>

#include "LevelJsonEdit.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/LevelDataError.h"
#include "play/board/levelmanagersCandy.h"
#include "board_ui/GameUI.h"
#include "data/UserData.h"
#include "platform/core/GameObject.h"
#include "platform/io/Json.h"
#include "platform/ui/Text.h"
#include "play/pieces/PieceFixtures.h"
#include "support/BoardHarness.h"

namespace {

using boardtest::Edited;
using boardtest::Plain;
using piecetest::PieceRow;
using game::LevelObject;
using testsupport::BoardHarness;

// Loads whole levels through BoardHarness from JSON texts made in memory, then compares what the
// loader left in the level object, in the static members of levelmanagersCandy and
// DatavelmoraManager, and on the labels. A scenario takes a plain or sketched board, often with
// one change to its JSON, and building the harness runs the load, so the expectations can follow
// at once. Small helpers mark a text so that it shows which file was read, and flatten lists for
// comparison. The static members outlive a board, so they are read while the harness loaded last
// is the one in question.
std::string Named(const std::string& name) {
    return Edited(Plain(), [&](engine::Json& j) { j["name"] = name; });
}

// The grid is 3 x 3 to match the default plain board, since a grid short of a cell is dropped
// whole. The marker sits in the top-left cell, which the loader puts at dropData[0][0].
std::string DropsOf(const std::string& key) { return R"({"obj": [[")" + key + R"(", "A", "A"], ["A", "A", "A"], ["A", "A", "A"]]})"; }

// Order and duplicates are kept, so one comparison covers keys, values, order and length. An empty
// list gives an empty text.
std::string Keys(const std::vector<LevelObject>& list) {
    std::string out;
    for (const LevelObject& o : list) out += (out.empty() ? "" : " ") + o.key + ":" + std::to_string(o.value);
    return out;
}

// Past 1800 the layouts repeat in rounds of 510 (1291 to 1800): 2310 is 1801 + 509 and lands on
// 1800, and 2311 starts the next round at 1291. Numbers below 1 read layout 1.
TEST(LevelData, LevelsAbove1800RepeatTheLayoutsFrom1291WhileDropsKeepTheSelectedNumber) {
    struct Case {
        int selected, layout;
    } cases[] = {{1800, 1800}, {1801, 1291}, {2310, 1800}, {2311, 1291}, {0, 1}, {-5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        BoardHarness::Setup setup{.number = c.selected};
        // The expected layout is the sole one supplied, so a level that picked another number
        // would stop at the load error check below.
        setup.layouts = {{c.layout, Named("layout " + std::to_string(c.layout))}};
        setup.dropFiles = {{c.layout, DropsOf("C")}};
        // With both drop files present "B" must win over "C": level 1801 takes its layout from
        // 1291 but its drops from 1801. For 0 and -5 the drop file of layout 1 exists as well, yet
        // must not be taken.
        if (c.selected >= 1 && c.selected != c.layout) setup.dropFiles[c.selected] = DropsOf("B");
        BoardHarness board(setup);
        ASSERT_EQ(board.LoadErrorText(), "");
        EXPECT_EQ(board.level().iLev, c.layout);
        EXPECT_EQ(board.level().levelName, "layout " + std::to_string(c.layout));
        if (c.selected < 1) {
            EXPECT_FALSE(board.level().dropdatastate);  // no drop file is numbered below 1
        } else {
            ASSERT_TRUE(board.level().dropdatastate);
            EXPECT_EQ(board.level().dropData[0][0], c.selected == c.layout ? "C" : "B");
        }
    }
}

// A number ending in 5 adds 3 moves to the file's count and one ending in 9 adds 5, so 20 becomes
// 23 or 25. Level 199 still gets its bonus and 205 no longer does; level 20 shows that another
// ending changes nothing.
TEST(LevelData, TheFirstLevelsEndingIn5And9GetBonusMoves) {
    struct Case {
        int level, fileMoves, moves;
    } cases[] = {{5, 20, 23}, {9, 20, 25}, {15, 20, 23}, {19, 20, 25}, {20, 20, 20}, {195, 20, 23}, {199, 20, 25},
                 {205, 20, 20}, {209, 20, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const std::string json = Edited(Plain(), [&](engine::Json& j) { j["settings"]["moves"] = c.fileMoves; });
        BoardHarness board(BoardHarness::Setup{.level = json, .number = c.level});
        EXPECT_EQ(board.level().moveStep, c.moves);
        EXPECT_EQ(game::DatavelmoraManager::moveStep(), c.moves);  // the level's counters start from it
    }
}

// An absent or unreadable optional setting must not stop the level, whereas a required one such as
// settings.moves fails the load.
TEST(LevelData, OptionalSettingsFallBackToTheirDefaults) {
    {
        BoardHarness plain(Plain());
        EXPECT_EQ(plain.level().gamend, 30);
        EXPECT_EQ(plain.level().crush3, 5);
        EXPECT_EQ(Keys(plain.level().gemSpawnChanceSkill), "X:80 H:30 V:30 T:40 C:5 S:1");
        EXPECT_EQ(Keys(plain.level().gemSpawnChanceAll), "A:1 B:1 C:1 D:1 E:1 F:1");
        EXPECT_EQ(Keys(plain.level().gemSpawnChance), "A:1 B:1 C:1 D:1 E:1");
    }
    {
        // Whatever of the assist kinds reads stays, and the defaults follow a fault.
        BoardHarness set(Edited(Plain(), [](engine::Json& j) {
            j["settings"]["nd"] = 45;
            j["settings"]["crush3"] = "7";  // no integer: the default
            // H:10 reads, the text "x" under V ends the reading, and C:3 is therefore lost. The
            // six defaults are then appended without a check for duplicates, which leaves H in the
            // list twice, with 10 and with 30.
            j["gemSpawnChanceskill"] = engine::Json::object({{"H", 10}, {"V", "x"}, {"C", 3}});
        }));
        EXPECT_EQ(set.level().gamend, 45);
        EXPECT_EQ(set.level().crush3, 5);
        EXPECT_EQ(Keys(set.level().gemSpawnChanceSkill), "H:10 X:80 H:30 V:30 T:40 C:5 S:1");
    }
    // A sound list stands alone.
    BoardHarness sound(Edited(Plain(), [](engine::Json& j) { j["gemSpawnChanceskill"] = engine::Json::object({{"X", 2}, {"S", 9}}); }));
    EXPECT_EQ(Keys(sound.level().gemSpawnChanceSkill), "X:2 S:9");
}

TEST(LevelData, TargetsFollowTheLevelType) {
    const std::string board9 = BoardHarness::Uniform(9, 9);
    // 3 "N" floor cells and 4 "D" under-tiles on a 9 x 9 board.
    std::string floor1 = board9, down1 = BoardHarness::Uniform(9, 9, "N");
    // Cells are one letter and a blank apart, so five characters are three cells. The replacement
    // has the same length and shifts nothing.
    floor1.replace(0, 5, "N N N");
    // Seven characters before the text's last one are the final four cells of the bottom row, away
    // from the three holes in the top row. That leaves 81 - 3 = 78 playable cells, of which 78 - 4
    // = 74 are still to be covered.
    down1.replace(down1.size() - 8, 7, "D D D D");
    struct Case {
        const char* name;
        BoardHarness::Sketch sketch;
        std::string key;
        // In these cases totalValue is above 0 just where a type 1 level counts the board itself;
        // a count taken from the file leaves it at 0.
        int value, totalValue;
    } cases[] = {
        {"type 4 keeps a zero count", {.floor = board9, .type = 4, .targets = R"([{"C": 0}])"}, "C", 0, 0},
        {"type 4 keeps its count", {.floor = board9, .type = 4, .targets = R"([{"C": 12}])"}, "C", 12, 0},
        {"the last target counts, empty ones are skipped",
         {.floor = board9, .type = 4, .targets = R"([{"A": 5}, {"B": 7}, {}])"}, "B", 7, 0},
        {"type 6 counts 9 per strawberry anchor, whatever the file says",
         {.floor = "X X X\nX X X\nX X X", .pieces = "CM#1#@#@# CM#2#@#@# @\nCM#3#@#@# CM#4#@#@# @\nCM#1#@#@# @ @", .type = 6,
          .targets = R"([{"CM": 5}])"},
         "CM", 18, 0},
        {"type 1 counts the playable cells not yet covered",
         {.floor = floor1, .underTile = down1, .type = 1, .targets = R"([{"D": 0}])"}, "D", 74, 78},
        {"type 1 with a count keeps it", {.floor = floor1, .type = 1, .targets = R"([{"D": 7}])"}, "D", 7, 0},
        {"type 2 counts the buried cells",
         {.floor = "X X\nX X", .collectables = "CR#1 N\nN CR#2", .type = 2, .targets = R"([{"CR": 0}])"}, "CR", 2, 0},
        {"type 5 counts the S pieces",
         {.floor = "X X X", .pieces = "S1 S4 S5", .type = 5, .targets = R"([{"S": 0}])"}, "S", 2, 0},
    };
    // A count of 0 means "count the board" for types 1, 2 and 5 but stays 0 for type 4, and type 6
    // ignores the file's 5. Its sketch holds CM#1 twice, and those anchors give 2 x 9 = 18; the
    // CM#2 to CM#4 cells add nothing. For type 5 the three pieces S1, S4 and S5 count as 2, so a
    // key starting with S is not enough.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sketches use piece keys that need rows of their own in the piece table, because a
        // key without a row fails the load.
        BoardHarness board({.level = BoardHarness::LevelJson(c.sketch),
                            .rows = {PieceRow("CM", 12), PieceRow("S1", 13), PieceRow("S4", 13), PieceRow("S5", 13)}});
        ASSERT_EQ(board.LoadErrorText(), "");
        // Reading through an empty optional is undefined, so the test has to stop here if no
        // target was set.
        ASSERT_TRUE(board.level().ObjTarget_Queue.has_value());
        EXPECT_EQ(board.level().ObjTarget_Queue->key, c.key);
        EXPECT_EQ(board.level().ObjTarget_Queue->value, c.value);
        EXPECT_EQ(board.level().ObjTarget_Queue->totalValue, c.totalValue);
        // Single-target types fill ObjTarget_Queue and leave the list empty; list levels do the
        // reverse.
        EXPECT_TRUE(board.level().NewTarget.empty());
    }
}

TEST(LevelData, AnUncoveredCherryBecomesARandomCandyAndDoesNotCount) {
    // Cover "B" lies on the first cherry alone. That one stays and counts, the second turns into a
    // random cell, whose text starts with "@", and the A is left as it was, so the target becomes
    // 1.
    BoardHarness board(BoardHarness::LevelJson(
        {.floor = "X X X", .cover = "B N N", .pieces = "J J A", .type = 3, .targets = R"([{"J": 0}])"}));
    EXPECT_EQ(board.level().ObjTarget_Queue->value, 1);
    EXPECT_EQ(board.level().obj.at(0, 0), "J#@#@#@#");
    EXPECT_EQ(board.level().obj.at(0, 1), "@#@#0#@#");
    EXPECT_EQ(board.level().obj.at(0, 2), "A#@#@#@#");
}

TEST(LevelData, ListLevelsKeepEveryTargetInOrderWithTheFlagsOfTheirKeys) {
    {
        BoardHarness board(BoardHarness::LevelJson(
            {.floor = "X X", .type = 9, .targets = R"([{"A": 5, "NXN": 3}, {"NJD": 2}, {"NFEID": 1}])"}));
        // The first target object holds two keys; they are flattened in file order ahead of those
        // of the later objects.
        EXPECT_EQ(Keys(board.level().NewTarget), "A:5 NXN:3 NJD:2 NFEID:1");
        EXPECT_FALSE(board.level().ObjTarget_Queue.has_value());
        EXPECT_TRUE(board.level().isXN);
        EXPECT_TRUE(board.level().isJD);
        EXPECT_TRUE(board.level().isFEID);
        EXPECT_FALSE(board.level().isNE);
    }
    {
        // Lock settings read up to the first fault; a timed level reads its time.
        BoardHarness timed(Edited(BoardHarness::LevelJson({.floor = "X X", .type = 10}), [](engine::Json& j) {
            j["settings"]["bosstime"] = 75;
            // The number 4 under B is no text and ends the reading, so C is lost although it is
            // well formed, and one entry remains.
            j["settings"]["suodata"] = engine::Json::array({{{"A", "3"}}, {{"B", 4}}, {{"C", "1"}}});
        }));
        EXPECT_EQ(timed.level().bosstime, 75);
        ASSERT_EQ(timed.level().suoconfig.size(), 1u);
        EXPECT_EQ(timed.level().suoconfig[0].key, "A");
        EXPECT_EQ(timed.level().suoconfig[0].value, "3");
    }
    // A type 9 level may omit the time and gets 60; a type 10 level without it does not load.
    EXPECT_EQ(BoardHarness(BoardHarness::LevelJson({.floor = "X X", .type = 9})).level().bosstime, 60);
}

TEST(LevelData, ColumnRulesStopAtTheFirstMissingOrMalformedText) {
    struct Case {
        const char* name;
        engine::Json rules;  // TopDownData[0]; null: no TopDownData
        int width;
        int ruled;  // columns 0 .. ruled - 1 have a rule
    } cases[] = {
        {"no rules", nullptr, 9, 0},
        {"four texts", {"A#10", "B#20", "NJD#30", "D#40"}, 9, 4},
        {"a text without # ends them", {"A#10", "B#20", "C#30", "D#40", "E50", "F#60"}, 9, 4},
        {"a text that is no text ends them", {"A#10", 7, "C#30"}, 9, 1},
        {"only columns 0 to 9 have rules", engine::Json(std::vector<std::string>(12, "A#5")), 12, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness board(Edited(BoardHarness::LevelJson({.floor = BoardHarness::Uniform(2, c.width)}), [&](engine::Json& j) {
            // For the null case the key is left out entirely instead of being written as null.
            if (!c.rules.is_null()) j["board"]["TopDownData"] = engine::Json::array({c.rules});
        }));
        EXPECT_EQ(board.level().levelHeadRandm, c.ruled > 0);
        // Starts one column before the board and ends one past it: a column outside the board must
        // give a null pointer, as does one without a rule.
        for (int col = -1; col <= c.width; ++col)
            EXPECT_EQ(board.level().GetColumnRule(col) != nullptr, col >= 0 && col < c.ruled) << "column " << col;
    }
    BoardHarness board(Edited(Plain(), [](engine::Json& j) {
        // The split is at the first "#" alone, so "NJD#30#x" gives key "NJD" and value "30#x".
        // Column rules raise the piece flags just as targets do: NJD sets isJD and NHP2 sets
        // isNHP1.
        j["board"]["TopDownData"] = engine::Json::array({engine::Json::array({"NJD#30#x", "NHP2#1", "SKILLX#5"})});
    }));
    EXPECT_EQ(board.level().GetColumnRule(0)->at("key"), "NJD");
    EXPECT_EQ(board.level().GetColumnRule(0)->at("val"), "30#x");
    EXPECT_EQ(board.level().GetColumnRule(2)->at("key"), "SKILLX");
    EXPECT_TRUE(board.level().isJD);
    EXPECT_TRUE(board.level().isNHP1);
}

TEST(LevelData, ScriptedDropsListEachColumnTopRowFirstSoThatTheBottomRowComesOutFirst) {
    const std::string drops = R"({"obj": [["A#1", "B"], ["C", "@"], ["D", "E#x#y"]]})";
    {
        BoardHarness board(BoardHarness::Setup{.level = BoardHarness::LevelJson({.floor = "X X\nX X\nX X"}), .drops = drops});
        ASSERT_TRUE(board.level().dropdatastate);
        // Rows become columns, and each cell keeps what stands before its first "#": "E#x#y" gives
        // "E". The last entry of a column is its bottom row, here D and E.
        EXPECT_EQ(board.level().dropData, (std::vector<std::vector<std::string>>{{"A", "C", "D"}, {"B", "@", "E"}}));
    }

    // A grid short of a cell, or without "obj", drops the whole file.
    for (const char* bad : {R"({"obj": [["A", "B"], ["C"], ["D", "E"]]})", R"({"drops": []})", R"({"obj": [["A", 1], ["C", "D"], ["D", "E"]]})"}) {
        SCOPED_TRACE(bad);
        BoardHarness none(BoardHarness::Setup{.level = BoardHarness::LevelJson({.floor = "X X\nX X\nX X"}), .drops = bad});
        // A malformed drop file is no load error: the level starts without scripted drops, and no
        // partly read column is left behind.
        EXPECT_EQ(none.LoadErrorText(), "");
        EXPECT_FALSE(none.level().dropdatastate);
        EXPECT_TRUE(none.level().dropData.empty());
    }
}

TEST(LevelData, TheLevelMarksPortalsJamAndIceDown) {
    {
        BoardHarness plain(Plain());
        EXPECT_FALSE(game::levelmanagersCandy::_portal || game::levelmanagersCandy::_affect ||
                     game::levelmanagersCandy::_iceDown);
    }
    {
        BoardHarness marked({.level = BoardHarness::LevelJson({.floor = "X X X", .portals = "N B#1 N", .pieces = "@ XMFG1 @",
                                                               .underTile = "N N ICE2"}),
                             .rows = {PieceRow("XMFG1", 14)}});
        // Each flag has its own cause here: the sending end B#1, the piece XMFG1 and the tile
        // ICE2.
        EXPECT_TRUE(game::levelmanagersCandy::_portal);
        EXPECT_TRUE(game::levelmanagersCandy::_affect);
        EXPECT_TRUE(game::levelmanagersCandy::_iceDown);
    }
    BoardHarness jam(BoardHarness::LevelJson({.floor = "X X X", .underTile = "N NDD1 N"}));
    EXPECT_TRUE(game::levelmanagersCandy::_affect);
    // The flags are static and _portal was true for the board before, so this also shows that it
    // does not carry over.
    EXPECT_FALSE(game::levelmanagersCandy::_portal);
}

TEST(LevelData, CellReadersNameTheCellOfAMissingField) {
    // A short text over a hole is never read by the fill.
    BoardHarness board(BoardHarness::LevelJson({.floor = "X N\nX X", .pieces = "A#1#2#3 B#\n@ @"}));
    using L = game::levelmanagersCandy;
    EXPECT_EQ(L::GetObjKey_3(1, 0), "3");
    // The floor reader answers an empty text outside the board, below it as well as past its last
    // column, while GetTopKey_0 throws for a row that does not exist.
    EXPECT_EQ(L::GetfloorKey_0(-1, 0), "");
    EXPECT_EQ(L::GetfloorKey_0(0, 2), "");
    EXPECT_THROW(L::GetTopKey_0(2, 0), std::out_of_range);
    try {
        // "B#" has fields 0 and 1, the second one empty, but no field 2. Board rows count from the
        // bottom and file rows from the top, so on this board of height 2 row 1 is file row 2 - 1
        // - 1 = 0, and the message gives both.
        L::GetObjKey_2(1, 1);
        FAIL() << "no error for a missing field";
    } catch (const game::LevelDataError& e) {
        EXPECT_STREQ(e.what(), R"(clevels/c_21.lumo: board.pieces[0][1] "B#" (row 1, column 1): has no field 2)");
    }
}

TEST(LevelData, SelectingALevelStoresIt) {
    BoardHarness board(Plain());
    game::levelmanagersCandy::level(7);
    EXPECT_EQ(game::UserData::DB_SelectLevel(), 7);
    // The getter answers 1 for a number below 1, in line with levels 0 and -5 reading layout 1.
    game::levelmanagersCandy::level(-3);
    EXPECT_EQ(game::levelmanagersCandy::level(), 1);
}

TEST(LevelData, TheAssistGainAndTheMeterShowOnTheOptionalLabels) {
    BoardHarness board(Plain());
    game::GameUI& ui = board.ui();
    auto* meter = engine::GameObject::Create("meter")->AddComponent<engine::Text>();
    // The label is attached after the harness has loaded the level, so its text is still empty
    // when the first check runs.
    ui.DropCreateSkill = meter;
    game::levelmanagersCandy::DropCreateSkill = 1.5f;
    game::DatavelmoraManager::moveStep(4);
    board.level().clearSkillPower();  // fewer than 5 moves: nothing
    EXPECT_EQ(game::levelmanagersCandy::DropCreateSkill, 1.5f);
    EXPECT_EQ(meter->text(), "");
    game::DatavelmoraManager::moveStep(5);
    board.level().clearSkillPower();
    EXPECT_EQ(game::levelmanagersCandy::DropCreateSkill, 0.0f);
    EXPECT_EQ(meter->text(), "0");

    // The level load writes the gain per move into "nd" and clears the meter.
    auto* gain = engine::GameObject::Create("nd")->AddComponent<engine::Text>();
    ui.nd = gain;
    // The meter is raised again because it is already 0 here; otherwise the last check would pass
    // even if the load left it alone.
    game::levelmanagersCandy::DropCreateSkill = 1.5f;
    board.level().LoadLevelData();
    EXPECT_EQ(gain->text(), "0.3");
    EXPECT_EQ(game::levelmanagersCandy::DropCreateSkill, 0.0f);
}

} // namespace
