// The game's own scenes in the window, checked through screenshots: the loading screen half way through
// a scene change, the quit panel the back key opens on the map (and does not on the start screen),
// and the language panel in another language.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "data/DataMathLangauge.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/sdl/SdlApp.h"
#include "shell/GameBoot.h"
#include "shell/LanguagePanel.h"
#include "shell/LoadingObj.h"
#include "shell/MyUiManager.h"
#include "support/TestEnvironment.h"

namespace {
int RunCandy(const std::string& userDir, const std::string& args) {
    std::string cmd = "GAME_USER_DIR=" + userDir + " " + CANDY_EXE + " --offscreen --no-audio " + args;
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Shot {
    SDL_Surface* s = nullptr;
    explicit Shot(const std::string& path) : s(IMG_Load(path.c_str())) {}
    ~Shot() {
        if (s) SDL_FreeSurface(s);
    }
    sdltest::Rgb At(int x, int y) const { return sdltest::PixelAt(s, x, y); }
};
} // namespace

TEST(ShellWindow, TheLoadingScreenCoversTheWindowHalfWayThrough) {
    std::string dir = sdltest::ScratchFolder("shell-loading");
    // Play sits 360 reference pixels below the centre: (270, 750) in a 540 x 960 window. Tapped just
    // before frame 30, the change is half way 0.8 s (48 frames) later.
    ASSERT_EQ(RunCandy(dir, "--tap 270,750@30 --frames 78 --screenshot " + dir + "mid.png"), 0);
    Shot shot(dir + "mid.png");
    ASSERT_NE(shot.s, nullptr);
    EXPECT_EQ(shot.s->w, 540);
    sdltest::Rgb back = sdltest::Rgb::Of(game::LoadingObj::kBackground);
    EXPECT_TRUE(shot.At(3, 3).Near(back, 6));
    EXPECT_TRUE(shot.At(536, 956).Near(back, 6));
    // The bar (500 x 30 at 360 below the centre) is filled half way: its left end yellow, its right end not.
    sdltest::Rgb fill = sdltest::Rgb::Of(game::LoadingObj::kBarFill);
    EXPECT_TRUE(shot.At(100, 750).Near(fill, 10));
    EXPECT_TRUE(shot.At(440, 750).Near(sdltest::Rgb::Of(game::LoadingObj::kBarBack), 10));
}

TEST(ShellWindow, BackKeyOnTheMapOpensTheQuitPanel) {
    std::string dir = sdltest::ScratchFolder("shell-quit");
    // The first launch goes to the board; the second to the map, where the back key opens the quit panel.
    ASSERT_EQ(RunCandy(dir, "--frames 180"), 0);
    ASSERT_EQ(RunCandy(dir, "--frames 180 --screenshot " + dir + "map.png"), 0);
    ASSERT_EQ(RunCandy(dir, "--key escape@170 --frames 200 --screenshot " + dir + "quit.png"), 0);
    Shot map(dir + "map.png"), quit(dir + "quit.png");
    ASSERT_NE(map.s, nullptr);
    ASSERT_NE(quit.s, nullptr);
    // Long after the panel's opening animation: the strip of the map's level button shows through the
    // backdrop, darkened to about 40 % (black at 0.6 over it), neither hidden nor left as it was.
    sdltest::Rgb plain = map.At(5, 800), dimmed = quit.At(5, 800);
    EXPECT_GT(plain.b, 150);  // the strip's sea blue
    EXPECT_GT(dimmed.b, plain.b * 3 / 10) << dimmed.b;
    EXPECT_LT(dimmed.b, plain.b * 5 / 10) << dimmed.b;
    EXPECT_GT(dimmed.g, plain.g * 3 / 10) << dimmed.g;
}

TEST(ShellWindow, BackKeyOnTheStartScreenOpensNothing) {
    std::string dir = sdltest::ScratchFolder("shell-start-back");
    // The start scene shows for 2.4 s (144 frames) before it moves on.
    ASSERT_EQ(RunCandy(dir, "--frames 60 --screenshot " + dir + "plain.png"), 0);
    ASSERT_EQ(RunCandy(dir, "--key escape@20 --frames 60 --screenshot " + dir + "back.png"), 0);
    Shot plain(dir + "plain.png"), back(dir + "back.png");
    ASSERT_NE(plain.s, nullptr);
    ASSERT_NE(back.s, nullptr);
    for (int y = 4; y < 960; y += 48)
        for (int x = 4; x < 540; x += 48) ASSERT_TRUE(back.At(x, y).Near(plain.At(x, y), 0)) << x << "," << y;
}

TEST(ShellWindow, TheLanguagePanelInGermanShowsItsTitleAndSaveLabelInGerman) {
    std::string dir = sdltest::ScratchFolder("shell-language");
    std::map<game::DataLangaugeType, std::vector<std::string>> shown;
    for (auto language : {game::DataLangaugeType::English, game::DataLangaugeType::Deutsch}) {
        testsupport::ResetEngineServices();
        engine::Engine::Reset();
        engine::sdl::AppOptions options;
        options.offscreen = true;
        options.audio = false;
        options.frames = 40;
        options.userFolder = dir + "user" + std::to_string(int(language));
        options.screenshot = dir + "language" + std::to_string(int(language)) + ".png";
        engine::sdl::SdlApp app(options);
        ASSERT_TRUE(app.Open()) << app.error();
        game::GameBoot::RegisterAll();
        game::DataMathLangauge::Instance().SetLanguageKey(language);
        engine::SceneManager::LoadSceneNow("velmoraditu");
        engine::Ref<game::LanguagePanel> panel = game::MyUiManager::OpenUI<game::LanguagePanel>();
        engine::Engine::SetPhaseHook(engine::FramePhase::Draw, "test", [&] {
            shown[language].clear();
            if (auto* lt = panel ? panel->gameObject().GetComponent<game::languagetext>() : nullptr)
                for (auto& t : lt->texts) shown[language].push_back(t ? t->text() : "");
        });
        EXPECT_EQ(app.Run(), 0);
        engine::Engine::RemovePhaseHook(engine::FramePhase::Draw, "test");
    }
    EXPECT_EQ(shown[game::DataLangaugeType::English], (std::vector<std::string>{"Language", "Save"}));
    EXPECT_EQ(shown[game::DataLangaugeType::Deutsch], (std::vector<std::string>{"Sprache", "Speichern"}));
    // What the window shows differs where the title (about y 127..187) and the save label (y 759..831) are.
    Shot english(dir + "language1.png"), german(dir + "language7.png");
    ASSERT_NE(english.s, nullptr);
    ASSERT_NE(german.s, nullptr);
    auto differs = [&](int y0, int y1, int x0, int x1) {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) n += !english.At(x, y).Near(german.At(x, y), 30);
        return n;
    };
    EXPECT_GT(differs(127, 187, 60, 480), 50);
    EXPECT_GT(differs(759, 831, 60, 255), 50);
    testsupport::ResetEngineServices();
    engine::Engine::Reset();
}
