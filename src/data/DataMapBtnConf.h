#pragma once
// The map button table with its column enum.
#include <string>

#include "data/Table.h"

namespace game {

// Columns of the map button table.
enum class DataMapBtnConfType : int {
    id = 0,
    mapid = 1,
    x = 2,
    y = 3,
};

// The map button table: the 52 level-button positions of the map pages.
class DataMapBtnConf : public Table<DataMapBtnConf, DataMapBtnConfType> {
public:
    static constexpr const char* kTableName = "DataMapBtnConf";
    static constexpr int kColumnCount = 4;

    using Table::InitDate;
    // The cell as an integer; 0 on any error (missing row, empty cell, no number).
    int GetKeyAndType_Int(const std::string& id, DataMapBtnConfType column) const { return ZeroInt(id, column); }

    using Table::dDataObj;
};

} // namespace game
