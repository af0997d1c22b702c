// The magic ball's blast on a full 12 x 12 board (the candies of one colour, about 29 targets, go in
// one frame: under 1 ms), and the per-move turns of the traps and of the parcels over 144 obstacle
// cells (under 20 µs each).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "data/Ulti.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_MQ.h"
#include "support/BoardHarness.h"

namespace {

constexpr int kSize = 12;
constexpr int kBall = 6;  // the ball's row and column

// Asks `key` for each cell in board coordinates and writes the highest row first, so the first
// line of text is row 11 and the last is row 0. Cells are parted by spaces, and column 11 ends the
// line.
std::string Picture(const std::function<std::string(int, int)>& key) {
    std::string picture;
    for (int row = kSize - 1; row >= 0; --row)
        for (int col = 0; col < kSize; ++col) picture += key(row, col) + (col + 1 < kSize ? " " : "\n");
    return picture;
}

std::string Candy(int row, int col) { return std::string(1, bench::NoMatchColour(row, col)); }

void BM_MagicBallBlastOnAFullBoard(benchmark::State& state) {
    testsupport::BoardHarness board(testsupport::BoardHarness::KeysLevel(
        Picture([](int row, int col) { return row == kBall && col == kBall ? std::string("MQ") : Candy(row, col); })));
    if (!board.LoadErrorText().empty() || !board.Settle()) return state.SkipWithError("the board did not start");
    game::SkillManager& skills = board.skills();
    // Fetched once and used in every round, which works only while the refill below leaves the
    // ball's cell alone.
    game::Obj_MQ* ball = board.PieceAt(kBall, kBall)->obj_MQ.TryGet();
    if (!ball) return state.SkipWithError("no ball");
    int64_t targets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The last round's blast took pieces away, so the other 143 cells are dealt again to give
        // each round the same colours.
        for (int row = 0; row < kSize; ++row)
            for (int col = 0; col < kSize; ++col)
                if (row != kBall || col != kBall) board.PutPiece(row, col, Candy(row, col));
        board.game().RunFrames(1);
        const game::ObjList chosen = game::Ulti::GetObj_C_Skill(-1);
        // Marked while the clock is stopped, so the timed part holds just the spread and the hits.
        for (const engine::Ref<game::Obj>& piece : chosen) piece->data.objState(game::ObjState::WaitRemove);
        state.ResumeTiming();
        // The blast's frame: one removal id and the spread, then every target's hit.
        ball->SetDownAffect(chosen);
        // The list holds references, and a target whose object is already gone gives null here and
        // is skipped.
        for (const engine::Ref<game::Obj>& piece : chosen)
            if (game::Obj* p = piece.TryGet()) skills.RemoveObj(p, nullptr, game::SkilltarvinType::None, "0");
        targets += int64_t(chosen.size());
        state.PauseTiming();
        board.RunUntilStill(10);
        state.ResumeTiming();
    }
    // The total is divided by the rounds: 290 targets over 10 rounds show as 29.
    state.counters["targets"] = benchmark::Counter(double(targets), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MagicBallBlastOnAFullBoard)->Unit(benchmark::kMicrosecond);

template <bool kTraps>
void BM_MoveTurnOver144Obstacles(benchmark::State& state) {
    // Traps alternate like a chessboard: cell (0, 0) has an even sum and gets NHDJ2, cell (0, 1)
    // gets NHDJ1. Parcels are all alike.
    testsupport::BoardHarness board(testsupport::BoardHarness::KeysLevel(
        Picture([](int row, int col) { return kTraps ? std::string((row + col) % 2 ? "NHDJ1" : "NHDJ2") : std::string("NDL2"); }),
        testsupport::Level(9, 20, kTraps ? R"([{"NHDJ1": 999}])" : R"([{"NDL1": 999}])")));
    if (!board.LoadErrorText().empty() || !board.Settle()) return state.SkipWithError("the board did not start");
    game::SkillManager& skills = board.skills();
    // Nothing is laid anew between rounds, so each turn starts from the board the last one left.
    for (auto _ : state) {
        if (kTraps) skills.ChangeHDJ();
        else skills.ChangeDL();
    }
}
BENCHMARK(BM_MoveTurnOver144Obstacles<true>)->Name("BM_TrapTurnOver144Traps")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveTurnOver144Obstacles<false>)->Name("BM_ParcelTurnOver144Parcels")->Unit(benchmark::kMicrosecond);

} // namespace
