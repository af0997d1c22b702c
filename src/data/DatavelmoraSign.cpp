/*
 * Loads the sign-in table on the first InitDate and returns its cells as text; a lookup on the
 * still empty optional throws std::bad_optional_access.
 */
#include "data/DatavelmoraSign.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DatavelmoraSign::Init() { InitDate(); }

void DatavelmoraSign::InitDate() {
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora_Text(kTableName), kColumnCount, false, kTableName);
}

std::string DatavelmoraSign::GetKeyAndType(const std::string& id, DataSignType column) const {
    return dDataObj.value().Cell(id, int(column));
}

} // namespace game
