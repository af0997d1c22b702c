/*
 * Defines the shared outcome of the last level and registers a reset to the same starting values,
 * so a new field needs its value in both places.
 */
#include "data/LevelResult.h"

#include "platform/core/Statics.h"

namespace game {

GameEndState LevelResult::gameEndState = GameEndState::Exit;
GameEndData LevelResult::gameEndData;
bool LevelResult::isLose = false;
int LevelResult::isLoseCount = 0;

namespace {
engine::StaticReset reset_("LevelResult", [] {
    LevelResult::gameEndState = GameEndState::Exit;
    LevelResult::gameEndData = {};
    LevelResult::isLose = false;
    LevelResult::isLoseCount = 0;
});
} // namespace

} // namespace game
