// The data packer: the strict table check with its lines, the JSON check, and packing a content
// folder that the game then reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/DataFixture.h"
#include "data/DataGameObj.h"
#include "data/DataMathLangauge.h"
#include "data/DataPacker.h"
#include "data/MyvelmoraData.h"
#include "data/TableCatalog.h"
#include "data/TableChecker.h"
#include "platform/io/DataFolder.h"

namespace fs = std::filesystem;
using namespace game;

namespace {

// Keeps the order and the repeats of the problems, so comparing with a list also checks how many
// were reported.
std::vector<int> Lines(const std::vector<TableProblem>& problems) {
    std::vector<int> lines;
    for (const auto& p : problems) lines.push_back(p.line);
    return lines;
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anything reads it. Binary mode keeps line feeds and carriage returns as given.
    std::ofstream(path, std::ios::binary) << text;
}

bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    for (const auto& p : problems)
        if (p.find(part) != std::string::npos) return true;
    return false;
}

} // namespace

TEST(TableCheckerTest, RefusesWhatTheLoaderWouldTripOnOrSilentlyDrop) {
    struct Case {
        const char* what;
        std::string text;
        bool language;
        std::vector<int> lines;
    };
    const std::vector<Case> cases = {
        {"a good table", "h1\nh2\nA|1|x\nB|2|y", false, {}},
        {"headers only", "h1\nh2", false, {}},
        {"one header line", "h1", false, {1}},
        {"a short row", "h1\nh2\nA|1|x\nB|2", false, {4}},
        {"a long row", "h1\nh2\nA|1|x|extra", false, {3}},
        {"a repeated key", "h1\nh2\nA|1|x\nB|1|x\nA|2|y", false, {5}},
        {"an empty line", "h1\nh2\nA|1|x\n\nB|2|y", false, {4}},
        {"a final line feed", "h1\nh2\nA|1|x\n", false, {3}},
        {"a carriage return", "h1\nh2\nA|1|x\r\nB|2|y", false, {3}},
        {"a carriage return in a header", "h1\r\nh2\nA|1|x", false, {1}},
        {"bytes that are no UTF-8", "h1\nh2\nA|\xff|x", false, {1}},
        {"the language table may have empty lines", "h1\nh2\n\nA|1|x\n\nB|2|y\n", true, {}},
        {"but no short rows", "h1\nh2\nA|1|x\nB|2\n", true, {4}},
    };
    // The 3 is the column count: "A|1|x" fits, "B|2" is short and "A|1|x|extra" is long.
    for (const Case& c : cases) EXPECT_EQ(Lines(TableChecker::Check(c.text, 3, c.language)), c.lines) << c.what;
}

TEST(TableCheckerTest, Utf8) {
    EXPECT_TRUE(TableChecker::IsUtf8("plain, Français, 中文, العربية, 😀"));
    // In order: an overlong two-byte form, an overlong three-byte form, a surrogate (U+D800), a
    // code point past U+10FFFF, a three-byte character cut short, and a continuation byte with no
    // lead byte.
    for (const char* bad : {"\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe4\xb8", "\x80"})
        EXPECT_FALSE(TableChecker::IsUtf8(bad)) << bad;
}

TEST(DataPackerJson, RefusesTextsThatDoNotParse) {
    EXPECT_TRUE(DataPacker::CheckJson("{\"a\": [1, 2]}").empty());
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"{\n\"a\": 1,\n}", "3:"},        // trailing comma
        {"{\"a\": 1}\n{\"b\": 2}", "2:"}, // two values
        {"[1, 2]", "1:"},                 // not an object
        {"", "1:"},
        {"{\n\n\"a\": tru}", "3:"},
    };
    for (const auto& [text, line] : bad) {
        const auto problems = DataPacker::CheckJson(text);
        ASSERT_EQ(problems.size(), 1u) << text;
        EXPECT_EQ(problems[0].rfind(line, 0), 0u) << problems[0];
    }
    EXPECT_EQ(DataPacker::LevelOfFileName("level_1.json"), 1);
    EXPECT_EQ(DataPacker::LevelOfFileName("level_1800.json"), 1800);
    // Zero, a leading zero, a missing number, another extension or prefix, and a non-digit all
    // give -1. The ten-digit number is refused too, although 1234567890 would fit a 32-bit int.
    for (const char* name : {"level_0.json", "level_01.json", "level_.json", "level_1.txt", "c_21.json", "level_x.json",
                             "level_1234567890.json"})
        EXPECT_EQ(DataPacker::LevelOfFileName(name), -1) << name;
}

class DataPackerTest : public datatest::DataFolderTest {
protected:
    void SetUp() override {
        // The base must run first: it sets folder_, from which both paths are built.
        DataFolderTest::SetUp();
        content_ = fs::path(folder_) / "content";
        out_ = fs::path(folder_) / "packed";
        // Each table of the catalog needs a file, since packing reports an absent one as missing.
        // Two header lines are enough for a valid table.
        for (const TableInfo& t : TableCatalog::All()) {
            std::string text = "h1\nh2";
            if (t.className == "DataGameObj") text += "\nA|0|A|red||0|1000|1|1|1|0|0|1|0|1||crush|";
            Write(content_ / "tables" / (t.className + ".txt"), text);
        }
        Write(content_ / "levels" / "level_1.json", "{\"moves\": 20}");
        Write(content_ / "tutorials" / "level_2.json", "{\"steps\": 1}");
        Write(content_ / "drops" / "level_3.json", "{\"obj\": []}");
        Write(content_ / "levels" / "README.md", "notes are not packed");
    }

    fs::path content_, out_;
};

TEST_F(DataPackerTest, PacksAContentFolderTheGameReads) {
    ASSERT_EQ(DataPacker::Pack(content_.string(), out_.string()), std::vector<std::string>{});
    // Moves the root from the fixture's folder to the packed output before the first read, so the
    // readers below find only what Pack wrote.
    engine::DataFolder::SetRoot(out_.string());
    // Empty cells must come through packing as empty strings without shifting the cells after
    // them; "crush" stands behind two of them.
    EXPECT_EQ(Singleton<DataGameObj>::Instance().GetKeyAndType("A", DataGameObjType::aniname), "");
    EXPECT_EQ(Singleton<DataGameObj>::Instance().GetKeyAndType("A", DataGameObjType::s_Anim), "crush");
    EXPECT_EQ(MyvelmoraData::LoadDataLevelvelmora(1), "{\"moves\": 20}");
    EXPECT_EQ(MyvelmoraData::LoadGuideDatavelmora_Text(2), "{\"steps\": 1}");
    EXPECT_EQ(MyvelmoraData::LoadDropData_velmoraText(3), "{\"obj\": []}");
    EXPECT_TRUE(fs::exists(out_ / "velmora" / "velmoraSkeletn.lumo"));

    // A content file that goes away takes its packed file with it.
    fs::remove(content_ / "drops" / "level_3.json");
    ASSERT_EQ(DataPacker::Pack(content_.string(), out_.string()), std::vector<std::string>{});
    // File numbers are the level plus 20: the drop file of level 3 is lumod23 and is gone, while
    // the tutorial of level 2, lumog22, still has its content file and stays.
    EXPECT_FALSE(fs::exists(out_ / "velmorag" / "lumod23.lumo"));
    EXPECT_TRUE(fs::exists(out_ / "velmorag" / "lumog22.lumo"));
}

TEST_F(DataPackerTest, RefusesBadContentWithFileAndLineAndPacksNothing) {
    // One row with two problems: three cells where twelve are due, and a line feed at the end.
    // Both must be reported.
    Write(content_ / "tables" / "DataGameTop.txt", "h1\nh2\nB|0|1\n");
    Write(content_ / "tables" / "DataNotATable.txt", "h1\nh2");
    Write(content_ / "levels" / "level_2.json", "{\n  \"moves\": 20,\n}");
    // The JSON itself is valid, so only the file name can be refused.
    Write(content_ / "tutorials" / "step1.json", "{}");
    fs::remove(content_ / "tables" / "DataKey.txt");
    const auto problems = DataPacker::Pack(content_.string(), out_.string());
    EXPECT_TRUE(Mentions(problems, "DataGameTop.txt:3: has 3 cells, the table has 12 columns")) << testing::PrintToString(problems);
    EXPECT_TRUE(Mentions(problems, "DataGameTop.txt:3: the text ends with a line feed"));
    EXPECT_TRUE(Mentions(problems, "DataNotATable.txt:0: not a table"));
    EXPECT_TRUE(Mentions(problems, "DataKey.txt:0: missing"));
    EXPECT_TRUE(Mentions(problems, "level_2.json:3: "));
    EXPECT_TRUE(Mentions(problems, "step1.json:0: expected a file named level_<n>.json"));
    // Two problems from DataGameTop and one each from the other four files. Packing therefore goes
    // on after the first problem, and reports nothing beyond these.
    EXPECT_EQ(problems.size(), 6u) << testing::PrintToString(problems);
    // Not even the output folder may exist, so all checks have to come before the first write.
    EXPECT_FALSE(fs::exists(out_));
}

TEST_F(DataPackerTest, TheLanguageTableMayEndWithALineFeed) {
    Write(content_ / "tables" / "DataMathLangauge.txt", "h1\nh2\nHi|Hello|你好|Bonjour|Hola|Привет|مرحبا|Hallo|こんにちは|Olá|Halo|안녕|Ciao\n");
    ASSERT_EQ(DataPacker::Pack(content_.string(), out_.string()), std::vector<std::string>{});
    engine::DataFolder::SetRoot(out_.string());
    // The test neither stores a language nor sets one for the phone, so the table settles on
    // English.
    EXPECT_EQ(Singleton<DataMathLangauge>::Instance().GetKeyAndType("Hi"), "Hello");
}
