#pragma once
// The skeletal-animation table with its column enum.
#include <string>

#include "data/Table.h"

namespace game {

// Columns of the skeletal-animation table.
enum class DataSkeletonType : int {
    Key = 0,
    SkeletonAnimName = 1,
    Anim = 2,
    Loop = 3,
    Layer = 4,
};

// The skeletal-animation table: per scene-object name (without "(Clone)") its skeleton and animation.
class DataSkeleton : public Table<DataSkeleton, DataSkeletonType> {
public:
    static constexpr const char* kTableName = "velmoraDataSkeleton";
    static constexpr int kColumnCount = 5;

    using Table::InitDate;
    // The cell of row id in column, with "velmora" put in front of a non-empty skeleton or animation
    // name; every other cell as stored. A missing row throws MissingKeyError.
    std::string GetKeyAndType(const std::string& id, DataSkeletonType column) const;
    // The cell as stored, without the prefix. A missing row throws MissingKeyError.
    std::string GetStoredCell(const std::string& id, DataSkeletonType column) const { return PlainText(id, column); }

    using Table::dDataObj;
};

} // namespace game
