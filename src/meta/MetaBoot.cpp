// The meta-game's part of the boot: the map scene. The shell runs it from GameBoot::RegisterAll
// without including this layer.
#include "meta/MapScene.h"
#include "shell/GameBoot.h"

namespace game {

namespace {
[[maybe_unused]] const bool added_ = GameBoot::AddLayerBoot(MapScene::Register);
} // namespace

} // namespace game

// Named by the build (CMakeLists.txt), so that every program linking the game links this file, and
// with it the boot above, although nothing calls into it.
extern "C" void game_meta_boot() {}
