// The board display's own pictures in the window, offscreen: the pause menu with both switches off, a
// praise clip, the advert bubble, the crown specials on their way, and level 1's first tutorial step
// (its darkened board with the guided cells bright, its text and its hand). Each is painted over
// shipped level 1 and checked at a few points.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "board_ui/GameUI.h"
#include "board_ui/GuideUI.h"
#include "data/DataPacker.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/io/DataFolder.h"
#include "platform/sdl/SdlApp.h"
#include "shell/GameBoot.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using game::GameUI;

struct Shot {
    std::string name;
    std::function<void(GameUI&)> act;  // once the board has settled
    float after;                       // seconds from the act to the picture
};

// Level 1 without its tutorial, or a level with its shipped one, in an offscreen window; the pictures
// by name.
class BoardPictures {
public:
    std::map<std::string, SDL_Surface*> shots;

    // `tutorial`: the level whose shipped tutorial is played (0: level 1, its tutorial left out).
    BoardPictures(const std::vector<Shot>& list, int tutorial) {
        const std::string dir = sdltest::ScratchFolder(tutorial ? "board-display-tutorial" : "board-display");
        testsupport::ResetEngineServices();
        engine::Engine::Reset();
        const std::string oldRoot = engine::DataFolder::Root();
        engine::sdl::AppOptions options;
        options.offscreen = true;
        options.audio = false;
        options.userFolder = dir + "user";
        engine::sdl::SdlApp app(options);
        if (!app.Open()) {
            ADD_FAILURE() << app.error();
            return;
        }
        const int level = tutorial ? tutorial : 1;
        if (!tutorial) PackWithoutTutorials(dir);
        game::GameBoot::RegisterAll();
        engine::Random::InitState(1);
        game::UserData::DB_PassLevel(level);
        game::UserData::DB_SelectLevel(level);
        engine::SceneManager::LoadSceneNow("velmoragamein");
        int frame = 0, next = tutorial ? 150 : 200;
        size_t at = 0;
        bool acted = false;
        engine::Engine::SetPhaseHook(engine::FramePhase::BetweenFrames, "pictures", [&] {
            ++frame;
            if (frame < next) return;
            GameUI* ui = GameUI::instance.TryGet();
            if (at == list.size() || !ui) {
                engine::Engine::Quit();
                return;
            }
            if (!acted) {
                list[at].act(*ui);
                acted = true;
                next = frame + int(list[at].after * 60);
                return;
            }
            const std::string path = dir + list[at].name + ".png";
            if (engine::sdl::SdlApp::SaveScreenshot(app.renderer(), path)) shots[list[at].name] = IMG_Load(path.c_str());
            acted = false;
            ++at;
            next = frame + 30;
        });
        app.Run();
        engine::Engine::RemovePhaseHook(engine::FramePhase::BetweenFrames, "pictures");
        testsupport::ResetEngineServices();
        engine::Engine::Reset();
        engine::DataFolder::SetRoot(oldRoot);
    }
    ~BoardPictures() {
        for (auto& [name, s] : shots)
            if (s) SDL_FreeSurface(s);
    }
    // The pixels of a box near a colour.
    int Count(const std::string& name, int x0, int y0, int x1, int y1, sdltest::Rgb colour, int tolerance = 30) const {
        SDL_Surface* s = shots.at(name);
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += sdltest::PixelAt(s, x, y).Near(colour, tolerance);
        return n;
    }
    sdltest::Rgb At(const std::string& name, int x, int y) const { return sdltest::PixelAt(shots.at(name), x, y); }

private:
    // The shipped content without its tutorials, for pictures of level 1 played as it is after its
    // tutorial.
    static void PackWithoutTutorials(const std::string& dir) {
        const fs::path content = fs::path(dir) / "content";
        fs::copy(fs::path(testsupport::SourceRoot()) / "content", content, fs::copy_options::recursive);
        fs::remove_all(content / "tutorials");
        const auto problems = game::DataPacker::Pack(content.string(), (fs::path(dir) / "data").string());
        ASSERT_TRUE(problems.empty()) << problems.front();
        engine::DataFolder::SetRoot((fs::path(dir) / "data").string());
    }
};

const sdltest::Rgb kOffMark{217, 26, 31}, kPraiseGold{240, 138, 28}, kPill{248, 214, 120}, kPanel{253, 240, 248},
    kRed{225, 73, 83};

TEST(BoardDisplayWindow, TheMenuPraiseBubbleAndCrownSpecialsShowTheirArt) {
    const BoardPictures p(
        {
            {"menu", [](GameUI& ui) {
                 ui.ClickPaused();
                 ui.ClickE();
                 ui.ClickS();
             }, 0.6f},
            {"praise", [](GameUI& ui) {
                 ui.ClickPaused();
                 ui.PlayGoods("Perfvelmoraect");
             }, 0.5f},
            {"bubble", [](GameUI& ui) { ui.ShowAdFreeC_SkillObj({270, 500}); }, 2.0f},
            {"crown", [](GameUI& ui) {
                 game::UserData::DB_BraskCrownNumber(3);
                 game::GameManager::playCrown = true;
                 ui.SendSkill();
             }, 0.7f},
        },
        0);
    ASSERT_EQ(p.shots.size(), 4u);
    // Both switches show their red stroke (music at the left, effects at the right of the menu).
    EXPECT_GT(p.Count("menu", 130, 390, 260, 412, kOffMark), 100);
    EXPECT_GT(p.Count("menu", 285, 390, 410, 412, kOffMark), 100);
    // The praise banner over the board's upper half, orange for "Perfect!".
    EXPECT_GT(p.Count("praise", 60, 300, 480, 400, kPraiseGold, 40), 1000);
    // The bubble in the top bar's right part: its colour bomb.
    EXPECT_GT(p.Count("bubble", 380, 60, 540, 200, kRed, 60), 50);
    // The crown specials' frame below the board, with its icons.
    EXPECT_GT(p.Count("crown", 180, 800, 420, 900, kPill, 40), 500);
}

TEST(BoardDisplayWindow, LevelOnesFirstTutorialStepDarkensTheBoardAndLightsTheGuidedCells) {
    const BoardPictures p({{"step1", [](GameUI&) {}, 0.1f}}, 1);
    ASSERT_EQ(p.shots.size(), 1u);
    // A guided red candy (row 4, column 2) is brighter than the red one beside it on the dark board.
    const sdltest::Rgb lit = p.At("step1", 176, 518), dark = p.At("step1", 82, 518);
    EXPECT_GT(lit.r, dark.r + 25) << lit.r << " " << dark.r;
    // The top bar is darkened too, the text panel is up below the board.
    EXPECT_GT(p.Count("step1", 60, 790, 480, 940, kPanel, 20), 10000);
    // The hand points at the guided pair.
    EXPECT_GT(p.Count("step1", 300, 520, 390, 600, {255, 255, 255}, 10), 200);
}

} // namespace

namespace {

TEST(BoardDisplayWindow, LevelEightsHammerStepPointsTheHandAtTheLiftedButton) {
    const BoardPictures p({{"hammer", [](GameUI&) {}, 0.6f}}, 8);
    ASSERT_EQ(p.shots.size(), 1u);
    // The hammer's button stands bright over the dark bar; the shuffle's button beside it stays dark.
    const sdltest::Rgb lifted = p.At("hammer", 190, 860), masked = p.At("hammer", 485, 860);
    EXPECT_GT(lifted.r + lifted.g + lifted.b, masked.r + masked.g + masked.b + 120);
    // The white hand over the button.
    EXPECT_GT(p.Count("hammer", 150, 800, 260, 940, {255, 255, 255}, 10), 200);
}

} // namespace
