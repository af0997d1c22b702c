#pragma once
// The shop table with its column enum.
#include <string>

#include "data/Table.h"

namespace game {

// Columns of the shop table.
enum class DataShopType : int {
    PayKey = 0,
    Reward00 = 1,
    Reward01 = 2,
    Reward02 = 3,
    Reward03 = 4,
    Reward04 = 5,
    Reward05 = 6,
    Reward06 = 7,
    Reward07 = 8,
    Reward08 = 9,
    Reward09 = 10,
    TimeSkill10 = 11,
    TimeSkill11 = 12,
    TimeSkill12 = 13,
    skillnew1 = 14,
    GooglePay = 15,
    appstore = 16,
};

// The shop table: one row per product or reward bundle, amounts by reward type.
class DataShop : public Table<DataShop, DataShopType> {
public:
    static constexpr const char* kTableName = "DataShop";
    static constexpr int kColumnCount = 17;

    using Table::InitDate;
    // The cell of row id in column; a missing row throws MissingKeyError.
    std::string GetKeyAndType(const std::string& id, DataShopType column) const { return PlainText(id, column); }
    // The cell as an integer; a missing row or a cell that is no integer throws.
    int GetKeyAndType_Int(const std::string& id, DataShopType column) const { return RaisingInt(id, column); }

    using Table::dDataObj;
};

} // namespace game
