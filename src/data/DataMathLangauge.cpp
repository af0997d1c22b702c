/*
 * Chooses the display language and translates text keys through one column of the language table.
 * InitDate settles languageKey before it loads the rows; the one-argument GetKeyAndType then uses
 * that value as its column index. SetLanguageKey switches the column at once and stores the
 * choice, so no reload is needed.
 */
#include "data/DataMathLangauge.h"

#include <array>

#include "data/MyvelmoraData.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace game {

namespace {

// The position is the column number of DataLangaugeType, so both lists must keep the same order:
// ChooseLanguage turns a match at index 3 into French.
const std::array<const char*, 13> kColumnNames = {"Key",    "English", "Chinese",  "French",     "Spanish",
                                                  "Russian", "Arabic", "Deutsch",  "Japanese",   "Portuguese",
                                                  "Indonesian", "Korean", "Italian"};

std::string DefaultSystemLanguage() { return "English"; }

// The phone-language hook, reached through a function so that it exists before any caller.
std::function<std::string()>& Source() {
    static std::function<std::string()> source = DefaultSystemLanguage;
    return source;
}

engine::StaticReset reset_("DataMathLangauge", [] { Source() = DefaultSystemLanguage; });

bool IsColumn(DataLangaugeType language) { return int(language) >= 0 && int(language) < int(kColumnNames.size()); }

} // namespace

void DataMathLangauge::SetSystemLanguageSource(std::function<std::string()> source) {
    // Calling an empty std::function throws std::bad_function_call, so an empty source is replaced
    // by the default.
    Source() = source ? std::move(source) : DefaultSystemLanguage;
}

std::string DataMathLangauge::SystemLanguage() { return Source()(); }

std::string DataMathLangauge::ColumnName(DataLangaugeType language) {
    const int i = int(language);
    return i >= 1 && i <= 12 ? kColumnNames[size_t(i)] : "";
}

DataLangaugeType DataMathLangauge::ChooseLanguage(DataLangaugeType stored, const std::string& phone) {
    if (int(stored) >= 1 && int(stored) <= 12) return stored;
    if (phone == "Chinese" || phone == "ChineseSimplified" || phone == "ChineseTraditional")
        return DataLangaugeType::Chinese;
    if (phone == "German") return DataLangaugeType::Deutsch;
    // Starts at 1 so that a phone language of "Key" cannot select the key column.
    for (int c = 1; c <= 12; ++c)
        if (phone == kColumnNames[size_t(c)]) return DataLangaugeType(c);
    return DataLangaugeType::English;
}

void DataMathLangauge::Init() { InitDate(); }

void DataMathLangauge::InitDate() {
    if (dDataObj) return;
    const DataLangaugeType stored = MyvelmoraData::DB_LanguageKeyvelmora();
    // A choice made earlier stands; only without one is the phone asked.
    const bool chosen = int(stored) >= 1 && int(stored) <= 12;
    languageKey = chosen ? stored : ChooseLanguage(stored, SystemLanguage());
    // With 0 stored and "German" from the phone, languageKey becomes 7 and is saved; the next
    // start finds 7 and neither asks nor writes.
    if (languageKey != stored) MyvelmoraData::DB_LanguageKeyvelmora(languageKey);
    LoadRows(true);
}

std::string DataMathLangauge::GetKeyAndType(const std::string& key) const {
    const TableRow* row = dDataObj.value().Find(key);
    if (!row) return key;
    const size_t column = size_t(languageKey);
    // A row too short for the current column falls back to the key, like a missing row.
    return column < row->size() ? (*row)[column] : key;
}

std::string DataMathLangauge::GetKeyAndType(const std::string& key, DataLangaugeType column) const {
    return GuardedText(key, column);
}

void DataMathLangauge::SetLanguageKey(DataLangaugeType language) {
    // Checked before anything changes: 0 to 12 pass, while -1 or 13 leave both languageKey and the
    // stored choice as they were.
    if (!IsColumn(language)) {
        engine::Log::Warning("language " + std::to_string(int(language)) + " names no column; kept " +
                             std::to_string(int(languageKey)));
        return;
    }
    languageKey = language;
    MyvelmoraData::DB_LanguageKeyvelmora(language);
}

} // namespace game
