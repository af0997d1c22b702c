#pragma once
// The cover table with its column enum.
#include <string>

#include "data/Table.h"

namespace game {

// Columns of the cover table.
enum class DataGameTopType : int {
    key = 0,
    type = 1,
    clearorderindex = 2,
    s_ResName = 3,
    s_Anim = 4,
    b_Ground = 5,
    b_DownMatch = 6,
    b_RemoveBySkill = 7,
    b_RemoveByGroundSkill = 8,
    b_SelectByC = 9,
    s_NextLevel = 10,
    s_SoundName = 11,
};

// The cover table: one row per cover key laid over a cell and its piece.
class DataGameTop : public Table<DataGameTop, DataGameTopType> {
public:
    static constexpr const char* kTableName = "DataGameTop";
    static constexpr int kColumnCount = 12;

    using Table::InitDate;
    // The cell of row id in column; a missing row throws MissingKeyError.
    std::string GetKeyAndType(const std::string& id, DataGameTopType column) const { return PlainText(id, column); }
    // The cell as an integer; 0 on any error (missing row, empty cell, no number).
    int GetKeyAndType_Int(const std::string& id, DataGameTopType column) const { return ZeroInt(id, column); }

    using Table::dDataObj;
};

} // namespace game
