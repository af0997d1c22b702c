/*
 * Loads the floor table once and returns its cells as text, leaving the reading of yes/no cells to
 * the caller.
 */
#include "data/DataGameFloor.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DataGameFloor::Init() { InitDate(); }

void DataGameFloor::InitDate() {
    // Repeated calls keep the rows already loaded.
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora(kTableName), kColumnCount, false, kTableName);
}

std::string DataGameFloor::GetKeyAndType(const std::string& id, DataGameFloorType column) const {
    return dDataObj.value().Cell(id, int(column));
}

} // namespace game
