#include "meta/DogrenwuManager.h"

#include "platform/core/Statics.h"

namespace game {

engine::Ref<DogrenwuManager> DogrenwuManager::instance;

namespace {
engine::StaticReset reset_("DogrenwuManager", [] { DogrenwuManager::instance.Reset(); });
}

} // namespace game
