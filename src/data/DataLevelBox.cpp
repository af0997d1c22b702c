/*
 * Loads the level box table once and answers lookups from the rows held in dDataObj. InitDate must
 * run before the table lookups, as value() throws std::bad_optional_access on an empty optional. A
 * draw takes two steps: GetPos narrows the table to one slot, and GetDicKey picks among those rows
 * by weight.
 */
#include "data/DataLevelBox.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DataLevelBox::Init() { InitDate(); }

void DataLevelBox::InitDate() {
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora_Text(kTableName), kColumnCount, false, kTableName);
}

std::string DataLevelBox::GetKeyAndType(const std::string& id, DataLevelBoxType column) const {
    return dDataObj.value().Cell(id, int(column));
}

int DataLevelBox::GetKeyAndType_Int(const std::string& id, DataLevelBoxType column) const {
    return dDataObj.value().Int(id, int(column));
}

TableRows DataLevelBox::GetPos(const std::string& pos) const {
    return dDataObj.value().Where(int(DataLevelBoxType::Pos), pos);
}

std::string DataLevelBox::GetDicKey(const TableRows& rows) const { return rows.PickWeighted(int(DataLevelBoxType::Weight)); }

} // namespace game
