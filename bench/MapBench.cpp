// The map, headless: entering the map scene (its build and first frame) with level 500 to play, and the
// worst frame while the level map scrolls over 200 of its panels and the page map over 100 of its
// pages. Goals: under 15 ms to enter; under 2 ms for the worst scrolling frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "meta/LevelMapManager.h"
#include "meta/MapController.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/ScrollRect.h"
#include "support/MapHarness.h"

namespace {

using testsupport::MapHarness;

void BM_MapEntering(benchmark::State& state) {
    MapHarness map({.passLevel = 500});
    for (auto _ : state) {
        engine::SceneManager::LoadSceneNow("velmoraditu");
        map.game().RunFrames(1);
    }
}

// Steps the scroll view from one end to the other in `frames` frames, one step a frame, and reports the
// slowest frame and the 99th percentile (on a busy machine the slowest is often a frame the scheduler
// held up).
template <class Scroll>
void ScrollOver(benchmark::State& state, MapHarness& map, engine::ScrollRect& scroll, float from, float to, int frames,
                Scroll set) {
    std::vector<double> times;
    for (auto _ : state) {
        for (int i = 0; i <= frames; ++i) {
            set(scroll, from + (to - from) * float(i) / float(frames));
            const auto start = std::chrono::steady_clock::now();
            map.game().RunFrames(1);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["worst_frame_ms"] = times.back();
    state.counters["p99_frame_ms"] = times[times.size() * 99 / 100];
}

void BM_LevelMapScrolling(benchmark::State& state) {
    // 200 panels of 20 levels below the current level.
    MapHarness map({.passLevel = 4010});
    map.RunFor(0.5f);
    engine::ScrollRect& scroll = *game::LevelMapManager::instance->scrollRect;
    ScrollOver(state, map, scroll, scroll.verticalNormalizedPosition(), 0, 2000,
               [](engine::ScrollRect& s, float p) { s.SetVerticalNormalizedPosition(p); });
}

void BM_PageMapScrolling(benchmark::State& state) {
    // 100 pages of 13 levels below the current level.
    MapHarness map({.passLevel = 1301, .mapB = true});
    map.RunFor(1);
    game::MapController& pages = *game::MapController::controller;
    engine::ScrollRect& scroll = *pages.scroll->scrollRect;
    const float pageShare = 1.0f / float(pages.mapCount - 1);
    const float top = scroll.verticalNormalizedPosition();
    ScrollOver(state, map, scroll, top, std::max(0.0f, top - 100 * pageShare), 2000,
               [](engine::ScrollRect& s, float p) { s.SetVerticalNormalizedPosition(p); });
}

BENCHMARK(BM_MapEntering)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelMapScrolling)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PageMapScrolling)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
