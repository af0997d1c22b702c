// A removal pass on a full 12 x 12 board with a tile under every cell, after a match of a whole row
// that spreads jam along it: the spread, then the pass's sweep over every cell, which removes the row
// and shows its jam (under 1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "play/board/DownGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "support/BoardHarness.h"

namespace {

constexpr int kSize = 12;
constexpr int kRow = 5;  // the row that goes

std::string Picture() {
    std::string picture;
    for (int row = kSize - 1; row >= 0; --row) {
        for (int col = 0; col < kSize; ++col)
            picture += std::string(col ? " " : "") + bench::NoMatchColour(row, col);
        picture += "\n";
    }
    return picture;
}

void BM_RemovalPassOverTilesAfterARowSpreadsJam(benchmark::State& state) {
    testsupport::BoardHarness::Sketch sketch = testsupport::Level(9, 20, R"([{"F": 99}])");
    sketch.underTile = testsupport::BoardHarness::Uniform(kSize, kSize, "ICE2");
    testsupport::BoardHarness board(testsupport::BoardHarness::KeysLevel(Picture(), sketch));
    if (!board.LoadErrorText().empty()) return state.SkipWithError("the board did not start");
    board.Settle();
    game::RemoveManager& removal = board.removal();
    game::DownGeneration& downs = board.downs();
    game::levelmanagersCandy::_affect = true;  // as on a level with jam
    int removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        board.RunFor(0.5f);  // the last row's pieces have gone
        game::ObjList row;
        for (int col = 0; col < kSize; ++col) {
            downs.initDown(kRow, col, col == 0 ? "NDD1" : "ICE2", 0);
            row.push_back(&board.PutPiece(kRow, col, std::string(1, bench::NoMatchColour(kRow, col))));
        }
        state.ResumeTiming();
        removal.SetDownAffect(row);
        for (const engine::Ref<game::Obj>& piece : row) piece->data.objState(game::ObjState::ReMoveIng);
        for (int col = 0; col < kSize; ++col)
            for (int r = 0; r < kSize; ++r)
                if (game::Obj* piece = board.PieceAt(r, col))
                    removed += removal.Remove(piece, false, game::SkilltarvinType::None, true, "0", -1, -1, 0);
    }
    if (removed != kSize * int(state.iterations())) state.SkipWithError("the row did not go whole");
}
BENCHMARK(BM_RemovalPassOverTilesAfterARowSpreadsJam)->Unit(benchmark::kMicrosecond);

} // namespace
