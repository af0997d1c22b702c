// The hit step of wrapped + wrapped on a full 12 x 12 board: every cell of its 9x9 area is hit in one
// frame, the specials in the area firing there (row, column and wrapped specials): under 2 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchGame.h"
#include "data/Ulti.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "support/BoardHarness.h"

namespace {

constexpr int kSize = 12;
constexpr int kCentre = 5;

// The no-match colour of a cell, as a piece key.
std::string Key(int row, int col) { return std::string(1, bench::NoMatchColour(row, col)); }

// The board before the step: every cell a candy, six specials inside the area (create ids: 1 row,
// 2 column, 3 wrapped), the pair's cells emptied as the combination leaves them.
void Lay(testsupport::BoardHarness& board) {
    const struct {
        int row, col, kind;
    } specials[] = {{1, 2, 1}, {9, 8, 2}, {3, 7, 1}, {7, 3, 2}, {2, 8, 3}, {8, 2, 3}};
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col) {
            int kind = -1;
            for (const auto& s : specials)
                if (s.row == row && s.col == col) kind = s.kind;
            board.PutPiece(row, col, Key(row, col), kind);
        }
    board.Empty(kCentre, kCentre);
    board.Empty(kCentre, kCentre + 1);
    board.game().RunFrames(1);  // the emptied pieces' objects go
}

void BM_WrappedPairHitStepOnAFullBoard(benchmark::State& state) {
    std::string picture;
    for (int row = kSize - 1; row >= 0; --row)
        for (int col = 0; col < kSize; ++col) picture += Key(row, col) + (col + 1 < kSize ? " " : "\n");
    testsupport::BoardHarness board(testsupport::BoardHarness::KeysLevel(picture));
    if (!board.LoadErrorText().empty() || !board.Settle()) return state.SkipWithError("the board did not start");
    game::SkillManager& skills = board.skills();
    int64_t hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Lay(board);
        state.ResumeTiming();
        // The step: the area grown through the hittable cells, then every cell hit at once.
        const std::vector<engine::Vec2> area = game::Ulti::GetObjBigGround_Tian9_9(kCentre, kCentre);
        for (const engine::Vec2& cell : area)
            if (game::Obj* piece = board.PieceAt(int(cell.x), int(cell.y))) {
                skills.RemoveObj(piece, nullptr, game::SkilltarvinType::L_SKILL, "TT1712345678901");
                ++hits;
            }
        state.PauseTiming();
        board.RunUntilStill(10);  // the fired specials' routines run out
        state.ResumeTiming();
    }
    state.counters["cells hit"] = benchmark::Counter(double(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WrappedPairHitStepOnAFullBoard)->Unit(benchmark::kMicrosecond);

} // namespace
