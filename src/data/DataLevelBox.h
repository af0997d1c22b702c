#pragma once
// The level box table with its column enum.
#include <optional>
#include <string>

#include "data/Singleton.h"
#include "data/TableRows.h"

namespace game {

// Columns of a reward-box table: prize key, slot ("1" to "3"), label, reward type, amount, weight.
enum class DataLevelBoxType : int {
    Key = 0,
    Pos = 1,
    Name = 2,
    Reward = 3,
    Number = 4,
    Weight = 5,
};

// The level box table: the prizes of the chest that opens when the player's level reaches its goal.
class DataLevelBox : public Singleton<DataLevelBox> {
public:
    static constexpr const char* kTableName = "velmoraDataLevelBox";
    static constexpr int kColumnCount = 6;

    void Init() override;
    // Loads the table unless it is loaded already.
    void InitDate();

    // The cell of row id in column; a missing row throws MissingKeyError.
    std::string GetKeyAndType(const std::string& id, DataLevelBoxType column) const;
    // The cell as an integer; a missing row or a cell that is no integer throws.
    int GetKeyAndType_Int(const std::string& id, DataLevelBoxType column) const;
    // The rows competing for prize slot pos, in table order (rows shared with the table).
    TableRows GetPos(const std::string& pos) const;
    // The key of one of rows drawn with the weights of column Weight; "" when none has weight.
    std::string GetDicKey(const TableRows& rows) const;

    std::optional<TableRows> dDataObj = std::nullopt;
};

} // namespace game
