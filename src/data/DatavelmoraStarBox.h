#pragma once
// The star box table with its column enum.
#include <string>

#include "data/Table.h"

namespace game {

// Columns of a reward-box table: prize key, slot ("1" to "3"), label, reward type, amount, weight.
enum class DataStarBoxType : int {
    Key = 0,
    Pos = 1,
    Name = 2,
    Reward = 3,
    Number = 4,
    Weight = 5,
};

// The star box table: the prizes of the chest filled by won levels.
class DatavelmoraStarBox : public Table<DatavelmoraStarBox, DataStarBoxType> {
public:
    static constexpr const char* kTableName = "velmoraDataStarBox";
    static constexpr int kColumnCount = 6;

    using Table::InitDate;
    // The cell of row id in column; a missing row throws MissingKeyError.
    std::string GetKeyAndType(const std::string& id, DataStarBoxType column) const { return PlainText(id, column); }
    // The cell as an integer; a missing row or a cell that is no integer throws.
    int GetKeyAndType_Int(const std::string& id, DataStarBoxType column) const { return RaisingInt(id, column); }
    // The rows competing for prize slot pos, in table order (rows shared with the table).
    TableRows GetPos(const std::string& pos) const { return RowsAtPos(pos); }
    // The key of one of rows drawn with the weights of column Weight; "" when none has weight.
    std::string GetDicKey(const TableRows& rows) const { return WeightedKey(rows); }

    using Table::dDataObj;
};

} // namespace game
