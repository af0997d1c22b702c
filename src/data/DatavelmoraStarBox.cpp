/*
 * Loads the star box table once and answers cell and slot lookups from dDataObj, which InitDate
 * must fill first because value() throws on an empty optional. To draw a prize, pass the rows
 * GetPos returns for a slot to GetDicKey, then read the reward cells with the key it gives.
 */
#include "data/DatavelmoraStarBox.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DatavelmoraStarBox::Init() { InitDate(); }

void DatavelmoraStarBox::InitDate() {
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora_Text(kTableName), kColumnCount, false, kTableName);
}

std::string DatavelmoraStarBox::GetKeyAndType(const std::string& id, DataStarBoxType column) const {
    return dDataObj.value().Cell(id, int(column));
}

int DatavelmoraStarBox::GetKeyAndType_Int(const std::string& id, DataStarBoxType column) const {
    return dDataObj.value().Int(id, int(column));
}

TableRows DatavelmoraStarBox::GetPos(const std::string& pos) const {
    return dDataObj.value().Where(int(DataStarBoxType::Pos), pos);
}

std::string DatavelmoraStarBox::GetDicKey(const TableRows& rows) const { return rows.PickWeighted(int(DataStarBoxType::Weight)); }

} // namespace game
