/*
 * Loads the under-tile table once and serves its cells as text or as integers, two paths that
 * treat failure differently.
 */
#include "data/DataGameDown.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DataGameDown::Init() { InitDate(); }

void DataGameDown::InitDate() {
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora(kTableName), kColumnCount, false, kTableName);
}

std::string DataGameDown::GetKeyAndType(const std::string& id, DataGameDownType column) const {
    // Throws std::bad_optional_access before the table is loaded, whereas the integer getter
    // answers 0 then.
    return dDataObj.value().Cell(id, int(column));
}

int DataGameDown::GetKeyAndType_Int(const std::string& id, DataGameDownType column) const {
    return dDataObj ? dDataObj->IntOrZero(id, int(column)) : 0;
}

} // namespace game
