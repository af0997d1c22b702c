// The match test of every piece of a full 12 x 12 board without a match (after a shuffle or a
// colour bomb's clear): under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "play/match/RemoveManager.h"
#include "support/BoardHarness.h"

namespace {

// A full board of the no-match colours.
std::string NoMatchBoard(int size) {
    std::string picture;
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) picture += std::string(col ? " " : "") + bench::NoMatchColour(row, col);
        picture += "\n";
    }
    return picture;
}

void BM_RefreshRemoveObjOnAFullBoardWithoutAMatch(benchmark::State& state) {
    testsupport::BoardHarness board(testsupport::BoardHarness::KeysLevel(NoMatchBoard(12)));
    if (!board.LoadErrorText().empty()) return state.SkipWithError("the board did not start");
    game::RemoveManager& removal = board.removal();
    bool matched = false;
    for (auto _ : state) matched = removal.RefreshRemoveObj() || matched;
    if (matched) state.SkipWithError("the board had a match");
}
BENCHMARK(BM_RefreshRemoveObjOnAFullBoardWithoutAMatch)->Unit(benchmark::kMicrosecond);

} // namespace
