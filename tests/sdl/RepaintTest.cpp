// Painting only what changed must look exactly like painting the whole frame: level 1 played in the
// offscreen window (the pause menu opened and closed on the way, the win panel at the end), every
// frame the window paints compared byte for byte with the same draw list painted whole by a second
// painter, at a phone's two sizes and in a landscape window.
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
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlApp.h"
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
    const engine::sdl::AppOptions options = sdltest::LevelWindowOptions(w, h, dir + "user");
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
        // Both in the window's play area (the bars around it are the window's own).
        const SDL_Rect area = app.playArea();
        SDL_RenderSetViewport(whole.renderer(), &area);
        whole.Paint(list);
        if (SDL_RenderReadPixels(app.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), w * 4) != 0) return;
        ++run.compared;
        SDL_Surface* ref = whole.surface();
        SDL_Rect box{w, h, 0, 0};
        int64_t pixels = 0;
        for (int y = area.y; y < area.y + area.h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ref->pixels) + y * ref->pitch);
            if (std::memcmp(&shown[size_t(y) * w + area.x], row + area.x, size_t(area.w) * 4) == 0) continue;
            for (int x = area.x; x < area.x + area.w; ++x)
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
    sdltest::OpenTheMap();
    sdltest::LevelOneInWindow play(app.playArea());
    // After the second swap, on a still board, the back key opens the pause menu and closes it again.
    int pausedAt = -1;
    play.onFrame = [&](int frame) {
        if (pausedAt < 0 && play.player.swaps == 2 && sdltest::WindowPlayer::Ready()) {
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

// The same within a play area placed inside a larger window (the renderer's viewport): frames of
// sprites moving, turning, growing, fading, appearing and going over a dimmed backdrop, compared with
// the whole frame painted in the same place, the bars around it included.
TEST(SdlRepaint, RectanglesInsideAnOffsetPlayAreaEqualTheWholeFrame) {
    using engine::Color;
    using engine::DrawCommand;
    sdltest::OffscreenCanvas rects(320, 300), whole(320, 300);
    whole.painter().SetFullRepaint(true);
    const SDL_Rect area{60, 20, 200, 260};
    const auto candy = [](const char* name) {
        return sdltest::SpriteOf(name, sdltest::AssetsRoot() + "sprites/" + name + ".svg", {128, 128});
    };
    const engine::SpriteRef red = candy("candy_red"), blue = candy("candy_blue"), panel = candy("panel");
    int restored = 0;
    for (int frame = 0; frame < 40; ++frame) {
        engine::DrawList list = rects.NewList({0.4f, 0.2f, 0.5f, 1});
        list.widthPixels = area.w, list.heightPixels = area.h;
        DrawCommand d;
        d.color = Color::White();
        for (int i = 0; i < 12; ++i) {  // a still board, its cells a layer
            d.sprite = i % 2 ? red : blue;
            d.rect = {float(10 + (i % 4) * 45), float(10 + (i / 4) * 45), 44, 44};
            list.commands.push_back(d);
        }
        list.StartLayer();
        d.sprite = red;  // falling, turning and growing
        d.rect = {20, float(5 * frame), 40.0f + float(frame % 7), 40.0f + float(frame % 7)};
        d.rotationDegrees = frame > 20 ? float(frame * 9) : 0;
        list.commands.push_back(d);
        d.rotationDegrees = 0;
        if (frame % 10 < 6) {  // appearing and going, fading
            d.sprite = blue;
            d.rect = {120, 140, 50, 50};
            d.color = Color::White().WithAlpha(0.3f + 0.1f * float(frame % 6));
            list.commands.push_back(d);
        }
        if (frame >= 25) {  // a dimmed backdrop and a panel over it
            list.StartLayer();
            DrawCommand dim;
            dim.rect = {0, 0, float(area.w), float(area.h)};
            dim.color = {0, 0, 0, 0.5f};
            list.commands.push_back(dim);
            DrawCommand p;
            p.sprite = panel;
            p.color = Color::White();
            p.rect = {30, 60, 140, float(60 + (frame < 30 ? frame - 25 : 5) * 10)};
            list.commands.push_back(p);
        }
        for (auto* canvas : {&rects, &whole}) {
            SDL_RenderSetViewport(canvas->renderer(), &area);
            canvas->Paint(list);
        }
        SDL_Surface* a = rects.surface();
        SDL_Surface* b = whole.surface();
        bool same = true;
        for (int y = 0; y < a->h && same; ++y)
            same = std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                               size_t(a->w) * 4) == 0;
        EXPECT_TRUE(same) << "frame " << frame;
        if (frame > 0) {
            EXPECT_FALSE(rects.painter().stats().whole) << "frame " << frame;
        }
        restored += rects.painter().stats().restored;
    }
    EXPECT_GT(restored, 10);  // from the board's layer, and the dimmed one
}

TEST(SdlRepaint, EveryFramePaintedByRectanglesEqualsTheWholeFrameAtATallPhonesSize) { Check(PlayAndCompare(1080, 1920)); }

// In a landscape window the play area is pillar-boxed in its middle.
TEST(SdlRepaint, EveryFramePaintedByRectanglesEqualsTheWholeFrameInALandscapeWindow) { Check(PlayAndCompare(1280, 720)); }
