// One frame of a busy board: 200 tokens in the air on their curved paths and 100 live effects
// playing their skeleton looks (wrapped-and-striped blasts, 3 s each), topped up between frames:
// under 0.5 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "play/LevelSession.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/FxGeneration.h"
#include "support/BoardHarness.h"

namespace {

constexpr int kTokens = 200;
constexpr int kEffects = 100;

void BM_FrameWith200TokensAnd100Effects(benchmark::State& state) {
    std::string picture;
    for (int row = 8; row >= 0; --row)
        for (int col = 0; col < 9; ++col) picture += std::string(1, bench::NoMatchColour(row, col)) + (col < 8 ? " " : "\n");
    testsupport::BoardHarness board(testsupport::BoardHarness::KeysLevel(testsupport::BoardHarness::Roofed(picture)));
    if (!board.LoadErrorText().empty() || !board.Settle()) return state.SkipWithError("the board did not start");
    game::FlyGenervelmoraation* fly = game::FlyGenervelmoraation::instance.TryGet();
    game::FxGeneration* fx = game::FxGeneration::instance.TryGet();
    if (!fly || !fx) return state.SkipWithError("no flights or effects on the board");
    // The bonus of a won level flies a coin for each call: the tokens take the coin's curved path.
    game::LevelSession::Current().bwinsendskill = true;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        while (board.Tokens() < kTokens) 
            fly->NewFlyObj(game::levelmanagersCandy::levelsType, {float(n % 9) * 0.7f - 3, float(n % 7) * 0.7f - 3}, nullptr, "",
                           nullptr, nullptr, 0),
                ++n;
        while (int(board.Effects().size()) < kEffects) 
            fx->Fx_TH_Skill({float(n % 9) * 0.7f - 3, float(n % 9) * 0.5f - 2}, 1 + n % 4), ++n;
        state.ResumeTiming();
        board.game().RunFrames(1);
    }
    state.counters["tokens"] = board.Tokens();
    state.counters["effects"] = double(board.Effects().size());
}
BENCHMARK(BM_FrameWith200TokensAnd100Effects)->Unit(benchmark::kMicrosecond);

} // namespace
