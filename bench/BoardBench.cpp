// Loading and building a shipped level: the board scene loads and its first frame runs the level's
// start (level file, counters, floor, portals, border, covers). Each must stay under 5 ms.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "play/board/GridvelmoraGeneration.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessRunner.h"
#include "shell/SceneType.h"

namespace {

void BM_LoadAndBuildShippedLevel(benchmark::State& state) {
    bench::StartGame();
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
