// The paint cost of the game's own frames at 540 x 960 with the software renderer: the start scene,
// and the loading screen fully covering the window half way through a scene change.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlPaths.h"
#include "shell/GameBoot.h"
#include "shell/SceneType.h"
#include "shell/Transition.h"

namespace {

// A software renderer on a 540 x 960 surface with the game's scenes registered.
struct GameOnSoftware {
    GameOnSoftware() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        painter.SetRenderer(renderer);
        std::string assets = engine::sdl::SdlPaths::FindAssetsRoot();
        painter.LoadFonts(assets);
        engine::Resources::SetAssetsRoot(assets);
        const char* data = std::getenv("GAME_DATA");
        engine::DataFolder::SetRoot(data && *data ? data : GAME_DATA_DIR);
        engine::Screen::SetSize(540, 960);
        game::GameBoot::RegisterAll();
        engine::SceneManager::LoadSceneNow(game::SceneName(game::SceneType::velmoralogin));
    }
    ~GameOnSoftware() {
        engine::Engine::Reset();
        painter.text().Clear();
        painter.SetRenderer(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Engine::Step(1.0f / 60);
        list.commands.clear();
        list.widthPixels = 540;
        list.heightPixels = 960;
        engine::Renderer::BuildDrawList(list);
        painter.Paint(list);  // the first paint loads the pictures and renders the texts
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    engine::sdl::Painter painter;
    engine::DrawList list;
};

void PaintLoop(benchmark::State& state, GameOnSoftware& game) {
    for (auto _ : state) {
        game.painter.Paint(game.list);
        SDL_RenderFlush(game.renderer);
    }
    state.counters["commands"] = double(game.list.commands.size());
}

void BM_PaintStartScene540x960(benchmark::State& state) {
    GameOnSoftware game;
    game.Run(0.1f);
    PaintLoop(state, game);
}
BENCHMARK(BM_PaintStartScene540x960)->Unit(benchmark::kMillisecond);

void BM_PaintLoadingScreen540x960(benchmark::State& state) {
    GameOnSoftware game;
    game.Run(0.1f);
    game::Transition::LoadLevel(game::SceneType::velmoraditu, 1, nullptr, false);
    game.Run(0.8f);  // the screen is fully covered from 0.5 s to 1.3 s
    PaintLoop(state, game);
}
BENCHMARK(BM_PaintLoadingScreen540x960)->Unit(benchmark::kMillisecond);

} // namespace
