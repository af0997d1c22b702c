#pragma once
// The booster price table with its column enum.
#include <string>

#include "data/Table.h"

namespace game {

// Columns of the booster price table.
enum class DataPropsCoinType : int {
    Key = 0,
    _1 = 1,
    _2 = 2,
    _3 = 3,
};

// The booster price table: coin prices of the three offers per reward type.
class DataPropsCoin : public Table<DataPropsCoin, DataPropsCoinType> {
public:
    static constexpr const char* kTableName = "velmoraDataPropsCoin";
    static constexpr int kColumnCount = 4;

    using Table::InitDate;
    // The cell as an integer; a missing row or a cell that is no integer throws.
    int GetKeyAndType_Int(const std::string& id, DataPropsCoinType column) const { return RaisingInt(id, column); }

    using Table::dDataObj;
};

} // namespace game
