/*
 * Loads the shop table on the first InitDate and serves its cells as text or as integers from the
 * same rows; a lookup on the still empty optional throws std::bad_optional_access.
 */
#include "data/DataShop.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DataShop::Init() { InitDate(); }

void DataShop::InitDate() {
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora(kTableName), kColumnCount, false, kTableName);
}

std::string DataShop::GetKeyAndType(const std::string& id, DataShopType column) const {
    return dDataObj.value().Cell(id, int(column));
}

int DataShop::GetKeyAndType_Int(const std::string& id, DataShopType column) const {
    return dDataObj.value().Int(id, int(column));
}

} // namespace game
