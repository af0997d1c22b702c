// The language table: settling the display language on first use, translating, and the player's
// choice.
#include <gtest/gtest.h>

#include "data/DataErrors.h"
#include "data/DataFixture.h"
#include "data/DataMathLangauge.h"
#include "platform/core/Log.h"
#include "platform/io/Prefs.h"
#include "platform/core/Statics.h"

using game::DataLangaugeType;
using game::DataMathLangauge;
using game::Singleton;

namespace {

// The value stored here is a column number of the language table: 1 is English, 12 is Italian, and
// 0 is the key column, which means no choice.
const char* kPrefKey = "VelmoraLanguagecdKey";

// A two-row language table: each language's own name under "L_Name", and "Hi" in each language.
std::string SmallTable() {
    // Every row has 13 cells, the key and twelve languages. "Blank" with twelve bars is a full row
    // of empty translations, so it loads and can be told apart from a missing key.
    return datatest::TableText({
        "L_Name|English|中文|Français|Español|Русский|العربية|Deutsch|日本語|Português|Bahasa Indonesia|한국어|Italiano",
        "Hi|Hello|你好|Bonjour|Hola|Привет|مرحبا|Hallo|こんにちは|Olá|Halo|안녕하세요|Ciao",
        "Blank" + std::string(12, '|'),
    });
}

} // namespace

class LanguageTest : public datatest::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        WriteTable("velmoraDataLangauge", SmallTable());
    }

    // The first use of the table in a fresh process, with the phone set to phone.
    DataMathLangauge& StartWith(const std::string& phone) {
        // The order matters: the reset drops the table and also the language source, so the source
        // is set after it, and before Instance(), which settles the language. Stored settings
        // outlive the reset.
        engine::Statics::ResetAll();
        // phone is captured by copy because the source is kept after this function returns.
        DataMathLangauge::SetSystemLanguageSource([phone] { return phone; });
        return Singleton<DataMathLangauge>::Instance();
    }
};

TEST_F(LanguageTest, FirstUseSettlesTheLanguage) {
    struct Case {
        int stored;  // -1: nothing stored
        std::string phone;
        DataLangaugeType language;
    };
    const std::vector<Case> cases = {
        {-1, "ChineseSimplified", DataLangaugeType::Chinese},
        {-1, "ChineseTraditional", DataLangaugeType::Chinese},
        {-1, "Chinese", DataLangaugeType::Chinese},
        {-1, "French", DataLangaugeType::French},
        {-1, "Italian", DataLangaugeType::Italian},
        {-1, "Korean", DataLangaugeType::Korean},
        {-1, "German", DataLangaugeType::Deutsch},
        {-1, "Dutch", DataLangaugeType::English},
        {-1, "french", DataLangaugeType::English},  // names compare exactly
        {-1, "", DataLangaugeType::English},
        {0, "Spanish", DataLangaugeType::Spanish},  // 0 stored is no choice
        {3, "Japanese", DataLangaugeType::French},  // a choice made earlier stays
        {12, "English", DataLangaugeType::Italian},
        {13, "Russian", DataLangaugeType::Russian}, // outside the columns: settled again
        {-7, "Arabic", DataLangaugeType::Arabic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone + " / " + std::to_string(c.stored));
        // Settling stores its result, so without this each case would find the choice of the case
        // before.
        engine::Prefs::DeleteAll();
        if (c.stored != -1) engine::Prefs::SetInt(kPrefKey, c.stored);
        const DataMathLangauge& lang = StartWith(c.phone);
        EXPECT_EQ(lang.languageKey, c.language);
        // The settled language is written back even when it came from the phone; the default of -1
        // would show that nothing was stored.
        EXPECT_EQ(engine::Prefs::GetInt(kPrefKey, -1), int(c.language));
        // The form without a language must read the same column as the one that names it.
        EXPECT_EQ(lang.GetKeyAndType("L_Name"), lang.GetKeyAndType("L_Name", c.language));
    }
}

TEST_F(LanguageTest, TranslatesInTheCurrentLanguage) {
    DataMathLangauge& lang = StartWith("French");
    EXPECT_EQ(lang.GetKeyAndType("Hi"), "Bonjour");
    EXPECT_EQ(lang.GetKeyAndType("Nope"), "Nope");  // a missing key shows as itself
    EXPECT_EQ(lang.GetKeyAndType("Blank"), "");      // an empty translation stays empty
    // Naming a language changes the answer for a missing key: it gives an empty text, where the
    // form above gives back the key.
    EXPECT_EQ(lang.GetKeyAndType("Nope", DataLangaugeType::Korean), "");
    EXPECT_EQ(lang.GetKeyAndType("Hi", DataLangaugeType::Korean), "안녕하세요");

    lang.SetLanguageKey(DataLangaugeType::Japanese);
    EXPECT_EQ(lang.GetKeyAndType("Hi"), "こんにちは");
    // Japanese is column 8, so SetLanguageKey stores the choice as well as using it.
    EXPECT_EQ(engine::Prefs::GetInt(kPrefKey), 8);
    lang.SetLanguageKey(DataLangaugeType(13));  // names no column: refused
    EXPECT_EQ(lang.languageKey, DataLangaugeType::Japanese);
    EXPECT_EQ(engine::Prefs::GetInt(kPrefKey), 8);

    // The choice outlives the process; the phone's language is no longer asked.
    EXPECT_EQ(StartWith("Korean").GetKeyAndType("Hi"), "こんにちは");
}

TEST_F(LanguageTest, ThePhoneIsAskedOnlyWithoutAStoredChoice) {
    // Each pair is the stored value and how often the phone is asked. Only 1 to 12 name a
    // language, so 0 and 13 count as no choice, like nothing stored.
    for (const auto& [stored, asked] : std::vector<std::pair<int, int>>{{-1, 1}, {0, 1}, {3, 0}, {12, 0}, {13, 1}}) {
        SCOPED_TRACE(stored);
        engine::Prefs::DeleteAll();
        if (stored != -1) engine::Prefs::SetInt(kPrefKey, stored);
        engine::Statics::ResetAll();
        int calls = 0;
        // The source refers to a local of this pass, so it must not be asked later; the reset at
        // the start of the next pass drops it.
        DataMathLangauge::SetSystemLanguageSource([&calls] {
            ++calls;
            return std::string("Korean");
        });
        // Creating the table is enough to settle the language; no text needs to be read.
        Singleton<DataMathLangauge>::Instance();
        EXPECT_EQ(calls, asked);
    }
}

TEST_F(LanguageTest, LabelsOfTheTwelveLanguages) {
    const DataMathLangauge& lang = StartWith("English");
    std::vector<std::string> labels;
    // Columns start at 1 and the list at 0, so labels[6] is column 7, Deutsch.
    for (int c = 1; c <= 12; ++c) labels.push_back(lang.GetKeyAndType("L_Name", DataLangaugeType(c)));
    EXPECT_EQ(labels.front(), "English");
    EXPECT_EQ(labels[6], "Deutsch");
    EXPECT_EQ(labels.back(), "Italiano");
    EXPECT_EQ(DataMathLangauge::ColumnName(DataLangaugeType::Deutsch), "Deutsch");
    // The key column is no language and has no name.
    EXPECT_EQ(DataMathLangauge::ColumnName(DataLangaugeType::Key), "");
}

TEST_F(LanguageTest, EmptyLinesAndAFinalLineFeedAreSkipped) {
    // SmallTable() ends without a line feed, so the first one here closes its last row and the
    // second makes an empty line.
    WriteTable("velmoraDataLangauge", SmallTable() + "\n\n" + "Bye|Bye|再见|Au revoir|Adiós|Пока|وداعا|Tschüss|さようなら|Tchau|Dah|안녕|Ciao\n");
    EXPECT_EQ(StartWith("Spanish").GetKeyAndType("Bye"), "Adiós");
}

TEST_F(LanguageTest, AFailedLoadHasStoredTheLanguageAlready) {
    // "Hi" is already in the table. The row has its full 13 cells (the key, "dup" and eleven empty
    // ones), so only the repeated key can make the load fail.
    WriteTable("velmoraDataLangauge", SmallTable() + "\nHi|dup" + std::string(11, '|'));
    engine::Statics::ResetAll();
    DataMathLangauge::SetSystemLanguageSource([] { return std::string("Portuguese"); });
    EXPECT_THROW(Singleton<DataMathLangauge>::Instance(), game::TableFormatError);
    EXPECT_FALSE(Singleton<DataMathLangauge>::HasInstance());
    // 9 is Portuguese: the language is settled and stored before the rows are checked, and the
    // failed load does not take it back.
    EXPECT_EQ(engine::Prefs::GetInt(kPrefKey), 9);
}

TEST_F(LanguageTest, TheSystemLanguageHookDefaultsToEnglish) {
    EXPECT_EQ(DataMathLangauge::SystemLanguage(), "English");
    DataMathLangauge::SetSystemLanguageSource([] { return std::string("Korean"); });
    EXPECT_EQ(DataMathLangauge::SystemLanguage(), "Korean");
    engine::Statics::ResetAll();
    EXPECT_EQ(DataMathLangauge::SystemLanguage(), "English");
    // An empty source must lead to the default and not be called.
    DataMathLangauge::SetSystemLanguageSource(nullptr);
    EXPECT_EQ(DataMathLangauge::SystemLanguage(), "English");
}
