#pragma once
// The pet task table with its column enum.
#include <optional>
#include <string>

#include "data/Singleton.h"
#include "data/TableRows.h"

namespace game {

// Columns of the pet task table.
enum class DataCatTaskType : int {
    ID = 0,
    TaskInfo = 1,
    TaskType = 2,
    TaskNum = 3,
    TaskReward = 4,
};

// The pet task table: the daily pet tasks by id.
class DataCatTask : public Singleton<DataCatTask> {
public:
    static constexpr const char* kTableName = "velmoraDataCatTask";
    static constexpr int kColumnCount = 5;

    void Init() override;
    // Loads the table unless it is loaded already.
    void InitDate();

    // The cell of row id in column; a missing row throws MissingKeyError.
    std::string GetKeyAndType(const std::string& id, DataCatTaskType column) const;
    // The cell as an integer; a missing row or a cell that is no integer throws.
    int GetKeyAndType_Int(const std::string& id, DataCatTaskType column) const;

    std::optional<TableRows> dDataObj = std::nullopt;
};

} // namespace game
