/*
 * Loads the booster price table on the first InitDate and reads its cells as integers; a lookup on
 * the still empty optional throws std::bad_optional_access.
 */
#include "data/DataPropsCoin.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DataPropsCoin::Init() { InitDate(); }

void DataPropsCoin::InitDate() {
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora_Text(kTableName), kColumnCount, false, kTableName);
}

int DataPropsCoin::GetKeyAndType_Int(const std::string& id, DataPropsCoinType column) const {
    return dDataObj.value().Int(id, int(column));
}

} // namespace game
