#pragma once
// The language table: the game's texts in twelve languages, and the current display language.
#include <functional>
#include <string>

#include "data/DataLangaugeType.h"
#include "data/Table.h"

namespace game {

// Translations by text key; settles the display language on its first use (stored choice, else the
// phone's language, else English) and answers every lookup in it.
class DataMathLangauge : public Table<DataMathLangauge, DataLangaugeType> {
public:
    static constexpr const char* kTableName = "velmoraDataLangauge";
    static constexpr int kColumnCount = 13;

    void Init() override;
    // Settles the display language, then loads the table (empty lines are skipped) unless loaded.
    void InitDate();

    // The translation of key in the current language; the key itself when the table lacks the row.
    std::string GetKeyAndType(const std::string& key) const;
    // The cell of row key in the given column; "" when the table lacks the row.
    std::string GetKeyAndType(const std::string& key, DataLangaugeType column) const;
    // Makes language current and stores it as the player's choice. A value that names no column is
    // refused (logged, nothing changes).
    void SetLanguageKey(DataLangaugeType language);

    // The phone's language as its English name ("French", "ChineseSimplified", "German", ...). The
    // app services feed it at start-up; until then, and after a statics reset, it answers "English".
    static void SetSystemLanguageSource(std::function<std::string()> source);
    static std::string SystemLanguage();

    // The display language for a stored choice and the phone's language: a stored column 1 to 12 is
    // kept; anything else (0, or a value outside the columns) means no choice made yet, and the
    // phone's language decides: any form of Chinese, a column's English name, German for Deutsch,
    // and English for every other language.
    static DataLangaugeType ChooseLanguage(DataLangaugeType stored, const std::string& systemLanguage);
    // The English name of a language column ("Deutsch" for column 7), "" outside 1 to 12.
    static std::string ColumnName(DataLangaugeType language);

    using Table::dDataObj;
    DataLangaugeType languageKey = DataLangaugeType::Key;
};

} // namespace game
