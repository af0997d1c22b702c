#pragma once
// The key-name table with its column enum.
#include <optional>
#include <string>

#include "data/Singleton.h"
#include "data/TableRows.h"

namespace game {

// Columns of the key-name table.
enum class DataKeyType : int {
    Key = 0,
    OutKey = 1,
};

// The key-name table: logical keys to the JSON property names of the level and tutorial files.
class DataKey : public Singleton<DataKey> {
public:
    static constexpr const char* kTableName = "DataKey";
    static constexpr int kColumnCount = 2;

    void Init() override;
    // Loads the table unless it is loaded already.
    void InitDate();

    // The cell of row id in column; a missing row throws MissingKeyError.
    std::string GetKeyAndType(const std::string& id, DataKeyType column) const;

    std::optional<TableRows> dDataObj = std::nullopt;
};

} // namespace game
