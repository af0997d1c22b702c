#pragma once
// The under-tile table with its column enum.
#include <string>

#include "data/Table.h"

namespace game {

// Columns of the under-tile table.
enum class DataGameDownType : int {
    key = 0,
    type = 1,
    clearorderindex = 2,
    clearkey = 3,
    b_RemoveByObj = 4,
    b_AffectByObj = 5,
    s_NextLevelKey = 6,
    s_Anim = 7,
    s_SoundName = 8,
};

// The under-tile table: one row per tile key lying under the pieces.
class DataGameDown : public Table<DataGameDown, DataGameDownType> {
public:
    static constexpr const char* kTableName = "DataGameDown";
    static constexpr int kColumnCount = 9;

    using Table::InitDate;
    // The cell of row id in column; a missing row throws MissingKeyError.
    std::string GetKeyAndType(const std::string& id, DataGameDownType column) const { return PlainText(id, column); }
    // The cell as an integer; 0 on any error (missing row, empty cell, no number).
    int GetKeyAndType_Int(const std::string& id, DataGameDownType column) const { return ZeroInt(id, column); }

    using Table::dDataObj;
};

} // namespace game
