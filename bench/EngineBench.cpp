// Frame cost of the engine core: many live objects with an every-frame hook and many waiting routines.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/headless/HeadlessRunner.h"

namespace {
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

engine::Routine Sleeper() {
    // The loop puts a routine that wakes straight back to sleep, so none of them ends during the
    // run.
    for (;;) co_await engine::WaitSeconds(1000.0f);
}

void BM_FrameWithObjectsAndRoutines(benchmark::State& state) {
    engine::Engine::Reset();
    const int objects = int(state.range(0));
    const int routines = int(state.range(1));
    std::vector<Spinner*> spinners;
    for (int i = 0; i < objects; ++i)
        spinners.push_back(engine::GameObject::Create("o")->AddComponent<Spinner>());
    // Routines are dealt round the objects in turn: with 10000 objects and 1000 routines, the
    // first 1000 objects get one each. At least one object is needed for the modulo.
    for (int i = 0; i < routines; ++i) spinners[size_t(i % objects)]->StartRoutine(Sleeper());
    engine::headless::HeadlessRunner runner;
    // Two untimed frames keep the objects' first-frame work out of the measurement.
    runner.RunFrames(2);
    for (auto _ : state) runner.RunFrame();
    state.SetLabel(std::to_string(objects) + " objects, " + std::to_string(routines) + " routines");
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWithObjectsAndRoutines)->Args({10000, 1000})->Unit(benchmark::kMicrosecond);
} // namespace
