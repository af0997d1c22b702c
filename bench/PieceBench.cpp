// The pieces of a board: the fill of level 1 (9 x 9, five colours) with the creation of its 81 pieces
// (under 5 ms); a one-colour board through its 1001 failing runs and the last one (under 250 ms); the
// run scans the match test makes from every cell of a full board (under 50 us).
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/PoolManager.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

using game::ObjGevelmoraneration;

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

// Each round clears the board's pieces (not timed) and fills the board anew.
void MeasureFills(benchmark::State& state, engine::headless::HeadlessRunner& runner) {
    for (auto _ : state) {
        state.PauseTiming();
        ClearPieces(runner);
        state.ResumeTiming();
        ObjGevelmoraneration::instance->Init();
    }
    if (Pieces() != 81) state.SkipWithError("the board is not full");
    engine::Engine::Reset();
}

void BM_FillLevelOneWithItsPieces(benchmark::State& state) {
    engine::headless::HeadlessRunner runner;
    if (!bench::StartLevel(runner, 1)) return state.SkipWithError("level 1 did not start");
    MeasureFills(state, runner);
}
BENCHMARK(BM_FillLevelOneWithItsPieces)->Unit(benchmark::kMicrosecond);

void BM_FillAOneColourBoard(benchmark::State& state) {
    engine::headless::HeadlessRunner runner;
    if (!bench::StartLevel(runner, 1)) return state.SkipWithError("level 1 did not start");
    game::levelmanagersCandy::instance->gemSpawnChance = {{.key = "A", .value = 1}};
    MeasureFills(state, runner);
}
BENCHMARK(BM_FillAOneColourBoard)->Unit(benchmark::kMillisecond);

void BM_RunScansFromEveryCell(benchmark::State& state) {
    engine::headless::HeadlessRunner runner;
    if (!bench::StartLevel(runner, 1)) return state.SkipWithError("level 1 did not start");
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
