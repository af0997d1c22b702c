/*
 * Parses the collectable table on the first load and reads its cells as integers.
 */
#include "data/DataGameCollect.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DataGameCollect::Init() { InitDate(); }

void DataGameCollect::InitDate() {
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora(kTableName), kColumnCount, false, kTableName);
}

int DataGameCollect::GetKeyAndType_Int(const std::string& id, DataGameCollectType column) const {
    // An unloaded table gives 0 as well, so callers cannot tell a stored 0 from a failed lookup.
    return dDataObj ? dDataObj->IntOrZero(id, int(column)) : 0;
}

} // namespace game
