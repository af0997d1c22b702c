#include "data/DataSkeleton.h"

#include "data/MyvelmoraData.h"
#include "data/TableText.h"

namespace game {

void DataSkeleton::Init() { InitDate(); }

void DataSkeleton::InitDate() {
    if (dDataObj) return;
    dDataObj.emplace();
    *dDataObj = TableText::Parse(MyvelmoraData::LoadGameDatavelmora_Text(kTableName), kColumnCount, false, kTableName);
}

std::string DataSkeleton::GetKeyAndType(const std::string& id, DataSkeletonType column) const {
    const std::string& cell = dDataObj.value().Cell(id, int(column));
    const bool named = column == DataSkeletonType::SkeletonAnimName || column == DataSkeletonType::Anim;
    return named && !cell.empty() ? "velmora" + cell : cell;
}

} // namespace game
