// Cost of destruction: unloading a scene of many roots, and many delayed destroys falling due at once.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessRunner.h"

namespace {
struct Tile : engine::Component {
    int hits = 0;
    void Update() override { hits++; }
};

// A scene of root objects, bare or with one every-frame component each.
void Populate(int roots, bool withComponent) {
    for (int i = 0; i < roots; ++i) {
        auto* g = engine::GameObject::Create("cell");
        if (withComponent) g->AddComponent<Tile>();
    }
}

void BM_UnloadScene(benchmark::State& state) {
    engine::Engine::Reset();
    const int roots = int(state.range(0));
    const bool withComponent = state.range(1) != 0;
    engine::headless::HeadlessRunner runner;
    for (auto _ : state) {
        state.PauseTiming();
        Populate(roots, withComponent);
        runner.RunFrame();  // a scene that has been playing
        state.ResumeTiming();
        engine::World::DestroySceneObjects();
    }
    state.SetLabel(std::to_string(roots) + (withComponent ? " objects with a component" : " bare objects"));
    engine::Engine::Reset();
}
BENCHMARK(BM_UnloadScene)->ArgsProduct({{10000, 40000}, {0, 1}})->Unit(benchmark::kMillisecond);

// Every root was given the same delay of ten frames; the measured frame is the tenth, in which all of
// them fall due.
void BM_DelayedDestroysFallDue(benchmark::State& state) {
    engine::Engine::Reset();
    const int roots = int(state.range(0));
    const bool withComponent = state.range(1) != 0;
    engine::headless::HeadlessRunner runner;
    for (auto _ : state) {
        state.PauseTiming();
        Populate(roots, withComponent);
        for (auto* r : std::vector<engine::GameObject*>(engine::World::Roots()))
            engine::GameObject::Destroy(r, 9.5f * runner.step());
        runner.RunFrames(9);
        if (engine::World::Roots().size() != size_t(roots)) state.SkipWithError("destroyed too early");
        state.ResumeTiming();
        runner.RunFrame();
        if (!engine::World::Roots().empty()) state.SkipWithError("not all destroyed");
    }
    state.SetLabel(std::to_string(roots) + (withComponent ? " objects with a component" : " bare objects"));
    engine::Engine::Reset();
}
BENCHMARK(BM_DelayedDestroysFallDue)->ArgsProduct({{10000, 40000}, {0, 1}})->Unit(benchmark::kMillisecond);
} // namespace
