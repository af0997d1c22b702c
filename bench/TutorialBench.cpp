// A tutorial's start on a settled board, headless: its file read from the data folder and parsed, and
// its first step shown (cells lit, mask laid round the board, hand placed), in the frame the tutorial
// wakes. The same frame without a tutorial to start is the baseline. Goal: the difference under 1 ms
// for a tutorial of 10 steps.
#include <benchmark/benchmark.h>

#include <string>

#include "board_ui/GameUI.h"
#include "board_ui/GuideUI.h"
#include "platform/core/GameObject.h"
#include "platform/io/Json.h"
#include "support/BoardHarness.h"

namespace {

using game::GuideUI;
using testsupport::BoardHarness;

std::string TenSteps() {
    engine::Json t = {{"stepCount", 10}, {"steps", engine::Json::object()}};
    engine::Json cells = engine::Json::array();
    for (int r = 0; r < 9; ++r) cells.push_back(std::vector<std::string>(9, r == 4 ? "1" : "0"));
    cells[4][4] = "2";
    cells[4][5] = "2";
    for (int i = 1; i <= 10; ++i)
        t["steps"]["Step" + std::to_string(i)] = {{"type", i == 1 ? "1" : "0"}, {"note", ""}, {"text", "OK"},
                                                  {"panelX", 0}, {"panelY", -320}, {"cells", cells}};
    return t.dump();
}

struct Board {
    BoardHarness board{BoardHarness::Setup{
        .level = BoardHarness::LevelJson({.floor = BoardHarness::Uniform(9, 9), .moves = 30}), .tutorial = TenSteps()}};
    Board() { board.Settle(); }
};

void BM_TutorialStart(benchmark::State& state) {
    Board b;
    for (auto _ : state) {
        state.PauseTiming();
        if (GuideUI* old = GuideUI::instance.TryGet()) engine::GameObject::Destroy(&old->gameObject());
        b.board.game().RunFrames(1);
        GuideUI* guide = GuideUI::Build(b.board.ui());
        state.ResumeTiming();
        guide->gameObject().SetActive(true);
        b.board.game().RunFrames(1);
        benchmark::DoNotOptimize(GuideUI::isGuideIng);
    }
}

void BM_TutorialBaselineFrame(benchmark::State& state) {
    Board b;
    for (auto _ : state) b.board.game().RunFrames(1);
}

BENCHMARK(BM_TutorialStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TutorialBaselineFrame)->Unit(benchmark::kMicrosecond);

} // namespace
