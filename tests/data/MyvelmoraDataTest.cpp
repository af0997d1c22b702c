// Finding and unwrapping the data files: file names, the level, tutorial and drop readers with their
// fallbacks, and the stored language key.
#include <gtest/gtest.h>

#include <climits>

#include "data/DataErrors.h"
#include "data/DataFixture.h"
#include "data/DataPacker.h"
#include "data/MyvelmoraData.h"
#include "data/NrbfWriter.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Prefs.h"

using game::DataLangaugeType;
using game::MyvelmoraData;

using MyvelmoraDataTest = datatest::DataFolderTest;

TEST(MyvelmoraDataNames, TableFileNamesFollowTheShortNames) {
    // "Data" and "Game" go first, then the small letters i, o and j: "DataGameObj" becomes "Obj",
    // then "Ob". No removal is repeated: in "DaGameta" taking out "Game" leaves a new "Data" that
    // stays, and "velmvelmoraora" leaves "velmora", which then loses only its o.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"DataGameObj", "velmoraOb.lumo"},          {"DataGameTop", "velmoraTp.lumo"},
        {"DataGameDown", "velmoraDwn.lumo"},        {"DataGameFloor", "velmoraFlr.lumo"},
        {"DataGameCollect", "velmoraCllect.lumo"},  {"DataGameAudio", "velmoraAud.lumo"},
        {"DataKey", "velmoraKey.lumo"},             {"DataMapBtnConf", "velmoraMapBtnCnf.lumo"},
        {"DataShop", "velmoraShp.lumo"},            {"velmoraDataCatTask", "velmoraCatTask.lumo"},
        {"velmoraDataKeyBox", "velmoraKeyBx.lumo"}, {"velmoraDataLevelBox", "velmoraLevelBx.lumo"},
        {"velmoraDataStarBox", "velmoraStarBx.lumo"}, {"velmoraDataSign", "velmoraSgn.lumo"},
        {"velmoraDataPropsCoin", "velmoraPrpsCn.lumo"}, {"velmoraDataSkeleton", "velmoraSkeletn.lumo"},
        {"velmoraDataLangauge", "velmoraLangauge.lumo"},
        // The removals run in order, each over the whole name; capitals stay.
        {"DaGameta", "velmoraData.lumo"}, {"IOJioj", "velmoraIOJ.lumo"}, {"velmvelmoraora", "velmoravelmra.lumo"},
    };
    for (const auto& [name, file] : cases) EXPECT_EQ(MyvelmoraData::TableFileName(name), file) << name;
}

TEST(MyvelmoraDataNames, NumberedFilesAddTwentyToTheLevel) {
    EXPECT_EQ(MyvelmoraData::LevelFileName(1), "c_21.lumo");
    EXPECT_EQ(MyvelmoraData::GuideFileName(1), "lumog21.lumo");
    EXPECT_EQ(MyvelmoraData::DropFileName(1), "lumod21.lumo");
    EXPECT_EQ(MyvelmoraData::LevelFileName(1800), "c_1820.lumo");
    // The reader takes the number it is given: the level loader wraps layouts above 1800, while
    // drops and tutorials keep the selected level's own number.
    EXPECT_EQ(MyvelmoraData::LevelFileName(1801), "c_1821.lumo");
    EXPECT_EQ(MyvelmoraData::DropFileName(2311), "lumod2331.lumo");
    EXPECT_EQ(MyvelmoraData::GuideFileName(1801), "lumog1821.lumo");
    // Negative levels are neither refused nor clamped: -25 plus 20 gives -5.
    EXPECT_EQ(MyvelmoraData::LevelFileName(-25), "c_-5.lumo");
    // The largest level does not wrap around.
    EXPECT_EQ(MyvelmoraData::LevelFileName(INT_MAX), "c_2147483667.lumo");
}

TEST_F(MyvelmoraDataTest, LevelOneReadsItsOwnFiles) {
    WritePacked("clevels", "c_21.lumo", "{\"level\":1}");
    WritePacked("velmorag", "lumog21.lumo", "{\"guide\":1}");
    WritePacked("velmorag", "lumod21.lumo", "{\"drop\":1}");
    // A second level next to the first, so that a reader off by one would return the wrong text
    // and not just fail.
    WritePacked("clevels", "c_22.lumo", "{\"level\":2}");
    EXPECT_EQ(MyvelmoraData::LoadDataLevelvelmora(1), "{\"level\":1}");
    EXPECT_EQ(MyvelmoraData::LoadDataLevelvelmora(2), "{\"level\":2}");
    EXPECT_EQ(MyvelmoraData::LoadGuideDatavelmora_Text(1), "{\"guide\":1}");
    EXPECT_EQ(MyvelmoraData::LoadDropData_velmoraText(1), "{\"drop\":1}");
    // This reader hands back the file's bytes with the record still around the text; the readers
    // above unwrap it.
    EXPECT_EQ(MyvelmoraData::loadDataFromAndroid("clevels", "c_21.lumo"), game::DataPacker::Wrap("{\"level\":1}"));
}

TEST_F(MyvelmoraDataTest, TutorialAndDropFallBackToEmpty) {
    // File numbers are the level plus 20: level 2 has empty files, level 3 files that are no
    // record, level 4 a valid record holding an empty text, and level 5 no files.
    WriteRaw("velmorag", "lumog22.lumo", "");
    WriteRaw("velmorag", "lumod22.lumo", "");
    WriteRaw("velmorag", "lumog23.lumo", "not a record");
    WriteRaw("velmorag", "lumod23.lumo", "not a record");
    WritePacked("velmorag", "lumod24.lumo", "");
    for (int level : {2, 3, 5}) {  // empty file, no valid stream, no file at all
        EXPECT_EQ(MyvelmoraData::LoadGuideDatavelmora_Text(level), "") << level;
        EXPECT_EQ(MyvelmoraData::LoadDropData_velmoraText(level), "") << level;
    }
    EXPECT_EQ(MyvelmoraData::LoadDropData_velmoraText(4), "");
    // The same files through the readers without a fallback: the missing file and the broken
    // record each raise their own error, which the text readers above turn into an empty text.
    EXPECT_THROW(MyvelmoraData::LoadDataGuideLevelvelmora(5), engine::FileError);
    EXPECT_THROW(MyvelmoraData::LoadDataDropLevelvelmora(3), game::ContainerError);
}

TEST_F(MyvelmoraDataTest, TableAndLevelFailuresPropagate) {
    WriteRaw("clevels", "c_22.lumo", "garbage");
    // A well-formed record of another class: it can be parsed, so it fails as a wrong type and not
    // as a broken container.
    WriteRaw("velmora", "velmoraOb.lumo", game::NrbfWriter::WriteText("Other+Record", "velmoradata1", "t", "Lib"));
    // Level 3 would be c_23.lumo, which was never written, while level 2 finds the garbage in
    // c_22.lumo. A level or a table has no empty fallback, so the caller gets the error.
    EXPECT_THROW(MyvelmoraData::LoadDataLevelvelmora(3), engine::FileError);
    EXPECT_THROW(MyvelmoraData::LoadDataLevelvelmora(2), game::ContainerError);
    EXPECT_THROW(MyvelmoraData::LoadGameDatavelmora("DataGameObj"), game::ContainerCastError);
    EXPECT_THROW(MyvelmoraData::LoadGameDatavelmora_Text("DataGameTop"), engine::FileError);
}

TEST_F(MyvelmoraDataTest, StoredLanguageKey) {
    // With nothing stored the answer is Key, the value 0.
    EXPECT_EQ(MyvelmoraData::DB_LanguageKeyvelmora(), DataLangaugeType::Key);
    MyvelmoraData::DB_LanguageKeyvelmora(DataLangaugeType::French);
    EXPECT_EQ(engine::Prefs::GetInt("VelmoraLanguagecdKey"), 3);
    EXPECT_EQ(MyvelmoraData::DB_LanguageKeyvelmora(), DataLangaugeType::French);
    // 42 names no column, but this accessor does not check the range; DataMathLangauge does that
    // when it settles the language.
    engine::Prefs::SetInt("VelmoraLanguagecdKey", 42);  // handed back unchanged
    EXPECT_EQ(int(MyvelmoraData::DB_LanguageKeyvelmora()), 42);
}
