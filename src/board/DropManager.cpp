/*
 * Registers a static reset that drops the instance reference Awake set.
 */
#include "board/DropManager.h"

#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("DropManager", [] { DropManager::instance.Reset(); });
}

} // namespace game
