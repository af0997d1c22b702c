// The leaderboard on the town page: where the player lands in the default table by pass level or by id,
// the placeholder's name, the iPhone's inverted levels, bad entries skipped, the leaderboard name's
// storing rule, the 3 s wait for a table, the default table's shape and the developer key.
#include <gtest/gtest.h>

#include <algorithm>

#include "bridge/velmorasdk.h"
#include "data/UserData.h"
#include "meta/PhbDefaults.h"
#include "meta/PhbUI.h"
#include "platform/io/Prefs.h"
#include "shell/MyUiManager.h"
#include "support/MapHarness.h"
#include "support/PhoneSide.h"

namespace {

using game::PhbUI;
using game::UserData;
using testsupport::MapHarness;

// A row as "rank name level".
std::string Row(const game::PhbItem& item) {
    return item.numText->text() + " " + item.nameText->text() + " " + item.levelText->text();
}
// r counts from 0 but the rank in the text from 1: Row(9) begins with "10".
std::string Row(int r) { return Row(*PhbUI::instance->phbItems[size_t(r)]); }
// The height of the list's content, which grows when the extra row is shown.
float Height() { return PhbUI::instance->contentRect->sizeDelta().y; }
// The row below the list for a player who has no place in it.
bool ExtraRow() { return PhbUI::instance->playItem->gameObject().activeSelf(); }

// The default table's entries.
std::vector<PhbUI::Entry> Defaults() { return PhbUI::Parse(game::PhbDefaults::kDefaultTable); }

// Runs more after the table and the name have been stored, so a test can replace either of them or
// install a phone.
MapHarness::Setup WithTable(int pass, std::function<void()> more = {}) {
    return {.passLevel = pass, .store = [more] {
                UserData::DB_PhbWorldData(game::PhbDefaults::kDefaultTable);
                UserData::DB_PhbName("Me");
                if (more) more();
            }};
}

TEST(Leaderboard, ThePlayerTakesTheRankOfTheFirstEntryBelowThePassLevel) {
    const auto table = Defaults();
    const std::string given = "Noah";  // the fourth of the given names stands for the placeholder
    // Entries with an equal level stand above the player, since only a lower one gives up its
    // rank. 600 beats the top level 530 and takes rank 1. 504 is above the three entries at 503
    // and takes rank 4; 503 itself passes them and lands before the 415 at rank 7. 100 is under
    // the last level, 114, so the extra row shows and makes the list 130 higher.
    const struct {
        int pass;
        int rank;  // 0: the extra row
        float height;
    } cases[] = {{600, 1, 6750}, {504, 4, 6750}, {100, 0, 6880}, {503, 7, 6750}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pass);
        // A new map for each pass level, because the table is filled in from the store as the map
        // comes up.
        MapHarness map(WithTable(c.pass));
        map.RunFor(0.5f);
        ASSERT_TRUE(PhbUI::instance);
        EXPECT_EQ(Height(), c.height);
        EXPECT_EQ(ExtraRow(), c.rank == 0);
        for (int r = 0; r < 50; ++r) {
            if (r == c.rank - 1) {
                ASSERT_EQ(Row(r), std::to_string(r + 1) + " Me " + std::to_string(c.pass));
                continue;
            }
            // Rows above the player show the entry of the same index, rows below it the one
            // before. With rank 4, row 3 is the player, row 4 shows table[3] and row 49 shows
            // table[48], so the last entry drops out. In the extra-row case nothing moves.
            const auto& e = table[size_t(c.rank == 0 || r < c.rank - 1 ? r : r - 1)];
            const std::string name = e.name == "Quillmarsh" ? given : e.name;
            ASSERT_EQ(Row(r), std::to_string(r + 1) + " " + name + " " + std::to_string(e.level)) << "row " << r;
        }
        if (c.rank == 0) EXPECT_EQ(Row(*PhbUI::instance->playItem), "... Me 100");
        // The player's row is marked; the others are white.
        for (int r = 0; r < 50; ++r)
            EXPECT_EQ(PhbUI::instance->phbItems[size_t(r)]->image->color().b < 1, r == c.rank - 1) << "row " << r;
    }
}

TEST(Leaderboard, AnEntryWithThePlayersIdGivesThePlayerItsRankAndFollowsOneRowLower) {
    testsupport::PhoneSide phone;
    const auto table = Defaults();
    // Level 50 is below the whole table and would give the extra row by level alone, so rank 10
    // can come only from the id.
    MapHarness map(WithTable(50, [&phone, id = table[9].id] {
        phone.Install();
        // The player's id on the phone is made equal to that of the tenth entry.
        game::velmorasdk::Ensure().useriddb = id;
    }));
    map.RunFor(0.5f);
    EXPECT_EQ(Row(9), "10 Me 50");
    EXPECT_EQ(Row(10), "11 " + table[9].name + " " + std::to_string(table[9].level));
    EXPECT_FALSE(ExtraRow());
}

TEST(Leaderboard, OnAnIPhoneTheLevelsAreTenThousandLessThemselves) {
    // The table's 530 becomes 10000 - 530 = 9470 and its 114 becomes 9886, while the player's own
    // level stays as it is. No entry is below 9470, so that player gets the extra row; 9471 is
    // just above the first entry and takes rank 1.
    for (const int pass : {9470, 9471}) {
        SCOPED_TRACE(pass);
        testsupport::PhoneSide phone(engine::Application::kIPhone);
        MapHarness map(WithTable(pass, [&phone] { phone.Install(); }));
        map.RunFor(0.5f);
        if (pass == 9470) {
            EXPECT_EQ(Row(0), "1 " + Defaults()[0].name + " 9470");
            EXPECT_EQ(Row(49), "50 " + Defaults()[49].name + " 9886");
            EXPECT_TRUE(ExtraRow());
        } else {
            EXPECT_EQ(Row(0), "1 Me 9471");
            EXPECT_FALSE(ExtraRow());
        }
    }
}

TEST(Leaderboard, EntriesWithABadLevelOrTooFewFieldsAreSkipped) {
    // Empty fields are dropped before counting: ",,x3,,Cy,,,77,extra" leaves x3, Cy, 77 and a
    // surplus field that is ignored. "4o", "+5" and the number too large for an int are bad
    // levels, x2 has too few fields, and a negative level is allowed. That leaves Cy and Eve.
    const auto entries = PhbUI::Parse("x1,Ann,,4o|x2,Bob|,,x3,,Cy,,,77,extra||x4,Dan,,99999999999|x5,Eve,,-3|x6,Fay,,+5|");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id + entries[0].name + std::to_string(entries[0].level), "x3Cy77");
    EXPECT_EQ(entries[1].name + std::to_string(entries[1].level), "Eve-3");
    MapHarness map(WithTable(10, [] { UserData::DB_PhbWorldData("x1,Ann,,4o|x3,Cy,,77|x2,Bob|"); }));
    map.RunFor(0.5f);
    EXPECT_EQ(Row(0), "1 Cy 77");  // one entry: one row, and the player below the list
    EXPECT_EQ(Row(*PhbUI::instance->playItem), "... Me 10");
}

TEST(Leaderboard, TheNamePanelStoresTheNameUpperFirstWithCommasAndBarsAsSpaces) {
    MapHarness map({.passLevel = 30});
    map.RunFor(0.5f);
    auto* panel = game::MyUiManager::OpenUI<game::PhbNamePanel>();
    map.RunFor(0.5f);
    // The tap on the empty field is made but neither stores nor closes anything.
    ASSERT_TRUE(map.ClickUi("SaveBt"));  // empty: nothing
    EXPECT_EQ(map.OpenPanel(), "PhbNamePanel");
    panel->tMP1->SetText("anna,b|c");
    ASSERT_TRUE(map.ClickUi("SaveBt"));
    // Comma and bar separate the fields and entries of the table, so a name must not contain them.
    // The name is stored by the tap; the panel is gone only after the half second below.
    EXPECT_EQ(UserData::DB_PhbName(), "Anna b c");
    map.RunFor(0.5f);
    EXPECT_EQ(map.OpenPanel(), "");
}

TEST(Leaderboard, WithoutATableTheOverlayWaitsThreeSecondsThenTheDefaultListShows) {
    MapHarness map({.passLevel = 200});
    map.RunFor(0.5f);
    EXPECT_TRUE(PhbUI::instance->waitPanel->activeSelf());  // a build without data: only the overlay
    ASSERT_TRUE(map.ClickUi("DownBt2"));  // the town: the name panel at the same tap, the wait begins
    map.RunFor(0.5f);
    EXPECT_EQ(map.OpenPanel(), "PhbNamePanel");
    // Closed without a name, which is why the player's row at the end has an empty one.
    game::MyUiManager::CloseUI("PhbNamePanel");
    // 2.5 s since the tap on the town button: still waiting, and nothing stored. The 0.6 s further
    // down bring it to 3.1 s, past the limit.
    map.RunFor(2);
    EXPECT_TRUE(PhbUI::instance->waitPanel->activeSelf());
    EXPECT_TRUE(UserData::DB_PhbWorldData().empty());
    map.RunFor(0.6f);
    EXPECT_FALSE(PhbUI::instance->waitPanel->activeSelf());
    EXPECT_EQ(UserData::DB_PhbWorldData(), game::PhbDefaults::kDefaultTable);
    const auto table = Defaults();
    EXPECT_EQ(Row(0), "1 " + table[0].name + " 530");
    // Rank 38 stands at index 37; the two blanks are those around the empty name.
    EXPECT_EQ(Row(37), "38  200");  // no name given yet; above the first entry below 200 (198)
}

TEST(Leaderboard, TheDefaultTableHasFiftyEntriesIn942CharactersLevels530DownTo114) {
    const std::string text = game::PhbDefaults::kDefaultTable;
    EXPECT_EQ(text.size(), 942u);
    EXPECT_EQ(text.back(), '|');
    const auto table = Defaults();
    ASSERT_EQ(table.size(), 50u);
    int longIds = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const std::string& id = table[i].id;
        SCOPED_TRACE(id);
        // Puts each entry back into its "id,name,,level|" form and looks for it in the text, which
        // shows that Parse changed nothing and that the empty third field is there.
        EXPECT_NE(text.find(id + "," + table[i].name + ",," + std::to_string(table[i].level) + "|"), std::string::npos);
        // Two kinds of id: the long ones have 36 characters with dashes at the places of a UUID,
        // then an underscore and three digits (36 + 1 + 3 = 40); the short ones are an "a" with
        // two to four digits.
        if (id.size() == 40) {
            ++longIds;
            EXPECT_EQ(id[36], '_');
            EXPECT_TRUE(std::all_of(id.begin() + 37, id.end(), ::isdigit));
            for (size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[dash], '-');
        } else {
            EXPECT_EQ(id[0], 'a');
            EXPECT_TRUE(id.size() >= 3 && id.size() <= 5);
            EXPECT_TRUE(std::all_of(id.begin() + 1, id.end(), ::isdigit));
        }
        // Equal neighbours are allowed, as with the three at 503. The order matters because the
        // player's rank is that of the first lower entry.
        if (i > 0) EXPECT_LE(table[i].level, table[i - 1].level);
    }
    EXPECT_EQ(longIds, 3);
    EXPECT_EQ(table.front().level, 530);
    EXPECT_EQ(table.back().level, 114);
    EXPECT_EQ(table[3].name, "Quillmarsh");
    for (size_t i : {3u, 4u, 5u}) EXPECT_EQ(table[i].level, 503);
    EXPECT_EQ(table[6].level, 415);
    const std::string names = game::PhbDefaults::kGivenNames;
    // 49 commas part the text into fifty names, one for each entry.
    EXPECT_EQ(std::count(names.begin(), names.end(), ','), 49);
}

TEST(Leaderboard, TheDeveloperKeyPStoresTheDefaultTableOnlyWithTheDebugSwitchOn) {
    // The same key press with the switch off and on: off leaves the table empty and the download
    // flag unset, on sets both.
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        MapHarness map({.store = [debug] { engine::Prefs::SetString("Caegmopen1", debug ? "1" : "0"); }});
        map.RunFor(0.5f);
        map.board().PressKey("p");
        map.RunFor(0.1f);
        EXPECT_EQ(UserData::DB_PhbWorldData().empty(), !debug);
        EXPECT_EQ(UserData::DB_PHB_GetDownData(), debug);
    }
}

} // namespace
