// Loading and building a shipped level: the board scene loads and its first frame runs the level's
// start (level file, counters, floor, portals, border, covers). Each must stay under 5 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "board/GridvelmoraGeneration.h"
#include "data/UserData.h"
#include "flow/GameManager.h"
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

namespace {

void StartEngine() {
    engine::Engine::Reset();
    engine::Statics::ResetAll();
    engine::Log::SetEcho(false);
    engine::Prefs::UseMemory();
    engine::Clock::Reset();
    engine::Clock::UseVirtualWallClock(1773576000000, 0);
    const char* folder = std::getenv("GAME_DATA");
    engine::DataFolder::SetRoot(folder ? std::string(folder)
                                       : (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data").string());
    engine::Screen::SetSize(540, 960);
    game::GameBoot::RegisterAll();
}

void BM_LoadAndBuildShippedLevel(benchmark::State& state) {
    StartEngine();
    game::UserData::DB_SelectLevel(int(state.range(0)));
    engine::headless::HeadlessRunner runner;
    const std::string scene = game::SceneName(game::SceneType::velmoragamein);
    for (auto _ : state) {
        engine::SceneManager::LoadSceneNow(scene);
        runner.RunFrame();
    }
    if (!game::GameManager::instance || game::GameManager::instance->startError ||
        game::GridvelmoraGeneration::instance->floorObjArray.rows() == 0)
        state.SkipWithError("the level did not build");
    engine::Engine::Reset();
}
BENCHMARK(BM_LoadAndBuildShippedLevel)->DenseRange(1, 13)->Unit(benchmark::kMicrosecond);

} // namespace
