#pragma once
// The collectable table with its column enum.
#include <string>

#include "data/Table.h"

namespace game {

// Columns of the collectable table.
enum class DataGameCollectType : int {
    key = 0,
    type = 1,
    i_Num = 2,
    i_Direction = 3,
    s_SoundName = 4,
};

// The collectable table: buried objects uncovered by clearing the tiles above them.
class DataGameCollect : public Table<DataGameCollect, DataGameCollectType> {
public:
    static constexpr const char* kTableName = "DataGameCollect";
    static constexpr int kColumnCount = 5;

    using Table::InitDate;
    // The cell as an integer; 0 on any error (missing row, empty cell, no number).
    int GetKeyAndType_Int(const std::string& id, DataGameCollectType column) const { return ZeroInt(id, column); }

    using Table::dDataObj;
};

} // namespace game
