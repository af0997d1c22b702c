#include "BenchGame.h"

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

namespace bench {

std::string ShippedDataFolder() {
    if (const char* folder = std::getenv("GAME_DATA")) return folder;
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data").string();
}

void StartGame(const std::string& dataFolder) {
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
    game::UserData::DB_SelectLevel(level);
    engine::SceneManager::LoadSceneNow(game::SceneName(game::SceneType::velmoragamein));
    runner.RunFrame();
    return game::GameManager::instance && !game::GameManager::instance->startError;
}

} // namespace bench
