// The seventeen tables' frame: getter forms per table, load failures and retries, the sound and
// skeleton getters, and the reward boxes' row filter and weighted pick.
#include <gtest/gtest.h>

#include <functional>
#include <cstdio>
#include <map>
#include <set>

#include "data/DataCatTask.h"
#include "data/DataErrors.h"
#include "data/DataFixture.h"
#include "data/DataGameAudio.h"
#include "data/DataGameCollect.h"
#include "data/DataGameDown.h"
#include "data/DataGameFloor.h"
#include "data/DataGameObj.h"
#include "data/DataGameTop.h"
#include "data/DataKey.h"
#include "data/DataKeyBox.h"
#include "data/DataLevelBox.h"
#include "data/DataMapBtnConf.h"
#include "data/DataMathLangauge.h"
#include "data/DataPacker.h"
#include "data/MyvelmoraData.h"
#include "data/DataPropsCoin.h"
#include "data/DataShop.h"
#include "data/DataSkeleton.h"
#include "data/DatavelmoraSign.h"
#include "data/DatavelmoraStarBox.h"
#include "data/TableCatalog.h"
#include "platform/io/DataFolder.h"
#include "platform/core/Statics.h"

using namespace game;

using TablesTest = datatest::DataFolderTest;

namespace {

// key|v|v|...| with columns cells in all.
std::string Row(const std::string& key, int columns, const std::string& value) {
    // The key counts as one of the columns and no bar is left at the end: Row("K", 3, "1") gives
    // K|1|1.
    std::string row = key;
    for (int i = 1; i < columns; ++i) row += "|" + value;
    return row;
}

// Empty and Zero are quiet answers ("" and 0). Raises stands for MissingKeyError on an unknown row
// and, for integers, CellFormatError on a bad cell. None says that the table has no such getter at
// all.
enum class Missing { Empty, Raises, Zero, None };

// How one table answers: the text getter for a missing row, the integer getter for a missing row
// and for a cell that is no number (Zero or Raises), and the integer of the row "K" (all cells " 7\r").
struct GetterCase {
    std::string tableName;
    int columns = 0;
    Missing text = Missing::None;
    Missing integer = Missing::None;
    // Stays unset when the table lacks the getter, and the test compares that with Missing::None.
    std::function<std::string(const std::string&)> getText;
    std::function<int(const std::string&)> getInt;
};

// Builds the description of one table from the class itself. The lambdas ask for the instance when
// they are called, not here, so the list of cases can be built before any table file has been
// written.
template <typename T, typename Column>
GetterCase Case(Missing text, Missing integer, Column column) {
    GetterCase c{T::kTableName, T::kColumnCount, text, integer, nullptr, nullptr};
    // The requires expression is false, not a compile error, when the class has no such member.
    // Both spellings of the text getter end up in the same field.
    if constexpr (requires(const T& t) { t.GetKeyAndType(std::string(), column); })
        c.getText = [column](const std::string& key) { return Singleton<T>::Instance().GetKeyAndType(key, column); };
    if constexpr (requires(const T& t) { t.GetKeyAnvelmoradType(std::string(), column); })
        c.getText = [column](const std::string& key) { return Singleton<T>::Instance().GetKeyAnvelmoradType(key, column); };
    if constexpr (requires(const T& t) { t.GetKeyAndType_Int(std::string(), column); })
        c.getInt = [column](const std::string& key) { return Singleton<T>::Instance().GetKeyAndType_Int(key, column); };
    return c;
}

} // namespace

TEST_F(TablesTest, GetterFormsFollowEachTable) {
    // The expectations are set per table because the tables differ: callers of one may rely on the
    // quiet answer, callers of another on the error. Changing a getter's behaviour means changing
    // its line here.
    const std::vector<GetterCase> cases = {
        Case<DataGameObj>(Missing::Empty, Missing::Zero, DataGameObjType::type),
        Case<DataGameTop>(Missing::Raises, Missing::Zero, DataGameTopType::type),
        Case<DataGameDown>(Missing::Raises, Missing::Zero, DataGameDownType::type),
        Case<DataGameFloor>(Missing::Raises, Missing::None, DataGameFloorType::isnull),
        Case<DataGameCollect>(Missing::None, Missing::Zero, DataGameCollectType::i_Num),
        Case<DataKey>(Missing::Raises, Missing::None, DataKeyType::OutKey),
        Case<DataSkeleton>(Missing::Raises, Missing::None, DataSkeletonType::Loop),
        Case<DataShop>(Missing::Raises, Missing::Raises, DataShopType::Reward03),
        Case<DataPropsCoin>(Missing::None, Missing::Raises, DataPropsCoinType::_2),
        Case<DataKeyBox>(Missing::Raises, Missing::Raises, DataKeyBvelmoraoxType::Number),
        Case<DataLevelBox>(Missing::Raises, Missing::Raises, DataLevelBoxType::Number),
        Case<DatavelmoraStarBox>(Missing::Raises, Missing::Raises, DataStarBoxType::Number),
        Case<DatavelmoraSign>(Missing::Raises, Missing::None, DataSignType::RewardId),
        Case<DataCatTask>(Missing::Raises, Missing::Raises, DataCatTaskType::TaskNum),
        Case<DataMapBtnConf>(Missing::None, Missing::Zero, DataMapBtnConfType::x),
    };
    for (const GetterCase& c : cases) {
        SCOPED_TRACE(c.tableName);
        // The file has to be written before the first getter call of that table, since that call
        // loads it. " 7\r" separates the getters: the text comes back untouched, the integer reads
        // as 7.
        WriteTable(c.tableName, datatest::TableText({Row("K", c.columns, " 7\r"), Row("BAD", c.columns, "7a")}));
        // Fails when a class gains or loses a getter without its line above being changed.
        EXPECT_EQ(bool(c.getText), c.text != Missing::None);
        EXPECT_EQ(bool(c.getInt), c.integer != Missing::None);
        if (c.getText) {
            EXPECT_EQ(c.getText("K"), " 7\r");
            if (c.text == Missing::Empty) {
                EXPECT_EQ(c.getText("nope"), "");
            } else {
                EXPECT_THROW(c.getText("nope"), MissingKeyError);
            }
        }
        if (c.getInt) {
            EXPECT_EQ(c.getInt("K"), 7);
            if (c.integer == Missing::Zero) {
                EXPECT_EQ(c.getInt("nope"), 0);
                // For these tables a cell that cannot be read is treated like a missing row, so a
                // 0 does not tell which of the two it was.
                EXPECT_EQ(c.getInt("BAD"), 0);
            } else {
                EXPECT_THROW(c.getInt("nope"), MissingKeyError);
                EXPECT_THROW(c.getInt("BAD"), CellFormatError);
            }
        }
    }
}

TEST_F(TablesTest, PieceTableAnswersNothingForAnUnknownKey) {
    WriteTable("DataGameObj", datatest::TableText({Row("A", 18, "1")}));
    const DataGameObj& obj = Singleton<DataGameObj>::Instance();
    // The quiet answers must not depend on the column asked for, so the unknown key is tried with
    // each one.
    for (int c = 0; c < DataGameObj::kColumnCount; ++c) {
        EXPECT_EQ(obj.GetKeyAndType("Q", DataGameObjType(c)), "");
        EXPECT_EQ(obj.GetKeyAndType_Int("Q", DataGameObjType(c)), 0);
    }
    // Since a missing row and an empty cell both read as "", ContainsKey is the way to tell them
    // apart.
    EXPECT_TRUE(obj.dDataObj->ContainsKey("A"));
    EXPECT_FALSE(obj.dDataObj->ContainsKey("Q"));
    // A column the row does not have: the zero getter still answers 0; the text getter raises.
    EXPECT_EQ(obj.GetKeyAndType_Int("A", DataGameObjType(99)), 0);
    EXPECT_THROW(obj.GetKeyAndType("A", DataGameObjType(99)), MissingKeyError);
}

TEST_F(TablesTest, AFailedLoadLeavesNoTableAndTheNextAccessRetries) {
    // Each entry prepares the file for one kind of failure. The first writes nothing and depends
    // on the folder having no such file yet.
    const std::vector<std::pair<const char*, std::function<void()>>> faults = {
        {"no file", [] {}},
        {"a repeated key", [this] { WriteTable("DataGameTop", datatest::TableText({Row("B", 12, "1"), Row("B", 12, "1")})); }},
        {"a short row", [this] { WriteTable("DataGameTop", datatest::TableText({Row("B", 11, "1")})); }},
        {"a final line feed", [this] { WriteTable("DataGameTop", datatest::TableText({Row("B", 12, "1")}) + "\n"); }},
        {"a damaged record", [this] { WriteRaw("velmora", "velmoraTp.lumo", "\0\1\0"); }},
        {"bytes after the record",
         [this] { WriteRaw("velmora", "velmoraTp.lumo", game::DataPacker::Wrap(datatest::TableText({Row("B", 12, "1")})) + "x"); }},
    };
    for (const auto& [what, writeFault] : faults) {
        SCOPED_TRACE(what);
        // The round before ended with a loaded table. Without this reset Instance() would return
        // that one and the fault would not be read.
        engine::Statics::ResetAll();
        writeFault();
        EXPECT_ANY_THROW(Singleton<DataGameTop>::Instance());
        // An instance that stayed behind after the error would be handed out by the next call as
        // if it had loaded.
        EXPECT_FALSE(Singleton<DataGameTop>::HasInstance());
        EXPECT_ANY_THROW(Singleton<DataGameTop>::Instance());  // tried again, fails again
        // The file is put right with no reset in between, so the success on the next line shows
        // that a failed load does not block later ones.
        WriteTable("DataGameTop", datatest::TableText({Row("B", 12, "1")}));
        EXPECT_EQ(Singleton<DataGameTop>::Instance().GetKeyAndType_Int("B", DataGameTopType::type), 1);
        // Removes the good file, so that the next fault starts without one.
        std::remove((folder_ + "/velmora/velmoraTp.lumo").c_str());
    }
    // Once loaded, the table stays as it was read until the statics are reset.
    WriteTable("DataGameTop", datatest::TableText({Row("B", 12, "2")}));
    // The instance is still the one from the last round, loaded with 1, although the file now says
    // 2.
    EXPECT_EQ(Singleton<DataGameTop>::Instance().GetKeyAndType_Int("B", DataGameTopType::type), 1);
    engine::Statics::ResetAll();
    EXPECT_FALSE(Singleton<DataGameTop>::HasInstance());
    // After the reset the next access reads the file again and finds the new value.
    EXPECT_EQ(Singleton<DataGameTop>::Instance().GetKeyAndType_Int("B", DataGameTopType::type), 2);
}

// Damage of a data file's record is told with the file's name, as a file that cannot be read is.
TEST_F(TablesTest, ADamagedRecordNamesItsFile) {
    const std::string table = game::DataPacker::Wrap(datatest::TableText({Row("B", 12, "1")}));
    // The three kinds of damage are the end record cut off, one byte too many after it, and three
    // bytes that are no record at all.
    for (const std::string& bytes : {table.substr(0, table.size() - 1), table + "x", std::string("\0\1\0", 3)}) {
        engine::Statics::ResetAll();
        WriteRaw("velmora", "velmoraTp.lumo", bytes);
        try {
            Singleton<DataGameTop>::Instance();
            ADD_FAILURE() << "no error for " << bytes.size() << " bytes";
        } catch (const ContainerError& e) {
            // rfind with start 0 can only match at the beginning, so 0 means that the message
            // starts with this text. Whatever the reader adds after it is left open.
            EXPECT_EQ(std::string(e.what()).rfind("data file velmora/velmoraTp.lumo: data record: ", 0), 0u) << e.what();
        }
    }
}

// A load that throws leaves the rows unset, also when the load is asked of a table object directly
// (not through its single instance): the next load reads the file again instead of finding an empty
// table. The key box and the language table load under their own names.
TEST_F(TablesTest, AFailedLoadLeavesTheRowsUnset) {
    // Gives the three tables one shape, because their load methods and row fields have different
    // names.
    struct Case {
        const char* tableName;
        std::string rows;
        std::function<void()> load;
        std::function<bool()> hasRows;
    };
    // These are plain objects, not the single instances, so no reset comes between the two loads.
    // The lambdas below hold references to them, so they have to outlive the list.
    DataKey key;
    DataKeyBox box;
    DataMathLangauge lang;
    const std::vector<Case> cases = {
        {"DataKey", datatest::TableText({"K|k"}), [&key] { key.InitDate(); }, [&key] { return key.dDataObj.has_value(); }},
        {"velmoraDataKeyBox", datatest::TableText({Row("K", 6, "1")}), [&box] { box.InitvelmoraDate(); },
         [&box] { return box.dDatvelmoraaObj.has_value(); }},
        {"velmoraDataLangauge", datatest::TableText({Row("K", 13, "k")}), [&lang] { lang.InitDate(); },
         [&lang] { return lang.dDataObj.has_value(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tableName);
        // The added line has 13 cells, enough for the widest of the three tables, and the narrower
        // ones ignore the surplus. The repeated key is thus the only fault in each case.
        WriteTable(c.tableName, c.rows + "\n" + Row("K", 13, "k"));  // the key K twice
        EXPECT_ANY_THROW(c.load());
        // If the rows were set before parsing had succeeded, this would be true and a later access
        // would work on an empty or partial table.
        EXPECT_FALSE(c.hasRows());
        WriteTable(c.tableName, c.rows);
        c.load();
        EXPECT_TRUE(c.hasRows());
    }
    // One row is left, so nothing of the failed load was added to the good one.
    EXPECT_EQ(key.dDataObj->Count(), 1u);
    EXPECT_EQ(box.GetKeyAnvelmoradType("K", DataKeyBvelmoraoxType::Pos), "1");
    EXPECT_EQ(lang.GetKeyAndType("K", DataLangaugeType::Korean), "k");
}

TEST_F(TablesTest, SoundTableFindsKeysWithAndWithoutThePrefix) {
    // The rows are stored without the prefix, and the getter removes it from the name it is asked
    // for.
    WriteTable("DataGameAudio", datatest::TableText({"button|click", "bg_music_level|music"}));
    const DataGameAudio& audio = Singleton<DataGameAudio>::Instance();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"button", "click"},
        {"velmorasoundbutton", "click"},
        {"butvelmorasoundton", "click"},
        {"velmorasoundbg_music_levelvelmorasound", "music"},
        {"velmoravelmorasoundsoundbutton", ""},  // one pass: "velmorasoundbutton" is left
        {"quoltbutton", ""},                      // "quolt" is the audio player's to remove
        {"missing", ""},
    };
    // The word is removed wherever it stands: butvelmorasoundton becomes button, and a name with
    // it at both ends loses both. A name that still matches no row gives "", not an error.
    for (const auto& [id, name] : cases) EXPECT_EQ(audio.GetKeyAndType(id, DataGameAudioType::name), name) << id;
}

// The getter puts "velmora" before the skeleton name and the animation name and returns the other
// columns as they stand. An empty cell stays empty, so that a caller can still see that nothing is
// named there.
TEST_F(TablesTest, SkeletonTablePrefixesNamedCells) {
    WriteTable("velmoraDataSkeleton", datatest::TableText({"Fx_Chain|chain|idle|1|5", "Bare|||0|"}));
    const DataSkeleton& sk = Singleton<DataSkeleton>::Instance();
    EXPECT_EQ(sk.GetKeyAndType("Fx_Chain", DataSkeletonType::SkeletonAnimName), "velmorachain");
    EXPECT_EQ(sk.GetKeyAndType("Fx_Chain", DataSkeletonType::Anim), "velmoraidle");
    EXPECT_EQ(sk.GetKeyAndType("Fx_Chain", DataSkeletonType::Loop), "1");
    EXPECT_EQ(sk.GetKeyAndType("Fx_Chain", DataSkeletonType::Layer), "5");
    EXPECT_EQ(sk.GetKeyAndType("Fx_Chain", DataSkeletonType::Key), "Fx_Chain");
    EXPECT_EQ(sk.GetKeyAndType("Bare", DataSkeletonType::SkeletonAnimName), "");
    EXPECT_EQ(sk.GetKeyAndType("Bare", DataSkeletonType::Anim), "");
    EXPECT_EQ(sk.GetKeyAndType("Bare", DataSkeletonType::Layer), "");
    // The key is taken literally: a name with "(Clone)" at its end does not find the row of the
    // plain name.
    EXPECT_THROW(sk.GetKeyAndType("Fx_Chain(Clone)", DataSkeletonType::Anim), MissingKeyError);
}

TEST_F(TablesTest, BoxRowsFilterBySlotInTableOrder) {
    WriteTable("velmoraDataLevelBox",
               datatest::TableText({"c|1|x1|0|1|1", "a|2|x1|0|1|1", "b|1|x1|0|1|1", "d| 1|x1|0|1|1", "e|01|x1|0|1|1"}));
    const DataLevelBox& box = Singleton<DataLevelBox>::Instance();
    // The slot is compared as text, so the rows with " 1" and "01" do not belong to slot "1"
    // although both would parse as 1. What remains keeps the table's order, c before b.
    const TableRows slot1 = box.GetPos("1");
    std::vector<std::string> keys;
    for (const auto& e : slot1) keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(slot1.Find("b"), box.dDataObj->Find("b"));  // the rows are shared, not copied
    // An unknown slot gives an empty set of rows, not an error; the failure shows only when a
    // reward is read for it.
    EXPECT_EQ(box.GetPos("4").Count(), 0u);
    EXPECT_EQ(box.GetPos("").Count(), 0u);
}

TEST_F(TablesTest, WeightedPickFollowsTheWeights) {
    // The last cell is the weight and the second is the slot. Slot 1 has weights 3 and 1, slot 2
    // only zeros, slot 3 a zero beside a 2, and slot 4 a weight that is no number.
    WriteTable("velmoraDataStarBox", datatest::TableText({"A|1|a|0|1|3", "B|1|b|0|1|1", "Z1|2|z|0|1|0", "Z2|2|z|0|1|0",
                                                          "N|3|n|0|1|0", "P|3|p|0|1|2", "X|4|x|0|1|1", "Y|4|y|0|1|nine"}));
    const DatavelmoraStarBox& box = Singleton<DatavelmoraStarBox>::Instance();
    std::map<std::string, int> drawn;
    const TableRows slot1 = box.GetPos("1");
    for (int i = 0; i < 4000; ++i) ++drawn[box.GetDicKey(slot1)];
    EXPECT_EQ(drawn.size(), 2u);
    // With weights 3 and 1, A is expected in 4000 * 3 / 4 = 3000 draws. The standard deviation is
    // about 27, so the margin of 150 is more than five of them and chance should practically not
    // fail the test.
    EXPECT_NEAR(drawn["A"], 3000, 150);
    EXPECT_NEAR(drawn["B"], 1000, 150);
    // No rows and no positive weight have the same answer, an empty key, so a caller cannot tell
    // the two apart by it.
    EXPECT_EQ(box.GetDicKey(TableRows()), "");
    EXPECT_EQ(box.GetDicKey(box.GetPos("2")), "");  // all weights 0
    // A row of weight 0 must not be drawn even when it stands first in its slot.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(box.GetDicKey(box.GetPos("3")), "P");
    // The error has to come on the first draw, although the other row of the slot has a valid
    // weight; it may not depend on which row chance would pick.
    EXPECT_THROW(box.GetDicKey(box.GetPos("4")), CellFormatError);
    // Opening a slot without a row of positive weight fails at reading its reward.
    EXPECT_THROW(box.GetKeyAndType_Int(box.GetDicKey(box.GetPos("2")), DataStarBoxType::Reward), MissingKeyError);
}

// This table does the same work as the other boxes under other method and field names, while its
// integer getter shares the common name. Code written for the other boxes does not compile against
// it unchanged.
TEST_F(TablesTest, KeyBoxHasItsOwnNames) {
    WriteTable("velmoraDataKeyBox", datatest::TableText({"K1|1|Coins|0|150|1", "K2|2|Hammer|1|1|1"}));
    const DataKeyBox& box = Singleton<DataKeyBox>::Instance();
    const TableRows slot = box.GetvelmoraPos("2");
    ASSERT_EQ(slot.Count(), 1u);
    // K2 is the only row of its slot and has a positive weight, so the draw has one possible
    // result.
    EXPECT_EQ(box.GetDivelmoracKey(slot), "K2");
    EXPECT_EQ(box.GetKeyAnvelmoradType("K1", DataKeyBvelmoraoxType::Name), "Coins");
    EXPECT_EQ(box.GetKeyAndType_Int("K1", DataKeyBvelmoraoxType::Number), 150);
    EXPECT_TRUE(box.dDatvelmoraaObj.has_value());
}

TEST_F(TablesTest, ShopAmountsAreIntegersOnlyWhenGranted) {
    // Reward03 holds 5, everything else 0; another row has an empty amount cell.
    WriteTable("DataShop", datatest::TableText({"P5|0|0|0|5|0|0|0|0|0|0|0|0|0|0|p5|ap5", "Hole|0||0|0|0|0|0|0|0|0|0|0|0|0|h|h"}));
    const DataShop& shop = Singleton<DataShop>::Instance();
    std::vector<std::pair<int, int>> bundle;
    // The amounts start in column 1, after the key, so c - 1 is the number of the reward. In row
    // P5 the 5 stands in column 4, which gives the pair 3, 5, and the zeros are left out.
    for (int c = int(DataShopType::Reward00); c <= int(DataShopType::skillnew1); ++c) {
        const int n = shop.GetKeyAndType_Int("P5", DataShopType(c));
        if (n > 0) bundle.push_back({c - 1, n});
    }
    EXPECT_EQ(bundle, (std::vector<std::pair<int, int>>{{3, 5}}));
    EXPECT_EQ(shop.GetKeyAndType("P5", DataShopType::GooglePay), "p5");
    // The empty cell does not stop the table from loading. It raises only when that amount is
    // read, so a hole can go unnoticed until then.
    EXPECT_THROW(shop.GetKeyAndType_Int("Hole", DataShopType::Reward01), CellFormatError);
}

TEST_F(TablesTest, MapButtonRowMissingPlacesTheButtonAtTheTopCentre) {
    WriteTable("DataMapBtnConf", datatest::TableText({"1|1|-100|200"}));
    const DataMapBtnConf& map = Singleton<DataMapBtnConf>::Instance();
    // Turns the table's position, with x from the centre and y from the bottom, into one counted
    // from the left and the top of a 720 by 1280 screen: -100 and 200 become 260 and 1080.
    auto place = [&map](const std::string& id) {
        return std::pair{map.GetKeyAndType_Int(id, DataMapBtnConfType::x) + 360, 1280 - map.GetKeyAndType_Int(id, DataMapBtnConfType::y)};
    };
    EXPECT_EQ(place("1"), (std::pair{260, 1080}));
    // The missing row reads as 0 and 0, so the same sum gives 360 and 1280 without an error.
    EXPECT_EQ(place("2"), (std::pair{360, 1280}));
}

TEST(TableCatalogTest, ListsTheSeventeenTablesOnce) {
    const auto& all = TableCatalog::All();
    EXPECT_EQ(all.size(), 17u);
    std::set<std::string> files;
    // Two tables that led to the same file would leave fewer than 17 names in the set, so this
    // also checks that the file names are distinct.
    for (const TableInfo& t : all) files.insert(MyvelmoraData::TableFileName(t.tableName));
    EXPECT_EQ(files.size(), 17u);
    // 13 is the key column and twelve languages.
    EXPECT_EQ(TableCatalog::Find("DataMathLangauge")->columnCount, 13);
    EXPECT_TRUE(TableCatalog::Find("DataMathLangauge")->skipEmptyLines);
    EXPECT_FALSE(TableCatalog::Find("DataShop")->skipEmptyLines);
    // An unknown name gives a null pointer, so a caller that is not sure of the name has to test
    // the result before using it.
    EXPECT_EQ(TableCatalog::Find("DataNone"), nullptr);
}
