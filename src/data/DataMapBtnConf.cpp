/*
 * Loads the map button table on the first InitDate and reads its cells as integers, giving 0
 * instead of throwing while nothing is loaded.
 */
#include "data/DataMapBtnConf.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DataMapBtnConf::Init() { InitDate(); }

void DataMapBtnConf::InitDate() {
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora(kTableName), kColumnCount, false, kTableName);
}

int DataMapBtnConf::GetKeyAndType_Int(const std::string& id, DataMapBtnConfType column) const {
    return dDataObj ? dDataObj->IntOrZero(id, int(column)) : 0;
}

} // namespace game
