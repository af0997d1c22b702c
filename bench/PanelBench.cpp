// The level panels opened over a settled board, headless: a first opening, which copies the panel's
// template, and a reopening of the panel the root keeps hidden. Goals: under 3 ms and under 0.3 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "data/PropsSkillType.h"
#include "data/RewardType.h"
#include "shell/MyUiManager.h"
#include "support/BoardHarness.h"

namespace {

using game::MyUiManager;
using testsupport::BoardHarness;

const std::vector<std::pair<std::string, game::UIArgs>>& Panels() {
    static const std::vector<std::pair<std::string, game::UIArgs>> panels = {
        {"PlayPanel", {}},      {"LosePanel", {}},   {"WinPanel", {}},         {"LoseBuyStepPanel", {}},
        {"BuySkillPanel", {game::RewardType::Reward01}},                       {"Skill4Panel", {}},
        {"ExitPanel", {}},      {"VictoryGiftPanel", {}},                      {"braskWarnUI", {std::string("ADS is loading...")}},
        {"UnlockPanel", {game::PropsSkillType::PropsSkill_0}},                 {"BuyGoldPanel", {}},
    };
    return panels;
}

std::string Level() { return BoardHarness::LevelJson({.floor = BoardHarness::Uniform(9, 9), .moves = 30}); }

// Hides every panel (the toast removes itself) and lets the frame end.
void CloseAll(BoardHarness& board, bool destroy) {
    for (const auto& [name, args] : Panels()) {
        if (name == "braskWarnUI") {
            auto list = MyUiManager::_3()[name];
            for (auto& toast : list)
                if (toast) MyUiManager::DesUI(toast.Get());
            continue;
        }
        if (game::MyUIBase* panel = MyUiManager::GetUI(name)) destroy ? MyUiManager::DesUI(panel) : MyUiManager::CloseUI(panel);
    }
    board.game().RunFrames(1);
}

void BM_PanelFirstOpening(benchmark::State& state) {
    BoardHarness board(Level());
    board.Settle();
    const auto& [name, args] = Panels()[size_t(state.range(0))];
    state.SetLabel(name);
    for (auto _ : state) {
        state.PauseTiming();
        CloseAll(board, true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(MyUiManager::OpenUI(name, args));
    }
    CloseAll(board, true);
}

void BM_PanelReopening(benchmark::State& state) {
    BoardHarness board(Level());
    board.Settle();
    const auto& [name, args] = Panels()[size_t(state.range(0))];
    state.SetLabel(name);
    MyUiManager::OpenUI(name, args);
    for (auto _ : state) {
        state.PauseTiming();
        CloseAll(board, name == "braskWarnUI");  // a toast is never reused once shown
        state.ResumeTiming();
        benchmark::DoNotOptimize(MyUiManager::OpenUI(name, args));
    }
    CloseAll(board, true);
}

BENCHMARK(BM_PanelFirstOpening)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelReopening)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);

} // namespace
