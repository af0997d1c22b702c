/*
 * Loads the piece table once and serves its cells with lenient lookups: an unknown piece key
 * yields "" or 0.
 */
#include "data/DataGameObj.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DataGameObj::Init() { InitDate(); }

void DataGameObj::InitDate() {
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora(kTableName), kColumnCount, false, kTableName);
}

std::string DataGameObj::GetKeyAndType(const std::string& id, DataGameObjType column) const {
    // The leniency covers the row only: before loading, value() still throws, while the integer
    // getter returns 0.
    return dDataObj.value().CellOrEmpty(id, int(column));
}

int DataGameObj::GetKeyAndType_Int(const std::string& id, DataGameObjType column) const {
    return dDataObj ? dDataObj->IntOrZero(id, int(column)) : 0;
}

} // namespace game
