/*
 * Brings the game to a known state for the board benchmarks and checks beforehand that its files
 * exist. The folder check runs while the program's statics are initialised and ends the process
 * with code 2 if a folder is missing. StartGame then clears what an earlier benchmark left behind,
 * points the engine at a data folder and registers the game. StartLevel builds on it to load one
 * level's board.
 */
#include "BenchGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Statics.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Prefs.h"
#include "shell/GameBoot.h"
#include "shell/SceneType.h"
#include "support/TestEnvironment.h"

namespace bench {

namespace {
// The board benchmarks read the shipped content and art of the source tree and the packed data: without
// them the suite stops here, at its start, rather than halfway through.
const bool kFoldersFound = [] {
    namespace fs = std::filesystem;
    // With an error code passed in, is_directory answers false for a path it cannot examine
    // instead of throwing, which during static initialisation would end the program without the
    // message below.
    std::error_code ec;
    const fs::path content = fs::path(testsupport::SourceRoot()) / "content" / "tables";
    const std::string data = ShippedDataFolder();
    if (fs::is_directory(content, ec) && fs::is_directory(data, ec)) return true;
    std::fprintf(stderr,
                 "game_bench: the shipped content (%s) or the packed data folder (%s) was not found; run it from "
                 "its build folder, or set GAME_ROOT to the source tree and GAME_DATA to the data folder\n",
                 content.string().c_str(), data.c_str());
    std::exit(2);
}();
} // namespace

std::string ShippedDataFolder() { return testsupport::DataFolderPath(); }

void StartGame(const std::string& dataFolder) {
    // The resets come first, so that the settings made below are not wiped by them.
    engine::Engine::Reset();
    engine::Statics::ResetAll();
    engine::Log::SetEcho(false);
    engine::Prefs::UseMemory();
    engine::Clock::Reset();
    engine::Clock::UseVirtualWallClock(1773576000000, 0);
    engine::DataFolder::SetRoot(dataFolder);
    engine::Screen::SetSize(540, 960);
    game::GameBoot::RegisterAll();
}

bool StartLevel(engine::headless::HeadlessRunner& runner, int level) {
    StartGame();
    // Selected after StartGame, whose reset of the statics comes first, and before the scene that
    // plays the level is loaded.
    game::UserData::DB_SelectLevel(level);
    engine::SceneManager::LoadSceneNow(game::SceneName(game::SceneType::velmoragamein));
    runner.RunFrame();
    // Read only after the frame has run, since the level starts in it. A missing manager counts as
    // a failure too.
    return game::GameManager::instance && !game::GameManager::instance->startError;
}

} // namespace bench
