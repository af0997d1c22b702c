// Whole plays of a 30-move 9 x 9 level, as the harness player plays them: every routine, tween and
// effect live at the fixed 60 Hz step, from the level's start (its first 0.4 s included) to the win
// or loss panel. Goal: 10 plays or more per CPU-second.
#include <benchmark/benchmark.h>

#include "play/board/DatavelmoraManager.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/SceneManager.h"
#include "shell/MyUiManager.h"
#include "shell/SceneType.h"
#include "support/BoardHarness.h"

namespace {

using testsupport::BoardHarness;

void BM_PlayAThirtyMoveNineByNineLevelToItsPanel(benchmark::State& state) {
    // Two targets the player reaches on some plays and misses on others: both panels come up.
    BoardHarness board(BoardHarness::Setup{
        .level = BoardHarness::LevelJson({.floor = BoardHarness::Uniform(9, 9), .type = 9, .moves = 30,
                                          .targets = R"([{"A": 45}, {"B": 45}])"}),
        .seed = 1});
    if (!board.LoadErrorText().empty()) return state.SkipWithError("the level did not start");
    const std::string scene = game::SceneName(game::SceneType::velmoragamein);
    int64_t frames = 0, wins = 0, moves = 0;
    for (auto _ : state) {
        const int64_t start = engine::Clock::FrameCount();
        if (!board.PlayToEnd()) return state.SkipWithError("a play ended on no panel");
        frames += engine::Clock::FrameCount() - start;
        moves += game::DatavelmoraManager::alreadyMoveStep;
        // Out of the level (not timed): a loss is retried (a life topped up for it); after a win level
        // 1 is loaded again, as from the map.
        state.PauseTiming();
        const bool won = board.IsWon();
        wins += won;
        const engine::Ref<game::GameManager> played = game::GameManager::instance;
        board.RunFor(0.5f);
        if (won) {
            game::MyUiManager::CloseUI("WinPanel");
            game::UserData::DB_SelectLevel(1);
            engine::SceneManager::LoadSceneNow(scene);
        } else {
            game::UserData::AddLoveFull();
            if (!board.ClickUi("Retry")) return state.SkipWithError("the loss panel has no retry");
        }
        // The level's new controller, past its first frame.
        const auto restarted = [&] {
            const game::GameManager* m = game::GameManager::instance.TryGet();
            return !played.TryGet() && m && m->startRoutine && engine::SceneManager::ActiveSceneName() == scene &&
                   !engine::SceneManager::LoadRequested();
        };
        if (!board.game().RunUntil(restarted, 10) || !board.WaitUntilPlayable() || board.OpenPanel() != "")
            return state.SkipWithError("the level did not start again");
        state.ResumeTiming();
    }
    const double plays = double(state.iterations());
    state.counters["plays/CPU-s"] = benchmark::Counter(plays, benchmark::Counter::kIsRate);
    state.counters["frames/play"] = double(frames) / plays;
    state.counters["won"] = double(wins) / plays;
    state.counters["moves/play"] = double(moves) / plays;
    state.counters["frames/CPU-s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayAThirtyMoveNineByNineLevelToItsPanel)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace
