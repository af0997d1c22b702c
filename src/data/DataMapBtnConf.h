#pragma once
// The map button table with its column enum.
#include <optional>
#include <string>

#include "data/Singleton.h"
#include "data/TableRows.h"

namespace game {

// Columns of the map button table.
enum class DataMapBtnConfType : int {
    id = 0,
    mapid = 1,
    x = 2,
    y = 3,
};

// The map button table: the 52 level-button positions of the map pages.
class DataMapBtnConf : public Singleton<DataMapBtnConf> {
public:
    static constexpr const char* kTableName = "DataMapBtnConf";
    static constexpr int kColumnCount = 4;

    void Init() override;
    // Loads the table unless it is loaded already.
    void InitDate();

    // The cell as an integer; 0 on any error (missing row, empty cell, no number).
    int GetKeyAndType_Int(const std::string& id, DataMapBtnConfType column) const;

    std::optional<TableRows> dDataObj = std::nullopt;
};

} // namespace game
