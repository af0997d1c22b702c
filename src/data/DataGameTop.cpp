/*
 * Loads the cover table once, then answers lookups by cover key as text or integer.
 */
#include "data/DataGameTop.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DataGameTop::Init() { InitDate(); }

void DataGameTop::InitDate() {
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora(kTableName), kColumnCount, false, kTableName);
}

std::string DataGameTop::GetKeyAndType(const std::string& id, DataGameTopType column) const {
    // Needs a loaded table, or value() throws; the integer getter tests for that itself and falls
    // back to 0.
    return dDataObj.value().Cell(id, int(column));
}

int DataGameTop::GetKeyAndType_Int(const std::string& id, DataGameTopType column) const {
    return dDataObj ? dDataObj->IntOrZero(id, int(column)) : 0;
}

} // namespace game
