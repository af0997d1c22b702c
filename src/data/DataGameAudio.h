#pragma once
// The sound table with its column enum.
#include <string>

#include "data/Table.h"

namespace game {

// Columns of the sound table.
enum class DataGameAudioType : int {
    Key = 0,
    name = 1,
};

// The sound table: sound keys to clip file names (the clip resource is "velmorasound" + name).
class DataGameAudio : public Table<DataGameAudio, DataGameAudioType> {
public:
    static constexpr const char* kTableName = "DataGameAudio";
    static constexpr int kColumnCount = 2;
    static constexpr const char* kSoundPrefix = "velmorasound";

    using Table::InitDate;
    // The cell of the row named by id with every "velmorasound" removed from it; "" for a missing row.
    std::string GetKeyAndType(const std::string& id, DataGameAudioType column) const;

    using Table::dDataObj;
};

} // namespace game
