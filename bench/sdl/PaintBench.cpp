// The window backend's frame cost: the demo scene drawn by the software renderer at 540 x 960.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/io/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/sdl/DemoScene.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlPaths.h"

namespace {

// A software renderer on a 540 x 960 surface, the demo scene loaded and its first frame run.
struct DemoOnSoftware {
    DemoOnSoftware() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        painter.SetRenderer(renderer);
        std::string assets = engine::sdl::SdlPaths::FindAssetsRoot();
        painter.LoadFonts(assets);
        engine::Resources::SetAssetsRoot(assets);
        engine::Screen::SetSize(540, 960);
        engine::sdl::DemoScene::Register();
        engine::SceneManager::LoadSceneNow(engine::sdl::DemoScene::kName);
        engine::Engine::Step(1.0f / 60);
        engine::Renderer::BuildDrawList(list);
        painter.Paint(list);  // the first frame loads the pictures and renders the texts
    }
    ~DemoOnSoftware() {
        engine::Engine::Reset();
        painter.text().Clear();
        painter.SetRenderer(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    engine::sdl::Painter painter;
    engine::DrawList list;
};

// Painting one frame's draw list.
void BM_PaintDemoFrame540x960(benchmark::State& state) {
    DemoOnSoftware demo;
    for (auto _ : state) {
        demo.painter.Paint(demo.list);
        SDL_RenderFlush(demo.renderer);
    }
    state.counters["commands"] = double(demo.list.commands.size());
}
BENCHMARK(BM_PaintDemoFrame540x960)->Unit(benchmark::kMillisecond);

// A whole frame: the engine's step, the draw list built from the scene, and its painting.
void BM_DemoFrameWithStep540x960(benchmark::State& state) {
    DemoOnSoftware demo;
    for (auto _ : state) {
        engine::Engine::Step(1.0f / 60);
        engine::Renderer::BuildDrawList(demo.list);
        demo.painter.Paint(demo.list);
        SDL_RenderFlush(demo.renderer);
    }
}
BENCHMARK(BM_DemoFrameWithStep540x960)->Unit(benchmark::kMillisecond);

} // namespace
