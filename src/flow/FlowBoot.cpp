// The level flow's part of the boot: the board scene and the templates its layers make. The shell
// runs it from GameBoot::RegisterAll without including this layer.
#include "flow/BoardScene.h"
#include "shell/GameBoot.h"

namespace game {

namespace {
[[maybe_unused]] const bool added_ = GameBoot::AddLayerBoot(BoardScene::Register);
} // namespace

} // namespace game

// Named by the build (CMakeLists.txt), so that every program linking the game links this file, and
// with it the boot above, although nothing calls into it.
extern "C" void game_flow_boot() {}
