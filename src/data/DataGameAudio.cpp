#include "data/DataGameAudio.h"

#include <string_view>

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DataGameAudio::Init() { InitDate(); }

void DataGameAudio::InitDate() {
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora(kTableName), kColumnCount, false, kTableName);
}

std::string DataGameAudio::GetKeyAndType(const std::string& id, DataGameAudioType column) const {
    const std::string_view prefix = kSoundPrefix;
    std::string key;
    size_t pos = 0;
    for (size_t hit; (hit = id.find(prefix, pos)) != std::string::npos; pos = hit + prefix.size())
        key.append(id, pos, hit - pos);
    key.append(id, pos, std::string::npos);
    return dDataObj.value().CellOrEmpty(key, int(column));
}

} // namespace game
