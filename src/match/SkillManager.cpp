#include "match/SkillManager.h"

#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("SkillManager", [] { SkillManager::insance.Reset(); });
} // namespace

} // namespace game
