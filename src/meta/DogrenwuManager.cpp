#include "meta/DogrenwuManager.h"

#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("DogrenwuManager", [] { DogrenwuManager::instance.Reset(); });
}

} // namespace game
