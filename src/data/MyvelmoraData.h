#pragma once
// The only reader of the data files that ship with the game: the configuration tables, level
// layouts, tutorial steps and scripted drops, each one text wrapped in a serialised record.
#include <string>
#include <string_view>

#include "data/DataLangaugeType.h"

namespace game {

// Finds a data file in the data folder, reads it whole, unwraps the record and hands back the text;
// also owns the stored display-language choice.
class MyvelmoraData {
public:
    MyvelmoraData() = delete;

    // The serialised record class of every data file: one text member.
    struct velmoradddsdatalevelsata {
        std::string velmoradata1 = "";
    };

    // Reader of the record stream.
    class BinaryvelmoraFormat {
    public:
        // The root object held in the bytes. Throws ContainerError for damaged bytes and
        // ContainerCastError for a root of another class.
        static velmoradddsdatalevelsata velmoraDeserialize(std::string_view bytes);
    };

    // Names inside the stream, as the game's files carry them.
    static constexpr std::string_view kRecordClass = "MyvelmoraData+velmoradddsdatalevelsata";
    static constexpr std::string_view kRecordMember = "velmoradata1";
    static constexpr std::string_view kRecordLibrary = "GameData, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    // Folders of the data folder.
    static constexpr std::string_view kTableFolder = "velmora";
    static constexpr std::string_view kLevelFolder = "clevels";
    static constexpr std::string_view kGuideFolder = "velmorag";

    // File names. Numbers are plain decimal: level 1 is "c_21.lumo", its tutorial "lumog21.lumo",
    // its drops "lumod21.lumo".
    static std::string ShortTableName(const std::string& tableName);
    static std::string TableFileName(const std::string& tableName);
    static std::string LevelFileName(int level);
    static std::string GuideFileName(int level);
    static std::string DropFileName(int level);

    // The bytes of folder/name in the data folder (engine::FileError when it cannot be read).
    static std::string loadDataFromAndroid(const std::string& folder, const std::string& name);

    // The text of a table's file; both names do the same. Errors propagate.
    static std::string LoadGameDatavelmora(const std::string& tableName);
    static std::string LoadGameDatavelmora_Text(const std::string& tableName);
    // The text of a level layout. Errors propagate.
    static std::string LoadDataLevelvelmora(int level);
    // The tutorial steps of a level: the reader raises, the wrapper answers "" instead.
    static std::string LoadDataGuideLevelvelmora(int level);
    static std::string LoadGuideDatavelmora_Text(int level);
    // The scripted drops of a level: the reader raises, the wrapper answers "" instead.
    static std::string LoadDataDropLevelvelmora(int level);
    static std::string LoadDropData_velmoraText(int level);

    // The stored display-language choice ("VelmoraLanguagecdKey"); Key (0) when nothing is stored.
    // Any other stored integer is handed back unchanged.
    static DataLangaugeType DB_LanguageKeyvelmora();
    static void DB_LanguageKeyvelmora(DataLangaugeType language);
    static constexpr const char* kLanguagePrefKey = "VelmoraLanguagecdKey";

private:
    static std::string ReadRecordText(const std::string& folder, const std::string& name);
};

} // namespace game
