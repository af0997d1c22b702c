/*
 * Loads the key-name table once and translates a logical key through its row.
 */
#include "data/DataKey.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DataKey::Init() { InitDate(); }

void DataKey::InitDate() {
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora(kTableName), kColumnCount, false, kTableName);
}

std::string DataKey::GetKeyAndType(const std::string& id, DataKeyType column) const {
    // Loading must come first: value() throws on an empty optional.
    return dDataObj.value().Cell(id, int(column));
}

} // namespace game
