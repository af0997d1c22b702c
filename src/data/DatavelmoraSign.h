#pragma once
// The sign-in table with its column enum.
#include <string>

#include "data/Table.h"

namespace game {

// Columns of the sign-in table.
enum class DataSignType : int {
    Key = 0,
    RewardId = 1,
    RewardCount = 2,
    AdsCount = 3,
    r = 4,
};

// The sign-in table: the rewards of the seven days of the sign-in.
class DatavelmoraSign : public Table<DatavelmoraSign, DataSignType> {
public:
    static constexpr const char* kTableName = "velmoraDataSign";
    static constexpr int kColumnCount = 5;

    using Table::InitDate;
    // The cell of row id in column; a missing row throws MissingKeyError.
    std::string GetKeyAndType(const std::string& id, DataSignType column) const { return PlainText(id, column); }

    using Table::dDataObj;
};

} // namespace game
