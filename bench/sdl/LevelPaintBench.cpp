// The paint cost of level 1 played in the offscreen window through its own input, from the map to the
// win panel, at a phone's sizes: the median and 95th percentile of the draw phase (the draw list built
// and painted by the software renderer) over the frames of the idle board, of the cascades (from a
// swap until the board rests again) and of the win panel over the dimmed board, and the process's
// peak memory. Run one size per process for the memory: a second play in one process differs. Goals at 1080 x 1920: idle and cascade under 8.3 ms (p95 under 12 ms), the win panel
// under 8.3 ms; at 540 x 960 under 3 ms.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "WindowPlayer.h"
#include "platform/core/Engine.h"
#include "platform/sdl/SdlApp.h"

namespace {

using Stage = sdltest::LevelOneInWindow::Stage;

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size())));
    return v[i];
}

void BM_PaintLevelOne(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    char tmpl[] = "/tmp/candy-paint-XXXXXX";
    const std::string user = mkdtemp(tmpl) ? tmpl : "/tmp";
    std::map<Stage, std::vector<double>> times;
    int swaps = 0;
    size_t textureBytes = 0, layerBytes = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(user + "/user");
        engine::Engine::Reset();
        engine::sdl::SdlApp app(sdltest::LevelWindowOptions(w, h, user + "/user"));
        // Around the window's own draw phase: this hook is set before the window sets its own.
        Uint64 start = 0;
        engine::Engine::SetPhaseHook(engine::FramePhase::Draw, "paint-bench-start", [&] { start = SDL_GetPerformanceCounter(); });
        if (!app.Open()) return state.SkipWithError(app.error().c_str());
        sdltest::LevelOneInWindow play(app.playArea());
        engine::Engine::SetPhaseHook(engine::FramePhase::Draw, "paint-bench-end", [&] {
            SDL_RenderFlush(app.renderer());
            const double ms = double(SDL_GetPerformanceCounter() - start) * 1000.0 / double(SDL_GetPerformanceFrequency());
            times[play.stage()].push_back(ms);
            textureBytes = std::max(textureBytes, app.painter().textures().Bytes());
            layerBytes = std::max(layerBytes, app.painter().CachedLayerBytes());
        });
        sdltest::OpenTheMap();
        app.Run();
        engine::Engine::RemovePhaseHook(engine::FramePhase::Draw, "paint-bench-start");
        engine::Engine::RemovePhaseHook(engine::FramePhase::Draw, "paint-bench-end");
        if (play.shownAt < 0) return state.SkipWithError("level 1 was not won");
        swaps += play.player.swaps;
    }
    const std::pair<Stage, const char*> stages[] = {{Stage::Idle, "idle"}, {Stage::Cascade, "cascade"}, {Stage::WinPanel, "win"}};
    for (const auto& [stage, name] : stages) {
        state.counters[std::string(name) + "_med_ms"] = Percentile(times[stage], 0.5);
        state.counters[std::string(name) + "_p95_ms"] = Percentile(times[stage], 0.95);
        state.counters[std::string(name) + "_frames"] = double(times[stage].size());
    }
    state.counters["swaps"] = double(swaps) / double(state.iterations());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    // What the painter keeps at most: the sprites' textures and the cached layers.
    state.counters["textures_MB"] = double(textureBytes) / double(1 << 20);
    state.counters["layers_MB"] = double(layerBytes) / double(1 << 20);
    std::error_code ec;
    std::filesystem::remove_all(user, ec);
    engine::Engine::Reset();
}
BENCHMARK(BM_PaintLevelOne)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
