/*
 * Maps table names and level numbers to packed file names, reads those files through DataFolder
 * and unwraps the text from their record. The loads go through ReadRecordText, which adds the file
 * path to damage errors. The _Text loaders for guides and drops turn any failure into an empty
 * text, while the other loaders let it through. The display language is kept apart from these
 * files, as an integer in Prefs.
 */
#include "data/MyvelmoraData.h"

#include <cstdint>

#include "data/DataErrors.h"
#include "data/NrbfReader.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Prefs.h"

namespace game {

namespace {

// Removes every occurrence of word, left to right, in one pass.
std::string RemoveAll(std::string text, std::string_view word) {
    // The word must not be empty, or find would hit at pos forever. Text joined by a removal is
    // not searched again: taking "velmora" out of "velvelmoramora" leaves "velmora".
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (size_t hit; (hit = text.find(word, pos)) != std::string::npos; pos = hit + word.size())
        out.append(text, pos, hit - pos);
    out.append(text, pos, std::string::npos);
    return out;
}

// level + 20 in plain decimal, without overflowing for the largest levels.
std::string Numbered(std::string_view prefix, int level) {
    // Level 1 gives c_21.lumo with the prefix "c_"; 2147483647 gives c_2147483667.lumo, a number
    // past the 32-bit int range.
    return std::string(prefix) + std::to_string(int64_t(level) + 20) + ".lumo";
}

} // namespace

MyvelmoraData::velmoradddsdatalevelsata MyvelmoraData::BinaryvelmoraFormat::velmoraDeserialize(std::string_view bytes) {
    return {NrbfReader::ReadText(bytes, kRecordClass, kRecordMember)};
}

std::string MyvelmoraData::ShortTableName(const std::string& tableName) {
    // The single letters go last, since taking out "o" earlier would hide "velmora" from the
    // search. "velmoraDataPropsCoin" shrinks to "PropsCoin", then to "PrpsCn"; capitals stay, so
    // "DataGameObj" gives "Ob". Two tables must not shorten to the same name, as they would share
    // one file.
    std::string s = RemoveAll(tableName, "velmora");
    s = RemoveAll(s, "Data");
    s = RemoveAll(s, "Game");
    for (const char* letter : {"i", "o", "j"}) s = RemoveAll(s, letter);
    return s;
}

std::string MyvelmoraData::TableFileName(const std::string& tableName) {
    return "velmora" + ShortTableName(tableName) + ".lumo";
}

std::string MyvelmoraData::LevelFileName(int level) { return Numbered("c_", level); }
std::string MyvelmoraData::GuideFileName(int level) { return Numbered("lumog", level); }
std::string MyvelmoraData::DropFileName(int level) { return Numbered("lumod", level); }

std::string MyvelmoraData::loadDataFromAndroid(const std::string& folder, const std::string& name) {
    return engine::DataFolder::ReadAll(folder + "/" + name);
}

std::string MyvelmoraData::ReadRecordText(const std::string& folder, const std::string& name) {
    const std::string bytes = loadDataFromAndroid(folder, name);
    // Damage names the file, as a file that cannot be read does.
    const auto named = [&](const DataError& e) { return "data file " + folder + "/" + name + ": " + e.what(); };
    // Each error is rethrown as the type it was caught as, so callers can still tell the two apart
    // while the message gains the path.
    try {
        return BinaryvelmoraFormat::velmoraDeserialize(bytes).velmoradata1;
    } catch (const ContainerCastError& e) {
        throw ContainerCastError(named(e));
    } catch (const ContainerError& e) {
        throw ContainerError(named(e));
    }
}

std::string MyvelmoraData::LoadGameDatavelmora(const std::string& tableName) {
    return ReadRecordText(std::string(kTableFolder), TableFileName(tableName));
}

std::string MyvelmoraData::LoadGameDatavelmora_Text(const std::string& tableName) {
    return LoadGameDatavelmora(tableName);
}

std::string MyvelmoraData::LoadDataLevelvelmora(int level) {
    return ReadRecordText(std::string(kLevelFolder), LevelFileName(level));
}

std::string MyvelmoraData::LoadDataGuideLevelvelmora(int level) {
    return ReadRecordText(std::string(kGuideFolder), GuideFileName(level));
}

std::string MyvelmoraData::LoadGuideDatavelmora_Text(int level) {
    try {
        return LoadDataGuideLevelvelmora(level);
    } catch (...) {
        // A missing file and a damaged one look the same to the caller.
        return "";
    }
}

// Read through the data folder like every other data file, so it works wherever the folder lives.
std::string MyvelmoraData::LoadDataDropLevelvelmora(int level) {
    return ReadRecordText(std::string(kGuideFolder), DropFileName(level));
}

std::string MyvelmoraData::LoadDropData_velmoraText(int level) {
    try {
        return LoadDataDropLevelvelmora(level);
    } catch (...) {
        return "";
    }
}

DataLangaugeType MyvelmoraData::DB_LanguageKeyvelmora() {
    // The stored number is cast without a range check, so callers must test for 1 to 12, as
    // DataMathLangauge::InitDate does.
    return DataLangaugeType(engine::Prefs::GetInt(kLanguagePrefKey, 0));
}

void MyvelmoraData::DB_LanguageKeyvelmora(DataLangaugeType language) {
    engine::Prefs::SetInt(kLanguagePrefKey, int(language));
}

} // namespace game
