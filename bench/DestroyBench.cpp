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

// Roots with one component and one child each, like a board's cells.
void Populate(int roots) {
    for (int i = 0; i < roots; ++i) {
        auto* g = engine::GameObject::Create("cell");
        g->AddComponent<Tile>();
        engine::GameObject::Create("piece", g);
    }
}

void BM_UnloadScene(benchmark::State& state) {
    engine::Engine::Reset();
    const int roots = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Populate(roots);
        state.ResumeTiming();
        engine::World::DestroySceneObjects();
    }
    state.SetLabel(std::to_string(roots) + " roots, " + std::to_string(2 * roots) + " objects");
    state.SetComplexityN(roots);
    engine::Engine::Reset();
}
BENCHMARK(BM_UnloadScene)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Every root was given the same delay of ten frames; the measured frame is the tenth, in which all of
// them fall due.
void BM_DelayedDestroysFallDue(benchmark::State& state) {
    engine::Engine::Reset();
    const int roots = int(state.range(0));
    engine::headless::HeadlessRunner runner;
    for (auto _ : state) {
        state.PauseTiming();
        Populate(roots);
        for (auto* r : std::vector<engine::GameObject*>(engine::World::Roots()))
            engine::GameObject::Destroy(r, 9.5f * runner.step());
        runner.RunFrames(9);
        if (engine::World::Roots().size() != size_t(roots)) state.SkipWithError("destroyed too early");
        state.ResumeTiming();
        runner.RunFrame();
        if (!engine::World::Roots().empty()) state.SkipWithError("not all destroyed");
    }
    state.SetLabel(std::to_string(roots) + " delayed destroys");
    state.SetComplexityN(roots);
    engine::Engine::Reset();
}
BENCHMARK(BM_DelayedDestroysFallDue)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
} // namespace
