/*
 * Replays a recorded play by handing the engine a boot routine and the game's own check function,
 * with a fresh harness alive around the whole run.
 */
#include "support/Replays.h"

#include <filesystem>

#include "play/flow/PlayChecks.h"
#include "platform/headless/PlayReplay.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "shell/GameBoot.h"
#include "support/GameHarness.h"

namespace testsupport {

namespace {
void BootAsTheWindow() {
    // Both roots are set before the game registers itself.
    engine::DataFolder::SetRoot(DataFolderPath());
    engine::Resources::SetAssetsRoot((std::filesystem::path(SourceRoot()) / "assets").string());
    game::GameBoot::RegisterAll();
}
} // namespace

engine::PlayLog ReplayInGame(const engine::PlayLog& recorded) {
    GameHarness game;
    return engine::headless::Replay(recorded, BootAsTheWindow, game::PlayChecks::Now);
}

} // namespace testsupport
