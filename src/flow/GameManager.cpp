#include "flow/GameManager.h"

#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("GameManager", [] {
    GameManager::instance.Reset();
    GameManager::gameEndState = GameEndState::No;
});
} // namespace

} // namespace game
