// A 9 x 9 board without moves: the hint search, every kind of move tried in the order of preference
// with every piece and each neighbour, and nothing found, then the dead-board test (together under
// 0.1 ms); and the shuffle that such a board gets, its 81 pieces dealt anew (under 1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "play/board/ObjGevelmoraneration.h"
#include "data/Ulti.h"
#include "play/flow/GameManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

using game::Obj;
using game::ObjGevelmoraneration;
using game::Ulti;

// Level 1 started, its candies recoloured so that no swap lines anything up or closes a square.
bool StartDeadBoard(engine::headless::HeadlessRunner& runner) {
    if (!bench::StartLevel(runner, 1)) return false;
    const ObjGevelmoraneration& grid = *ObjGevelmoraneration::instance;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            Obj* piece = grid.PieceAt(r, c);
            if (!piece || piece->data.objState() != game::ObjState::None || Ulti::CheckObjNull_Top(r, c, false))
                return false;  // every piece idle and uncovered, so that every run is walked
            const char colour = bench::NoMatchColour(r, c);
            piece->data.type = colour - 'A';
            piece->data.key = std::string(1, colour);
        }
    return true;
}

// The level controller's search and, finding nothing, its dead-board test, as the hint routine runs
// them on a board without moves.
void BM_HintSearchOnABoardWithoutMoves(benchmark::State& state) {
    engine::headless::HeadlessRunner runner;
    if (!StartDeadBoard(runner)) return state.SkipWithError("level 1 did not start");
    game::GameManager& manager = *game::GameManager::instance;
    bool found = false, special = false;
    for (auto _ : state) {
        found = manager.FindHint(special) || manager.PD_DeadEnd() || found;
        benchmark::DoNotOptimize(found);
    }
    if (found || special) state.SkipWithError("the board has a move");
    engine::Engine::Reset();
}
BENCHMARK(BM_HintSearchOnABoardWithoutMoves)->Unit(benchmark::kMicrosecond);

// The deal of the shuffle: the pool, the junction, the planted move and the rest dealt, as the request
// runs it up to the pieces' moves; each round deals the board the last round left.
void BM_ShuffleOfAFullBoard(benchmark::State& state) {
    engine::headless::HeadlessRunner runner;
    if (!StartDeadBoard(runner)) return state.SkipWithError("level 1 did not start");
    ObjGevelmoraneration& grid = *ObjGevelmoraneration::instance;
    game::GameManager& manager = *game::GameManager::instance;
    for (auto _ : state) {
        if (!grid.xipai()) return state.SkipWithError("the shuffle was refused");
        state.PauseTiming();
        grid.shuffleRoutine.Stop();
        manager.shufflePlayIng = false;
        state.ResumeTiming();
    }
    if (manager.wait) state.SkipWithError("the board was lost");
    engine::Engine::Reset();
}
BENCHMARK(BM_ShuffleOfAFullBoard)->Unit(benchmark::kMicrosecond);

} // namespace
