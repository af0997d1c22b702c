#pragma once
// The key-name table with its column enum.
#include <string>

#include "data/Table.h"

namespace game {

// Columns of the key-name table.
enum class DataKeyType : int {
    Key = 0,
    OutKey = 1,
};

// The key-name table: logical keys to the JSON property names of the level and tutorial files.
class DataKey : public Table<DataKey, DataKeyType> {
public:
    static constexpr const char* kTableName = "DataKey";
    static constexpr int kColumnCount = 2;

    using Table::InitDate;
    // The cell of row id in column; a missing row throws MissingKeyError.
    std::string GetKeyAndType(const std::string& id, DataKeyType column) const { return PlainText(id, column); }

    using Table::dDataObj;
};

} // namespace game
