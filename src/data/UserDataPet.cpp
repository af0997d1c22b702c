// The pet's tasks, food, growth, name and skins, and the leaderboard values.
#include "data/Ulti.h"
#include "data/UserData.h"

namespace game {

namespace {
// Upper-cases the first letter of a UTF-8 text: ASCII, Latin-1 letters and basic Cyrillic.
void UpperFirst(std::string& s) {
    // Works on bytes and keeps the length: two-byte letters are mapped to two-byte capitals, and a
    // first character outside the ranges below is left as it is.
    if (s.empty()) return;
    auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 >= 'a' && b0 <= 'z') {
        s[0] = char(b0 - 'a' + 'A');
        return;
    }
    if (s.size() < 2) return;
    auto b1 = static_cast<unsigned char>(s[1]);
    // The capitals lie 0x20 lower: C3 A9 (e-acute) becomes C3 89. The byte BF (y with diaeresis)
    // is left out because its capital lies outside this block.
    if (b0 == 0xC3 && b1 >= 0xA0 && b1 <= 0xBE && b1 != 0xB7) {  // a-grave .. thorn, not the division sign
        s[1] = char(b1 - 0x20);
    } else if (b0 == 0xD0 && b1 >= 0xB0 && b1 <= 0xBF) {  // Cyrillic a .. pe
        s[1] = char(b1 - 0x20);
    } else if (b0 == 0xD1 && b1 >= 0x80 && b1 <= 0x8F) {  // Cyrillic er .. ya
        // Here the capital sits under the other lead byte, so both bytes change: D1 80 becomes D0
        // A0.
        s[0] = char(0xD0);
        s[1] = char(b1 + 0x20);
    } else if (b0 == 0xD1 && b1 >= 0x90 && b1 <= 0x9F) {  // Cyrillic ie-grave .. dzhe
        s[0] = char(0xD0);
        s[1] = char(b1 - 0x10);
    }
}
} // namespace

// Today's tasks

std::vector<std::string> UserData::DB_ToDayCatTask() {
    const std::string text = ReadText("Velmoratdcat", "1,2,3,4,5,");
    std::vector<std::string> ids;
    std::size_t start = 0;
    // The texts "3,5," and "3,5" both give the ids 3 and 5: a missing last comma counts as the end
    // of the text, and empty pieces are skipped.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

// An id must not contain a comma itself, or the getter would split it in two.
void UserData::DB_ToDayCatTask(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += id + ",";
    WriteText("Velmoratdcat", text);
}

// isAddSave wins when both flags are set. With 3 stored and a value of 2, adding gives 5 and
// saving gives 2. The key takes in the text of GetNowTime_Day, so when that changes the count
// starts from 0 again.
int UserData::DB_CatTaskValue(const std::string& key, int value, bool isAddSave, bool isSave) {
    const std::string stored = "VelmoraCatTaskValue" + key + Ulti::GetNowTime_Day();
    if (isAddSave)
        WriteInt(stored, int64_t(ReadInt(stored, 0)) + value);
    else if (isSave)
        WriteInt(stored, value);
    return ReadInt(stored, 0);
}

bool UserData::DB_CatTaskGet(const std::string& key, bool value, bool isSave) {
    // The day comes before the key here, unlike in DB_CatTaskValue; swapping them would make marks
    // already saved unreadable.
    const std::string stored = "VelmoraCatTaskGet" + Ulti::GetNowTime_Day() + key;
    if (isSave) WriteYesNo(stored, value);
    return ReadYesNo(stored);
}

// Pet

std::string UserData::DB_CatName() { return ReadText("VelmoratName", "Dog"); }
void UserData::DB_CatName(const std::string& value) { WriteText("VelmoratName", value); }
int UserData::DB_CatLevelValue() { return ReadInt("VelmoraCatLevelValue", 0); }
void UserData::DB_CatLevelValue(int value) { WriteInt("VelmoraCatLevelValue", value); }
int UserData::DB_CatFoodCount() { return ReadInt("Velmorafdasdf", 0); }
void UserData::DB_CatFoodCount(int value) { WriteInt("Velmorafdasdf", value); }

int UserData::DB_CatSkin(int type, int value, bool isSave) {
    const std::string key = "Velmoracandy123" + std::to_string(type);
    if (isSave) WriteInt(key, value);
    return ReadInt(key, 0);
}

bool UserData::DB_CatClickTaskOne() { return ReadYesNo("VelmoraClickTaskOne"); }
void UserData::DB_CatClickTaskOne(bool value) { WriteYesNo("VelmoraClickTaskOne", value); }
bool UserData::DB_CatClickSkinOne() { return ReadYesNo("Velmora_CatClickSkinOne"); }
void UserData::DB_CatClickSkinOne(bool value) { WriteYesNo("Velmora_CatClickSkinOne", value); }

// Leaderboard

std::string UserData::DB_PhbName() { return ReadText("Velmoratestdb1", ""); }

// The name "ann,b|c" is stored as "Ann b c". Replacing single bytes cannot damage UTF-8 text,
// because its multi-byte characters contain no byte below 0x80.
void UserData::DB_PhbName(const std::string& value) {
    std::string name = value;
    UpperFirst(name);
    for (char& c : name)
        if (c == ',' || c == '|') c = ' ';
    WriteText("Velmoratestdb1", name);
}

std::string UserData::DB_PhbWorldData() { return ReadText("Velmoratestdb12", ""); }
void UserData::DB_PhbWorldData(const std::string& value) { WriteText("Velmoratestdb12", value); }
bool UserData::DB_PHB_GetDownData() { return ReadYesNo("Velmorapubs"); }
void UserData::DB_PHB_GetDownData(bool value) { WriteYesNo("Velmorapubs", value); }

} // namespace game
