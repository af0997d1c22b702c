#pragma once
// The piece table with its column enum.
#include <string>

#include "data/Table.h"

namespace game {

// Columns of the piece table.
enum class DataGameObjType : int {
    key = 0,
    type = 1,
    clearkey = 2,
    mbcolor = 3,
    aniname = 4,
    fxindex = 5,
    clearorderindex = 6,
    b_Change = 7,
    b_Drop2 = 8,
    b_Drop = 9,
    b_ByGroundRemove = 10,
    b_RemoveByGroundSkill = 11,
    b_RemoveBySkill = 12,
    i_Function = 13,
    can_Des = 14,
    s_NextLevelKey = 15,
    s_Anim = 16,
    s_SoundName = 17,
};

// The piece table: one row per piece key (plain candies, specials, obstacles, emitters).
class DataGameObj : public Table<DataGameObj, DataGameObjType> {
public:
    static constexpr const char* kTableName = "DataGameObj";
    static constexpr int kColumnCount = 18;

    using Table::InitDate;
    // The cell of row id in column; "" when the table has no such row.
    std::string GetKeyAndType(const std::string& id, DataGameObjType column) const { return GuardedText(id, column); }
    // The cell as an integer; 0 on any error (missing row, empty cell, no number).
    int GetKeyAndType_Int(const std::string& id, DataGameObjType column) const { return ZeroInt(id, column); }

    using Table::dDataObj;
};

} // namespace game
