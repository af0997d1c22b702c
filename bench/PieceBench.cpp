// The pieces of a board: the fill of level 1 (9 x 9, five colours) with the creation of its 81 pieces
// (under 5 ms); a one-colour board through its 1001 failing runs and the last one (under 250 ms); the
// run scans the match test makes from every cell of a full board (under 50 us).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "board/ObjGevelmoraneration.h"
#include "board/PoolManager.h"
#include "board/levelmanagersCandy.h"
#include "data/UserData.h"
#include "flow/GameManager.h"
#include "pieces/Obj.h"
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

using game::ObjGevelmoraneration;

// The board scene of level 1, started.
bool StartLevelOne(engine::headless::HeadlessRunner& runner) {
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
    game::UserData::DB_SelectLevel(1);
    engine::SceneManager::LoadSceneNow(game::SceneName(game::SceneType::velmoragamein));
    runner.RunFrame();
    return game::GameManager::instance && !game::GameManager::instance->startError;
}

// Every piece object goes, so that the next fill makes its pieces anew.
void ClearPieces(engine::headless::HeadlessRunner& runner) {
    game::PoolManager& pool = *game::PoolManager::instance;
    for (auto& g : pool.objs)
        if (g) engine::GameObject::Destroy(g.Get());
    pool.objs.clear();
    pool.objPool.clear();
    runner.RunFrame();
}

int Pieces() {
    int n = 0;
    const ObjGevelmoraneration& grid = *ObjGevelmoraneration::instance;
    for (int r = 0; r < grid.objArray.rows(); ++r)
        for (int c = 0; c < grid.objArray.cols(); ++c) n += grid.PieceAt(r, c) != nullptr;
    return n;
}

void BM_FillLevelOneWithItsPieces(benchmark::State& state) {
    engine::headless::HeadlessRunner runner;
    if (!StartLevelOne(runner)) return state.SkipWithError("level 1 did not start");
    for (auto _ : state) {
        state.PauseTiming();
        ClearPieces(runner);
        state.ResumeTiming();
        ObjGevelmoraneration::instance->Init();
    }
    if (Pieces() != 81) state.SkipWithError("the board is not full");
    engine::Engine::Reset();
}
BENCHMARK(BM_FillLevelOneWithItsPieces)->Unit(benchmark::kMicrosecond);

void BM_FillAOneColourBoard(benchmark::State& state) {
    engine::headless::HeadlessRunner runner;
    if (!StartLevelOne(runner)) return state.SkipWithError("level 1 did not start");
    game::levelmanagersCandy::instance->gemSpawnChance = {{.key = "A", .value = 1}};
    for (auto _ : state) {
        state.PauseTiming();
        ClearPieces(runner);
        state.ResumeTiming();
        ObjGevelmoraneration::instance->Init();
    }
    if (Pieces() != 81) state.SkipWithError("the board is not full");
    engine::Engine::Reset();
}
BENCHMARK(BM_FillAOneColourBoard)->Unit(benchmark::kMillisecond);

void BM_RunScansFromEveryCell(benchmark::State& state) {
    engine::headless::HeadlessRunner runner;
    if (!StartLevelOne(runner)) return state.SkipWithError("level 1 did not start");
    const ObjGevelmoraneration& grid = *ObjGevelmoraneration::instance;
    for (auto _ : state) {
        size_t found = 0;
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                const game::Obj* piece = grid.PieceAt(r, c);
                found += piece->GetRow(piece->data.pos, piece->data.type, nullptr, 1).size();
                found += piece->GetCol(piece->data.pos, piece->data.type, nullptr, 1).size();
            }
        benchmark::DoNotOptimize(found);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_RunScansFromEveryCell)->Unit(benchmark::kMicrosecond);

} // namespace
