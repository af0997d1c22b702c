// The block groups at their largest, a 12 x 12 board of one kind: one hit on a group block of a
// 144-block group (the group gathered, every block of it shaken), and the busiest frame of the wave
// that takes a 144-block field of chain blocks after one of them is emptied, beyond what a frame of
// the field standing still costs (both reported). Each under 0.2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "BenchGame.h"
#include "play/pieces/Obj.h"
#include "play/pieces/SkilltarvinType.h"
#include "support/BoardHarness.h"

namespace {

using testsupport::BoardHarness;

constexpr int kSize = 12;

std::string Field(const std::string& key) {
    std::string row;
    for (int col = 0; col < kSize; ++col) row += key + (col + 1 < kSize ? " " : "");
    std::string picture;
    for (int r = 0; r < kSize; ++r) picture += row + "\n";
    return picture;
}

int Left(const BoardHarness& board, const std::string& key) {
    int n = 0;
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col)
            if (const game::Obj* piece = board.PieceAt(row, col); piece && piece->data.key == key) n++;
    return n;
}

// Every cell of the board set up anew with the key.
void Lay(BoardHarness& board, const std::string& key) {
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col) board.PutPiece(row, col, key);
    board.game().RunFrames(1);  // the replaced pieces' objects go
}

void BM_GroupBlockHitOnA144BlockGroup(benchmark::State& state) {
    BoardHarness board(BoardHarness::KeysLevel(Field("NBZ")));
    if (!board.LoadErrorText().empty() || !board.Settle()) return state.SkipWithError("the board did not start");
    int hit = kSize * kSize;  // blocks hit on the board as laid
    for (auto _ : state) {
        if (hit >= kSize * kSize - 1) {  // one unhit block left: the next hit would clear the group
            state.PauseTiming();
            Lay(board, "NBZ");
            hit = 0;
            state.ResumeTiming();
        }
        board.HitAt(hit / kSize, hit % kSize, game::SkilltarvinType::H_SKILL, "");
        ++hit;
        state.PauseTiming();
        board.game().RunFrames(12);  // a fifth of a second: the shakes of the hit before have ended
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GroupBlockHitOnA144BlockGroup)->Unit(benchmark::kMicrosecond);

void BM_ChainWaveBusiestFrameOverA144BlockField(benchmark::State& state) {
    BoardHarness board(BoardHarness::KeysLevel(Field("NNT")));
    if (!board.LoadErrorText().empty() || !board.Settle()) return state.SkipWithError("the board did not start");
    int most = 0;  // blocks that went in a busiest frame
    double quiet = 0, whole = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Lay(board, "NNT");
        // A frame of the field standing still: what every frame of this board costs.
        double still = 1;
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            board.game().RunFrames(1);
            still = std::min(still, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        quiet += still;
        state.ResumeTiming();
        board.HitAt(kSize / 2, kSize / 2, game::SkilltarvinType::WJJ_SKILL, "HV1-10");
        double busiest = 0;
        int left = Left(board, "NNT");
        // The wave's frames, until the last block has gone (the refill after it is the drop's).
        for (int frame = 0; frame < 60 * 30 && left > 0; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            board.game().RunFrames(1);
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const int now = Left(board, "NNT");
            if (took > busiest) busiest = took, most = std::max(most, left - now);
            left = now;
        }
        // The wave's own work in its busiest frame.
        state.SetIterationTime(std::max(0.0, busiest - still));
        whole += busiest;
        state.PauseTiming();
        board.RunUntilStill(30);
        state.ResumeTiming();
    }
    state.counters["blocks gone in it"] = most;
    state.counters["still frame us"] = benchmark::Counter(quiet * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["busiest frame us"] = benchmark::Counter(whole * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChainWaveBusiestFrameOverA144BlockField)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
