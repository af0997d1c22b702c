// The data folder this build ships: every table loads through the game's own loader, and the rows
// that other parts of the game ask for by name are there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "data/DataCatTask.h"
#include "data/DataGameAudio.h"
#include "data/DataGameDown.h"
#include "data/DataGameFloor.h"
#include "data/DataGameObj.h"
#include "data/DataGameTop.h"
#include "data/DataKey.h"
#include "data/DataKeyBox.h"
#include "data/DataLevelBox.h"
#include "data/DataMapBtnConf.h"
#include "data/DataMathLangauge.h"
#include "data/DataPropsCoin.h"
#include "data/DataShop.h"
#include "data/DataSkeleton.h"
#include "data/DatavelmoraSign.h"
#include "data/DatavelmoraStarBox.h"
#include "data/MyvelmoraData.h"
#include "data/TableCatalog.h"
#include "platform/io/DataFolder.h"
#include "support/TestEnvironment.h"

using namespace game;

// Resets the engine services on both sides of each test. The tests reach the tables through
// Singleton<...>::Instance(), which loads a table on first use, so the data root has to be set
// before the test body runs.
class ShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset stands before SetRoot, so that whatever it clears, the root chosen afterwards
        // holds. The fallback root reads /proc/self/exe and therefore works on Linux only;
        // elsewhere GAME_DATA has to be set.
        testsupport::ResetEngineServices();
        // Run by hand (outside ctest), the build's data folder lies beside the executable.
        if (!std::getenv("GAME_DATA"))
            engine::DataFolder::SetRoot((std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data").string());
    }
    // Leaves nothing of the shipped folder's setup for tests that run later in the same process.
    void TearDown() override { testsupport::ResetEngineServices(); }
};

TEST_F(ShippedDataTest, EveryTableLoads) {
    // An error thrown by LoadAll ends the test at once; the loop then names each table that did
    // not report itself loaded.
    TableCatalog::LoadAll();
    for (const TableInfo& t : TableCatalog::All()) EXPECT_TRUE(t.loaded()) << t.className;
}

TEST_F(ShippedDataTest, PieceTableHoldsTheCandiesAndTheColourBomb) {
    const DataGameObj& obj = Singleton<DataGameObj>::Instance();
    const std::string candies = "ABCDEF";
    // The type number of a candy is its place in the string: A is 0, C is 2, F is 5. The row after
    // them, G, goes on with 6.
    for (size_t i = 0; i < candies.size(); ++i) {
        const std::string key(1, candies[i]);
        // This getter answers 0 for a missing row, so the check for A would pass without the row.
        // The two text checks below close that gap, because a missing row gives them an empty
        // string.
        EXPECT_EQ(obj.GetKeyAndType_Int(key, DataGameObjType::type), int(i)) << key;
        EXPECT_EQ(obj.GetKeyAndType(key, DataGameObjType::b_Change), "1") << key;
        EXPECT_EQ(obj.GetKeyAndType(key, DataGameObjType::clearkey), key);
    }
    EXPECT_EQ(obj.GetKeyAndType_Int("G", DataGameObjType::type), 6);
    EXPECT_EQ(Singleton<DataGameFloor>::Instance().GetKeyAndType("N", DataGameFloorType::isnull), "Y");
    EXPECT_EQ(Singleton<DataGameFloor>::Instance().GetKeyAndType("X", DataGameFloorType::isnull), "N");
}

// A yes/no cell reads yes only as "1" (the floor table: "Y"), so a "Y" in the piece table or a "1"
// in the floor table would silently read as no.
TEST_F(ShippedDataTest, YesNoCellsUseTheirTablesSpelling) {
    // Reads the cells straight from the rows and not through the getters, because a getter that
    // answers 0 for a bad cell would hide the wrong spelling. The column numbers are the enum
    // values used as indexes into the row.
    auto check = [](const char* table, const TableRows& rows, std::initializer_list<int> columns,
                    std::set<std::string> allowed) {
        for (const auto& e : rows)
            for (int c : columns) EXPECT_TRUE(allowed.count((*e.row)[size_t(c)])) << table << " " << e.key << " column " << c;
    };
    const std::set<std::string> oneZero = {"1", "0"};
    // Calling Instance() is what loads the table, so dDataObj holds rows by the time it is
    // dereferenced.
    check("DataGameObj", *Singleton<DataGameObj>::Instance().dDataObj,
          {int(DataGameObjType::b_Change), int(DataGameObjType::b_Drop2), int(DataGameObjType::b_Drop),
           int(DataGameObjType::b_ByGroundRemove), int(DataGameObjType::b_RemoveByGroundSkill),
           int(DataGameObjType::b_RemoveBySkill), int(DataGameObjType::can_Des)},
          oneZero);
    check("DataGameTop", *Singleton<DataGameTop>::Instance().dDataObj,
          {int(DataGameTopType::b_Ground), int(DataGameTopType::b_DownMatch), int(DataGameTopType::b_RemoveBySkill),
           int(DataGameTopType::b_RemoveByGroundSkill), int(DataGameTopType::b_SelectByC)},
          oneZero);
    check("DataGameDown", *Singleton<DataGameDown>::Instance().dDataObj,
          {int(DataGameDownType::b_RemoveByObj), int(DataGameDownType::b_AffectByObj)}, oneZero);
    check("DataSkeleton", *Singleton<DataSkeleton>::Instance().dDataObj, {int(DataSkeletonType::Loop)}, oneZero);
    check("DataGameFloor", *Singleton<DataGameFloor>::Instance().dDataObj,
          {int(DataGameFloorType::isnull), int(DataGameFloorType::ismovedown)}, {"Y", "N"});
}

TEST_F(ShippedDataTest, KeyNamesAndLevelOne) {
    // The level files are read in two steps: a logical name such as Level_2 is looked up in the
    // key table, and the text found there is the property name in the level's JSON.
    const DataKey& keys = Singleton<DataKey>::Instance();
    std::vector<std::string> logical;
    for (int i = 2; i <= 18; ++i) logical.push_back("Level_" + std::to_string(i));
    for (int i : {1, 3, 4, 5, 6, 7, 8, 9}) logical.push_back("Guide_" + std::to_string(i));
    std::map<std::string, std::string> out;
    // The lookup raises on a missing row. The failure is recorded and the loop goes on, so one run
    // lists all the missing names.
    for (const std::string& k : logical) EXPECT_NO_THROW(out[k] = keys.GetKeyAndType(k, DataKeyType::OutKey)) << k;

    // Level 1 reads with the shipped property names.
    const auto level = nlohmann::ordered_json::parse(MyvelmoraData::LoadDataLevelvelmora(1));
    // at() throws on an absent property, so a wrong name in the key table ends the test here
    // instead of passing for an empty value. The property "target" is the exception that is asked
    // for by its literal name.
    const auto& settings = level.at(out["Level_2"]);
    EXPECT_GT(settings.at(out["Level_3"]).get<int>(), 0);
    EXPECT_TRUE(settings.at("target").is_array());
    const auto& board = level.at(out["Level_9"]);
    // The board's size object holds the width under the name of Level_11 and the height under that
    // of Level_12; both are needed before the grids can be measured.
    const int width = board.at(out["Level_10"]).at(out["Level_11"]).get<int>();
    const int height = board.at(out["Level_10"]).at(out["Level_12"]).get<int>();
    // Level_13 to Level_18 name six grids of the same size, each a list of height rows with width
    // cells. A layer with a row too few ends the test; a row of the wrong length is reported and
    // the others are still checked.
    for (int layer = 13; layer <= 18; ++layer) {
        const auto& grid = board.at(out["Level_" + std::to_string(layer)]);
        ASSERT_EQ(int(grid.size()), height) << layer;
        for (const auto& row : grid) EXPECT_EQ(int(row.size()), width) << layer;
    }
    EXPECT_FALSE(level.at(out["Level_8"]).empty());
}

TEST_F(ShippedDataTest, SoundsTheShellAndTheBoardName) {
    // The sound getter gives an empty string for an unknown name, so comparing with "" is enough
    // to find a missing row. It takes "velmorasound" out of the name first: velmorasoundwin1 is
    // looked up as win1, while velmoraui_sign7 does not contain that word and must be a key as it
    // stands.
    const DataGameAudio& audio = Singleton<DataGameAudio>::Instance();
    for (const char* name : {"velmorasoundbg_music_level", "velmorasoundbg_music_game0", "velmorasoundbg_music_game1",
                             "button", "switch_sound_1", "fall_hit_2", "combo_sound12", "ui_star_3", "velmorasoundwin1",
                             "velmoraui_sign7", "obj_berrybox", "tnt3", "hvhit"})
        EXPECT_NE(audio.GetKeyAndType(name, DataGameAudioType::name), "") << name;
}

TEST_F(ShippedDataTest, MetaTablesHoldTheRowsTheGameAsksFor) {
    const DataShop& shop = Singleton<DataShop>::Instance();
    // The shop's integer getter raises on a missing row and on a cell that is no number. Each call
    // therefore also proves that the row exists and that the whole range of amount columns can be
    // read; 0 is a valid amount.
    for (const char* key : {"Packa", "Packb", "Packc", "gift1", "gift2", "HotSale1", "HotSale2", "JingZhu", "FreeReward0",
                            "FreeReward1", "FreeReward2", "FreeReward3", "FreeReward4"})
        for (int c = int(DataShopType::Reward00); c <= int(DataShopType::skillnew1); ++c)
            EXPECT_GE(shop.GetKeyAndType_Int(key, DataShopType(c)), 0) << key;

    const DataPropsCoin& prices = Singleton<DataPropsCoin>::Instance();
    // Here 0 is not accepted: each of the three price columns must be positive.
    for (const char* key : {"Reward01", "Reward02", "Reward03", "Reward04", "Reward05", "Reward06", "Reward07", "Reward044"})
        for (auto c : {DataPropsCoinType::_1, DataPropsCoinType::_2, DataPropsCoinType::_3})
            EXPECT_GT(prices.GetKeyAndType_Int(key, c), 0) << key;

    const DatavelmoraSign& sign = Singleton<DatavelmoraSign>::Instance();
    // Only the presence of the row is required, since the text getter raises when a day is
    // missing; the value is not checked.
    for (int day = 1; day <= 7; ++day) EXPECT_NO_THROW(sign.GetKeyAndType("Day" + std::to_string(day), DataSignType::RewardId));

    const DataMapBtnConf& map = Singleton<DataMapBtnConf>::Instance();
    // Collects the positions to find two buttons in the same place: a repeated pair is stored
    // once, and the count at the end falls below 52.
    std::set<std::pair<int, int>> places;
    for (int id = 1; id <= 52; ++id) {
        const int x = map.GetKeyAndType_Int(std::to_string(id), DataMapBtnConfType::x);
        const int y = map.GetKeyAndType_Int(std::to_string(id), DataMapBtnConfType::y);
        // x is measured from the middle of a 720 wide screen, y lies within a height of 1280. A
        // missing row reads as 0 and 0; that x would pass, and it is the strict y > 0 that catches
        // it.
        EXPECT_TRUE(x >= -360 && x <= 360 && y > 0 && y < 1280) << id;
        places.insert({x, y});
    }
    EXPECT_EQ(places.size(), 52u);
}

TEST_F(ShippedDataTest, EveryBoxSlotCanBeDrawn) {
    // The pick is random, so one round sees only one row per slot. Repeating it gives the other
    // rows a good chance of being drawn, and with them a reward cell that is no number.
    for (int i = 0; i < 50; ++i)
        for (const char* slot : {"1", "2", "3"}) {
            const DataKeyBox& key = Singleton<DataKeyBox>::Instance();
            // Three steps: filter the rows of the slot, draw a key by weight, read that row's
            // reward. A slot with no row to draw gives an empty key, and the reward getter then
            // raises.
            EXPECT_NO_THROW(key.GetKeyAndType_Int(key.GetDivelmoracKey(key.GetvelmoraPos(slot)), DataKeyBvelmoraoxType::Reward));
            const DataLevelBox& level = Singleton<DataLevelBox>::Instance();
            EXPECT_NO_THROW(level.GetKeyAndType_Int(level.GetDicKey(level.GetPos(slot)), DataLevelBoxType::Reward));
            const DatavelmoraStarBox& star = Singleton<DatavelmoraStarBox>::Instance();
            EXPECT_NO_THROW(star.GetKeyAndType_Int(star.GetDicKey(star.GetPos(slot)), DataStarBoxType::Reward));
        }
}

TEST_F(ShippedDataTest, TextsShownFromDataAreTranslatedInEveryLanguage) {
    const DataMathLangauge& lang = Singleton<DataMathLangauge>::Instance();
    // These keys are written out here; the task texts and the key box names are added below from
    // their own tables, because a text in those tables is itself the key into the language table.
    std::vector<std::string> keys = {"L_Name", "Level", "Day", "Collect * stars to open!", "Reach Level * to open!"};
    const DataCatTask& tasks = Singleton<DataCatTask>::Instance();
    for (int id = 1; id <= 10; ++id) {
        keys.push_back(tasks.GetKeyAndType(std::to_string(id), DataCatTaskType::TaskInfo));
        EXPECT_GT(tasks.GetKeyAndType_Int(std::to_string(id), DataCatTaskType::TaskNum), 0);
    }
    // Takes each row's name cell, so a box reward added to the table later is covered without
    // changing this test.
    for (const auto& e : *Singleton<DataKeyBox>::Instance().dDatvelmoraaObj) keys.push_back((*e.row)[size_t(DataKeyBvelmoraoxType::Name)]);
    for (const std::string& key : keys) {
        // Ends the test at the first key without a row, so the getter below is only asked for rows
        // that exist.
        ASSERT_TRUE(lang.dDataObj->ContainsKey(key)) << key;
        // Column 0 is the key itself; 1 to 12 are the languages.
        for (int c = 1; c <= 12; ++c) EXPECT_NE(lang.GetKeyAndType(key, DataLangaugeType(c)), "") << key << " in " << c;
    }
    std::set<std::string> labels;
    // Each language must have a label of its own. A column filled by copying another one would
    // repeat its label and leave fewer than 12 in the set.
    for (int c = 1; c <= 12; ++c) labels.insert(lang.GetKeyAndType("L_Name", DataLangaugeType(c)));
    EXPECT_EQ(labels.size(), 12u);
    for (int c = 1; c <= 12; ++c) {
        // The asterisk has to be kept in each translation of this line, wherever the word order
        // puts it.
        const std::string open = lang.GetKeyAndType("Collect * stars to open!", DataLangaugeType(c));
        EXPECT_NE(open.find('*'), std::string::npos) << c;
    }
}
