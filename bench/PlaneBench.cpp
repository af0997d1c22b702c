// A plane's target choice on a full 12 x 12 board with goals, grass covers and tiles: one choice
// (under 50 us), and twenty planes choosing one after another in one frame, each reserving its cell
// (under 1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "data/Ulti.h"
#include "play/match/SkillManager.h"
#include "support/BoardHarness.h"

namespace {

constexpr int kSize = 12;

std::string Picture(char (*cell)(int row, int col)) {
    std::string out;
    for (int row = kSize - 1; row >= 0; --row)
        for (int col = 0; col < kSize; ++col) out += std::string(1, cell(row, col)) + (col + 1 < kSize ? " " : "\n");
    return out;
}

// Grass over every fifth cell, a tile under every seventh; goals A and C.
std::string Level() {
    testsupport::BoardHarness::Sketch base{.floor = "", .type = 9, .targets = R"([{"A": 40}, {"C": 40}])"};
    std::string cover, tiles;
    for (int row = kSize - 1; row >= 0; --row)
        for (int col = 0; col < kSize; ++col) {
            const int i = row * kSize + col;
            const char* sep = col + 1 < kSize ? " " : "\n";
            cover += std::string(i % 5 == 0 ? "NHTOP" : "N") + sep;
            tiles += std::string(i % 7 == 0 ? "NDD1" : "N") + sep;
        }
    base.cover = cover;
    base.underTile = tiles;
    return testsupport::BoardHarness::KeysLevel(Picture(bench::NoMatchColour), base);
}

void ClearReservations(game::SkillManager& skills) {
    for (int r = 0; r < skills.xArray.rows(); ++r)
        for (int c = 0; c < skills.xArray.cols(); ++c) skills.xArray.at(r, c) = false;
}

void Choose(benchmark::State& state, int planes) {
    testsupport::BoardHarness board(Level());
    if (!board.LoadErrorText().empty() || !board.Settle()) return state.SkipWithError("the board did not start");
    game::SkillManager& skills = board.skills();
    int64_t found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearReservations(skills);
        state.ResumeTiming();
        for (int i = 0; i < planes; ++i) found += game::Ulti::GetObjGround_X_Skill().x >= 0;
    }
    state.counters["targets"] = benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
}

void BM_PlaneTargetChoiceOnAFull12x12Board(benchmark::State& state) { Choose(state, 1); }
void BM_TwentyPlanesChooseInOneFrame(benchmark::State& state) { Choose(state, 20); }
BENCHMARK(BM_PlaneTargetChoiceOnAFull12x12Board)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwentyPlanesChooseInOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
