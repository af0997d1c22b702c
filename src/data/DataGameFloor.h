#pragma once
// The floor table with its column enum.
#include <string>

#include "data/Table.h"

namespace game {

// Columns of the floor table.
enum class DataGameFloorType : int {
    key = 0,
    name = 1,
    resType = 2,
    iseffect = 3,
    isnull = 4,
    ismovedown = 5,
};

// The floor table: one row per floor key of a level's floor grid; its yes/no cells use "Y".
class DataGameFloor : public Table<DataGameFloor, DataGameFloorType> {
public:
    static constexpr const char* kTableName = "DataGameFloor";
    static constexpr int kColumnCount = 6;

    using Table::InitDate;
    // The cell of row id in column; a missing row throws MissingKeyError.
    std::string GetKeyAndType(const std::string& id, DataGameFloorType column) const { return PlainText(id, column); }

    using Table::dDataObj;
};

} // namespace game
