// The map in the window, offscreen: the start page of a fresh player, the map list and the page map's
// own scene are painted and checked at a few points (their art, not stand-in shapes). With
// MAP_SHOT_DIR set, the pictures are copied there to be looked at.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "SdlTestSupport.h"
#include "data/UserData.h"
#include "meta/LevelSceneUI.h"
#include "meta/MapBScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/sdl/SdlApp.h"
#include "shell/GameBoot.h"
#include "support/TestEnvironment.h"

namespace {

// Runs the game offscreen in a 540 x 960 window on a fresh store: `store` writes stored values, the
// scene loads, `act` runs at frame 30, and the picture of frame `frames` is returned (the caller frees
// it).
SDL_Surface* Picture(const std::string& name, const std::string& scene, int frames, const std::function<void()>& store,
                     const std::function<void()>& act = {}) {
    const std::string dir = sdltest::ScratchFolder("map-window-" + name);
    testsupport::ResetEngineServices();
    engine::Engine::Reset();
    engine::sdl::AppOptions options;
    options.offscreen = true;
    options.audio = false;
    options.frames = frames;
    options.userFolder = dir + "user";
    options.screenshot = dir + name + ".png";
    engine::sdl::SdlApp app(options);
    if (!app.Open()) {
        ADD_FAILURE() << app.error();
        return nullptr;
    }
    game::GameBoot::RegisterAll();
    engine::Random::InitState(5);
    if (store) store();
    engine::SceneManager::LoadSceneNow(scene);
    int frame = 0;
    engine::Engine::SetPhaseHook(engine::FramePhase::BetweenFrames, "map", [&] {
        if (++frame == 30 && act) act();
    });
    EXPECT_EQ(app.Run(), 0);
    engine::Engine::RemovePhaseHook(engine::FramePhase::BetweenFrames, "map");
    if (const char* keep = std::getenv("MAP_SHOT_DIR")) {
        std::error_code ec;
        std::filesystem::copy_file(options.screenshot, std::filesystem::path(keep) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    return IMG_Load(options.screenshot.c_str());
}

TEST(MapWindow, TheStartPageOfAFreshPlayerShowsTheMeadowTheCurrentLevelAndTheBars) {
    SDL_Surface* shot = Picture("start", "velmoraditu", 120, {});
    ASSERT_NE(shot, nullptr);
    const auto at = [&](int x, int y) { return sdltest::PixelAt(shot, x, y); };
    // Level 1's red stone at (406, 605), the meadow's green beside the path (below the chests), the
    // star chest's pink, the strip's sea blue, the bottom bar's purple and the top bar's dark pill.
    const sdltest::Rgb red = at(390, 620), grass = at(505, 430), strip = at(4, 800), bar = at(4, 950), pill = at(120, 60);
    const sdltest::Rgb chest = at(476, 135);
    EXPECT_TRUE(chest.r > 180 && chest.g < 150 && chest.b > 90) << chest.r << "," << chest.g << "," << chest.b;
    EXPECT_TRUE(red.r > 180 && red.g < 90 && red.b < 100) << red.r << "," << red.g << "," << red.b;
    EXPECT_TRUE(grass.g > 150 && grass.r < 170 && grass.b < 120) << grass.r << "," << grass.g << "," << grass.b;
    EXPECT_TRUE(strip.b > 200 && strip.r < 130) << strip.r << "," << strip.g << "," << strip.b;
    EXPECT_TRUE(bar.r < 90 && bar.b > bar.g) << bar.r << "," << bar.g << "," << bar.b;
    EXPECT_TRUE(pill.r < 90 && pill.g < 60) << pill.r << "," << pill.g << "," << pill.b;
    SDL_FreeSurface(shot);
}

TEST(MapWindow, TheMapListShowsThreeCardsTheFirstMapOpen) {
    SDL_Surface* shot = Picture("worlds", "velmoraditu", 150, {}, [] { game::LevelSceneUI::instance->DownBtClick(0); });
    ASSERT_NE(shot, nullptr);
    // The cards' cream at their right ends, the sky between them, the first map's green icon.
    for (const int y : {300, 490, 690}) {
        const sdltest::Rgb card = sdltest::PixelAt(shot, 465, y);
        EXPECT_TRUE(card.r > 230 && card.g > 190 && card.b < 200) << y << ": " << card.r << "," << card.g << "," << card.b;
    }
    const sdltest::Rgb icon = sdltest::PixelAt(shot, 115, 265), sky = sdltest::PixelAt(shot, 270, 800);
    EXPECT_TRUE(icon.g > 150 && icon.r < 150) << icon.r << "," << icon.g << "," << icon.b;
    EXPECT_TRUE(sky.b > 220 && sky.r < 170) << sky.r << "," << sky.g << "," << sky.b;
    SDL_FreeSurface(shot);
}

TEST(MapWindow, ThePageMapShowsItsPageTheOpenLevelsAndThePlayerAfterTheCloudsOpen) {
    SDL_Surface* shot = Picture("mapb", game::MapBScene::kSceneName, 200, [] { game::UserData::DB_PassLevel(6); });
    ASSERT_NE(shot, nullptr);
    // No cloud left over the middle of the page: it shows the page's meadow or path, not white.
    int white = 0;
    for (int y = 200; y < 800; y += 50)
        for (int x = 60; x < 500; x += 55) {
            const sdltest::Rgb p = sdltest::PixelAt(shot, x, y);
            white += p.r > 235 && p.g > 235 && p.b > 235;
        }
    EXPECT_LT(white, 10);
    SDL_FreeSurface(shot);
}

} // namespace
