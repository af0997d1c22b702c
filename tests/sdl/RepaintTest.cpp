// Painting only what changed must look exactly like painting the whole frame: level 1 played in the
// offscreen window (the pause menu opened and closed on the way, the win panel at the end), every
// frame the window paints compared byte for byte with the same draw list painted whole by a second
// painter, at a phone's two sizes.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "WindowPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlApp.h"
#include "shell/GameBoot.h"
#include "support/TestEnvironment.h"

namespace {

void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
}

struct Run {
    int frames = 0, compared = 0, differing = 0, firstDiffering = -1;
    std::string firstDifference;
    int wholeFrames = 0, emptyFrames = 0, restoredRects = 0;
    int64_t changedPixels = 0;
    bool paused = false, won = false;
};

Run PlayAndCompare(int w, int h) {
    const std::string dir = sdltest::ScratchFolder("repaint-" + std::to_string(w));
    testsupport::ResetEngineServices();
    engine::Engine::Reset();
    engine::sdl::AppOptions options;
    options.width = w, options.height = h;
    options.offscreen = true;
    options.audio = false;
    options.frames = 60 * 150;
    options.userFolder = dir + "user";
    engine::sdl::SdlApp app(options);
    if (!app.Open()) {
        ADD_FAILURE() << app.error();
        return {};
    }
    // The window paints by rectangles; the reference paints the same list whole, on a surface of its own.
    EXPECT_FALSE(app.painter().fullRepaint());
    sdltest::OffscreenCanvas whole(w, h);
    whole.painter().SetFullRepaint(true);
    engine::DrawList list;
    app.SetListBuilder([&list](engine::DrawList& l) {
        engine::Renderer::BuildDrawList(l);
        list = l;
    });
    Run run;
    std::vector<Uint32> shown(size_t(w) * size_t(h));
    engine::Engine::SetPhaseHook(engine::FramePhase::Draw, "repaint-compare", [&] {
        ++run.frames;
        const auto& stats = app.painter().stats();
        run.wholeFrames += stats.whole;
        run.emptyFrames += stats.rects == 0;
        run.restoredRects += stats.restored;
        if (!stats.whole) run.changedPixels += stats.pixels;
        whole.Paint(list);
        if (SDL_RenderReadPixels(app.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), w * 4) != 0) return;
        ++run.compared;
        SDL_Surface* ref = whole.surface();
        SDL_Rect box{w, h, 0, 0};
        int64_t pixels = 0;
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ref->pixels) + y * ref->pitch);
            if (std::memcmp(&shown[size_t(y) * w], row, size_t(w) * 4) == 0) continue;
            for (int x = 0; x < w; ++x)
                if (shown[size_t(y) * w + x] != row[x]) {
                    ++pixels;
                    box = {std::min(box.x, x), std::min(box.y, y), std::max(box.w, x + 1), std::max(box.h, y + 1)};
                }
        }
        if (pixels > 0) {
            if (run.firstDiffering < 0) {
                run.firstDiffering = run.frames;
                run.firstDifference = std::to_string(pixels) + " pixels in " + std::to_string(box.x) + "," + std::to_string(box.y) +
                                      " - " + std::to_string(box.w) + "," + std::to_string(box.h);
                if (const char* keep = std::getenv("REPAINT_TEST_FRAMES")) {
                    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(shown.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
                    IMG_SavePNG(s, (std::string(keep) + "-rects.png").c_str());
                    SDL_FreeSurface(s);
                    IMG_SavePNG(ref, (std::string(keep) + "-whole.png").c_str());
                }
            }
            ++run.differing;
        }
        // The window closes the font library as it closes, after this frame: the reference's fonts go first.
        if (engine::Engine::QuitRequested() || run.frames == options.frames) {
            whole.painter().text().Clear();
            whole.painter().text().fonts().Clear();
        }
    });
    game::GameBoot::RegisterAll();
    engine::Random::InitState(7);
    engine::SceneManager::LoadSceneNow("velmoraditu");
    sdltest::LevelOneInWindow play;
    // After the second swap, on a still board, the back key opens the pause menu and closes it again.
    int pausedAt = -1;
    play.onFrame = [&](int frame) {
        if (pausedAt < 0 && play.player.swaps == 2 && sdltest::WindowPlayer::Waiting()) {
            pausedAt = frame;
            PushKey(SDLK_ESCAPE);
            run.paused = true;
        }
        if (pausedAt > 0 && frame == pausedAt + 60) PushKey(SDLK_ESCAPE);
    };
    EXPECT_EQ(app.Run(), 0);
    engine::Engine::RemovePhaseHook(engine::FramePhase::Draw, "repaint-compare");
    run.won = play.shownAt > 0;
    testsupport::ResetEngineServices();
    engine::Engine::Reset();
    return run;
}

void Check(const Run& run) {
    EXPECT_TRUE(run.won) << "level 1 was not won";
    EXPECT_TRUE(run.paused) << "the pause menu was not opened";
    EXPECT_GT(run.frames, 600);
    EXPECT_EQ(run.compared, run.frames);
    EXPECT_EQ(run.differing, 0) << "first at frame " << run.firstDiffering << ": " << run.firstDifference;
    // The comparison is of frames that were painted by rectangles: few were painted whole, some had
    // nothing to paint, and many rectangles started from a cached layer.
    EXPECT_LT(run.wholeFrames, 10);
    EXPECT_GT(run.emptyFrames, 0);
    EXPECT_GT(run.restoredRects, 100);
}

} // namespace

TEST(SdlRepaint, EveryFramePaintedByRectanglesEqualsTheWholeFrameAtPhoneSize) { Check(PlayAndCompare(540, 960)); }

TEST(SdlRepaint, EveryFramePaintedByRectanglesEqualsTheWholeFrameAtATallPhonesSize) { Check(PlayAndCompare(1080, 1920)); }
