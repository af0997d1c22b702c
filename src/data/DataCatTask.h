#pragma once
// The pet task table with its column enum.
#include <string>

#include "data/Table.h"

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
class DataCatTask : public Table<DataCatTask, DataCatTaskType> {
public:
    static constexpr const char* kTableName = "velmoraDataCatTask";
    static constexpr int kColumnCount = 5;

    using Table::InitDate;
    // The cell of row id in column; a missing row throws MissingKeyError.
    std::string GetKeyAndType(const std::string& id, DataCatTaskType column) const { return PlainText(id, column); }
    // The cell as an integer; a missing row or a cell that is no integer throws.
    int GetKeyAndType_Int(const std::string& id, DataCatTaskType column) const { return RaisingInt(id, column); }

    using Table::dDataObj;
};

} // namespace game
