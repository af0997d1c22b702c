// The level flow's part of the boot: the board scene, the templates its layers make and the shipped
// skeletons. The shell runs it from GameBoot::RegisterAll without including this layer.
#include "shell/AnimSkeleton.h"
#include "play/flow/BoardScene.h"
#include "shell/GameBoot.h"

namespace game {

namespace {
void Boot() {
    BoardScene::Register();
    AnimSkeleton::RegisterTemplates();
}

[[maybe_unused]] const bool added_ = GameBoot::AddLayerBoot(Boot);
} // namespace

} // namespace game

// Named by the build (CMakeLists.txt), so that every program linking the game links this file, and
// with it the boot above, although nothing calls into it.
extern "C" void game_flow_boot() {}
