/*
 * Completes names as they are read: "walk" in SkeletonAnimName or Anim comes back as
 * "velmorawalk", while other columns and empty cells pass unchanged.
 */
#include "data/DataSkeleton.h"

namespace game {

std::string DataSkeleton::GetKeyAndType(const std::string& id, DataSkeletonType column) const {
    const std::string cell = PlainText(id, column);
    const bool named = column == DataSkeletonType::SkeletonAnimName || column == DataSkeletonType::Anim;
    return named && !cell.empty() ? "velmora" + cell : cell;
}

} // namespace game
