/*
 * Loads the pet task table once and answers cell lookups by row id. Init or InitDate must run
 * before either getter, because value() throws on an unloaded table.
 */
#include "data/DataCatTask.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DataCatTask::Init() { InitDate(); }

void DataCatTask::InitDate() {
    if (dDataObj) return;
    // The empty table is already in place here, so if loading throws, later calls return early and
    // do not retry.
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora_Text(kTableName), kColumnCount, false, kTableName);
}

std::string DataCatTask::GetKeyAndType(const std::string& id, DataCatTaskType column) const {
    return dDataObj.value().Cell(id, int(column));
}

int DataCatTask::GetKeyAndType_Int(const std::string& id, DataCatTaskType column) const {
    return dDataObj.value().Int(id, int(column));
}

} // namespace game
