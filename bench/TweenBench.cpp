// Frame cost of the tween library: 10,000 running tweens stepping one frame (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {
using namespace engine;

// Endless yoyo tweens never finish, so every iteration steps the same number of live tweens.
void BM_TweenStep(benchmark::State& state) {
    Engine::Reset();
    const int tweens = int(state.range(0));
    const int objects = tweens / 4;  // four tweens per object: move, scale, rotation, a value
    std::vector<float> values(size_t(objects), 0.0f);
    for (int i = 0; i < objects; ++i) {
        GameObject* o = GameObject::Create("o");
        Tweens::LocalMove(o, {float(i % 9), float(i % 7), 0}, 0.5f + 0.001f * float(i % 100))
            .SetLoops(-1, LoopType::Yoyo);
        Tweens::Scale(o, 1.5f, 0.7f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
        Tweens::LocalRotateZ(o, 90, 1.1f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Restart);
        float* v = &values[size_t(i)];
        Tweens::Float(o, 0.0f, 1.0f, 0.9f, [v](float x) { *v = x; }).SetLoops(-1, LoopType::Yoyo);
    }
    Tweens::Step(1.0f / 60, 1.0f / 60);
    for (auto _ : state) Tweens::Step(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(values.data());
    state.SetLabel(std::to_string(Tweens::Count()) + " tweens");
    Engine::Reset();
}
BENCHMARK(BM_TweenStep)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Paths and sequences: 10,000 tweens, half of them Catmull-Rom paths, half inside looping sequences.
void BM_TweenStepPathsAndSequences(benchmark::State& state) {
    Engine::Reset();
    const int tweens = int(state.range(0));
    for (int i = 0; i < tweens / 4; ++i) {
        GameObject* a = GameObject::Create("a");
        GameObject* b = GameObject::Create("b");
        Tweens::Path(a, {{1, 2, -1}, {3, 1, 0}, {float(i % 5), 4, 0}}, 1.3f, PathType::CatmullRom, PathMode::Full3D, 10)
            .SetEase(Ease::OutSine)
            .SetLoops(-1, LoopType::Yoyo);
        Tweens::LocalPath(b, {{0, -1, 0}, {0.76f, -2, 0}}, 0.8f, PathType::Linear, PathMode::TopDown2D, 10)
            .SetLoops(-1, LoopType::Restart);
        Tweens::Sequence(a)
            .Append(Tweens::ScaleX(a, 1.3f, 0.2f))
            .Join(Tweens::ScaleY(a, 0.7f, 0.2f))
            .AppendCallback([] {})
            .SetLoops(-1, LoopType::Yoyo);
    }
    Tweens::Step(1.0f / 60, 1.0f / 60);
    for (auto _ : state) Tweens::Step(1.0f / 60, 1.0f / 60);
    state.SetLabel(std::to_string(Tweens::Count()) + " top-level (" + std::to_string(tweens) + " tweens)");
    Engine::Reset();
}
BENCHMARK(BM_TweenStepPathsAndSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);
} // namespace
