// The level panels in the window, offscreen: each is opened over the board of a shipped level and
// painted, and its picture is checked at a few points (the backdrop's dimming, its buttons, its labels).
// One run of the game paints them one after the other.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "board_ui/BuySkillPanel.h"
#include "board_ui/ExitPanel.h"
#include "board_ui/LoseBuyStepPanel.h"
#include "board_ui/LosePanel.h"
#include "board_ui/PlayPanel.h"
#include "board_ui/Skill4Panel.h"
#include "board_ui/WinPanel.h"
#include "board_ui/braskWarnUI.h"
#include "data/RewardType.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/host/Application.h"
#include "platform/sdl/SdlApp.h"
#include "shell/GameBoot.h"
#include "shell/MyUiManager.h"
#include "support/TestEnvironment.h"

namespace {

using game::MyUiManager;
using game::UserData;

// One picture: what to set up and open, and when the picture is taken (seconds after the opening).
struct Scene {
    // Both the key of the picture in `shots` and the stem of its PNG file, so two scenes can't
    // share a name.
    std::string name;
    // Called from the frame hook while the game runs, not when the list of scenes is built.
    std::function<void()> open;
    // Counted as 60 frames a second: the default 0.6 gives 36 frames between the opening and the
    // picture.
    float after = 0.6f;
};

// Paints every scene over the board of shipped level 2, one after the other, and answers the pictures
// by name (each closed again before the next opens).
class PanelPictures {
public:
    // Owned here and freed by the destructor. A scene whose screenshot wasn't saved has no entry,
    // and one whose file couldn't be loaded has a null one, which is why the test checks for both.
    std::map<std::string, SDL_Surface*> shots;

    // The whole run of the game happens in here. If the window can't open, the failure is recorded
    // and `shots` stays empty, so the test stops at its first scene.
    explicit PanelPictures(const std::vector<Scene>& scenes) {
        // The folder is emptied as it is made, so no player data from an earlier run is found in
        // it.
        const std::string dir = sdltest::ScratchFolder("panel-window");
        testsupport::ResetEngineServices();
        engine::Engine::Reset();
        engine::sdl::AppOptions options;
        options.offscreen = true;
        options.audio = false;
        options.userFolder = dir + "user";
        engine::sdl::SdlApp app(options);
        if (!app.Open()) {
            ADD_FAILURE() << app.error();
            return;
        }
        game::GameBoot::RegisterAll();
        // A fixed seed makes engine::Random give the same sequence in every run, so the pictures
        // stay comparable with fixed points.
        engine::Random::InitState(3);
        UserData::DB_PassLevel(2);
        UserData::DB_SelectLevel(2);
        engine::SceneManager::LoadSceneNow("velmoragamein");

        constexpr int kBoardReady = 150;  // frames: the board has dropped in and settled
        int frame = 0, next = kBoardReady;
        size_t at = 0;
        bool opened = false;
        // Two steps per scene, driven by `next`. At frame 150 the first scene opens; with 1.6
        // seconds to wait, its picture is taken at frame 246, and the second scene opens at 258.
        // Once every scene is done the same wait passes, then the game is told to quit, which ends
        // Run() below.
        engine::Engine::SetPhaseHook(engine::FramePhase::BetweenFrames, "pictures", [&] {
            ++frame;
            if (frame < next) return;
            if (at == scenes.size()) {
                engine::Engine::Quit();
                return;
            }
            if (!opened) {
                scenes[at].open();
                opened = true;
                next = frame + int(scenes[at].after * 60);
                return;
            }
            // The frame painted last shows the panel: keep it, then close every panel for the next.
            const std::string path = dir + scenes[at].name + ".png";
            if (engine::sdl::SdlApp::SaveScreenshot(app.renderer(), path)) shots[scenes[at].name] = IMG_Load(path.c_str());
            // Every active panel is closed, not just the one the scene asked for, so nothing left
            // open shows in the next picture.
            for (const auto& [name, panel] : MyUiManager::_1().entries())
                if (panel && panel->gameObject().activeInHierarchy()) MyUiManager::CloseUI(panel.Get());
            // Tried after every scene; the cast gives null when there is no PlayPanel to be had,
            // and the call is skipped.
            if (auto* start = dynamic_cast<game::PlayPanel*>(MyUiManager::GetUI("PlayPanel"))) start->CloseMask();
            // Undoes ShowsAdverts(): "offer_coins" comes right after "offer_both" and opens the
            // same panel, but must see the desktop platform.
            engine::Application::SetPlatform(engine::Application::kDesktop);
            opened = false;
            ++at;
            // 12 frames between closing one panel and opening the next.
            next = frame + 12;
        });
        app.Run();
        // The hook holds references to this constructor's locals, so it has to go before they do.
        engine::Engine::RemovePhaseHook(engine::FramePhase::BetweenFrames, "pictures");
        testsupport::ResetEngineServices();
        engine::Engine::Reset();
    }
    ~PanelPictures() {
        for (auto& [name, s] : shots)
            if (s) SDL_FreeSurface(s);
    }
    // Throws for a name without a picture, and the point isn't checked against the picture's size:
    // it must lie within 540 x 960.
    sdltest::Rgb At(const std::string& name, int x, int y) const { return sdltest::PixelAt(shots.at(name), x, y); }
    // The pixels of a box near a colour.
    int Count(const std::string& name, int x0, int y0, int x1, int y1, sdltest::Rgb colour, int tolerance) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(name, x, y).Near(colour, tolerance);
        return n;
    }
};

// Something a picture shows: at least `atLeast` pixels of a box near a colour.
struct Look {
    std::string what;
    // Left, top, right and bottom in window pixels, not a width and height.
    int x0, y0, x1, y1;
    sdltest::Rgb colour;
    // `atLeast` is a lower bound well under the box's area, which leaves room for letters, rounded
    // corners and shading in other colours.
    int tolerance, atLeast;
};

const sdltest::Rgb kGreen{88, 195, 56}, kOrange{248, 167, 60}, kRed{225, 73, 83}, kGold{255, 210, 58},
    kWhite{255, 255, 255}, kInk{115, 38, 102};

// With this platform the offer is expected to have a coin button and an advert button side by
// side; without it, one coin button in the middle. The hook sets the platform back after the
// picture.
void ShowsAdverts() { engine::Application::SetPlatform(engine::Application::kEditor); }

// The order matters: all scenes share one run and one player's data, so the levels, boosters and
// crowns set by one are still there for those after it.
const std::vector<Scene>& Scenes() {
    static const std::vector<Scene> scenes = {
        {"unlock", [] {
             UserData::DB_PassLevel(11);
             UserData::DB_SelectLevel(11);
             MyUiManager::OpenUI<game::PlayPanel>();
         }, 1.6f},
        {"start", [] {
             UserData::DB_PassLevel(12);
             UserData::DB_SelectLevel(12);
             UserData::DB_PlayPropsSkill(game::PlayPropsSkvelmoraillType::PlayPropsSkill_1, true, 2);
             MyUiManager::OpenUI<game::PlayPanel>();
         }, 1.2f},
        {"crowns", [] {
             UserData::DB_PassLevel(30);
             UserData::DB_SelectLevel(30);
             // Two crowns are what the streak's bar is checked against: it should be filled to two
             // thirds.
             UserData::DB_BraskCrownNumber(2);
             UserData::DB_BraskCrownNumberState(2);
             MyUiManager::OpenUI<game::PlayPanel>();
         }},
        {"offer_both", [] {
             ShowsAdverts();
             MyUiManager::OpenUI<game::LoseBuyStepPanel>();
         }},
        {"offer_coins", [] { MyUiManager::OpenUI<game::LoseBuyStepPanel>(); }},
        {"lose", [] {
             UserData::DB_PassLevel(8);
             UserData::DB_SelectLevel(8);
             MyUiManager::OpenUI<game::LosePanel>();
         }},
        {"win", [] {
             // The result is filled in by hand, as no level has been played to its end here. The
             // continue click follows at once, and the 2.5 seconds leave 150 frames before the
             // counter is looked at.
             game::GameManager::gameEndData.coin = 30;
             game::GameManager::gameEndData.star = 3;
             if (auto* win = MyUiManager::OpenUI<game::WinPanel>()) win->clickcontinue();
         }, 2.5f},
        {"shop", [] { MyUiManager::OpenUI<game::BuySkillPanel>({game::RewardType::Reward01}); }},
        {"shuffle", [] { MyUiManager::OpenUI<game::Skill4Panel>(); }},
        {"exit", [] { MyUiManager::OpenUI<game::ExitPanel>(); }},
        {"toast", [] { MyUiManager::OpenUI<game::braskWarnUI>({std::string("ADS is loading...")}); }, 0.5f},
    };
    return scenes;
}

} // namespace

TEST(PanelWindow, EachLevelPanelShowsItsArtAndLabelsOverTheDimmedBoard) {
    PanelPictures pictures(Scenes());
    // Has to stop the test here: the checks below would throw on a missing picture and read
    // through a null one.
    for (const Scene& s : Scenes()) ASSERT_TRUE(pictures.shots.count(s.name) && pictures.shots.at(s.name)) << s.name;
    // 540 x 960: a reference pixel is 0.75 of a window pixel, the panels' centre at (270, 480).
    const std::map<std::string, std::vector<Look>> looks = {
        {"unlock", {{"the overlay's OK", 200, 575, 340, 615, kGreen, 30, 500},
                    {"the overlay's title", 70, 400, 470, 440, {255, 219, 102}, 20, 300}}},
        {"start", {{"Play", 160, 640, 380, 700, kGreen, 30, 2000},
                   {"the stars", 140, 270, 400, 350, kGold, 24, 1500},
                   {"the title", 180, 150, 360, 190, kWhite, 20, 200},
                   {"the boosters' hint", 120, 385, 420, 410, kInk, 30, 300}}},
        {"crowns", {{"the crown", 80, 260, 180, 340, {244, 205, 96}, 40, 800},
                    {"the streak's bar, two thirds full", 200, 300, 300, 320, {248, 205, 86}, 40, 500}}},
        {"offer_both", {{"the coin button", 90, 525, 250, 575, kGreen, 30, 1500},
                        {"the advert button", 290, 520, 450, 575, kOrange, 40, 1000},
                        {"give up", 190, 640, 350, 690, kRed, 35, 1000}}},
        {"offer_coins", {{"the coin button alone", 160, 520, 200, 575, kGreen, 30, 600},
                         {"... across the middle", 340, 520, 380, 575, kGreen, 30, 600}}},
        {"lose", {{"exit", 90, 640, 250, 700, kRed, 35, 1500},
                  {"retry", 290, 640, 450, 700, kGreen, 30, 1500},
                  {"the broken heart", 100, 270, 210, 340, kRed, 40, 800},
                  {"\"Level failed\"", 230, 285, 430, 320, kInk, 30, 200}}},
        {"win", {{"three stars", 140, 320, 400, 380, kGold, 24, 1500},
                 {"the counter after the coins", 240, 425, 340, 460, kInk, 30, 150}}},
        {"shop", {{"the first pack's price", 300, 330, 450, 375, kGreen, 30, 1000},
                  {"the third pack's price", 300, 585, 450, 630, kGreen, 30, 1000},
                  {"the goods' name", 190, 200, 350, 230, kWhite, 20, 150},
                  {"the top bar's coin above the shop", 30, 45, 75, 90, kGold, 50, 300}}},
        {"shuffle", {{"cancel", 100, 580, 260, 630, kRed, 35, 1000},
                     {"shuffle", 280, 580, 440, 630, kGreen, 30, 1000},
                     {"the question", 80, 330, 460, 360, kInk, 30, 300}}},
        {"exit", {{"stay", 100, 590, 260, 640, kGreen, 30, 1000},
                  {"leave", 280, 590, 440, 640, kRed, 35, 1000},
                  {"the broken heart", 220, 380, 320, 470, kRed, 40, 800}}},
        {"toast", {{"its text", 140, 660, 400, 690, kWhite, 20, 300}}},
    };
    // Expectations rather than assertions, so one run reports every look that fails. The lone coin
    // button is probed by two strips, x 160 to 200 and 340 to 380, at equal distances from the
    // centre at 270: green in both means that it spans the middle.
    for (const auto& [name, list] : looks)
        for (const Look& l : list)
            EXPECT_GE(pictures.Count(name, l.x0, l.y0, l.x1, l.y1, l.colour, l.tolerance), l.atLeast) << name << ": " << l.what;
    // The board under a dialog's backdrop is dimmed (the mascot's paw); under the toast it is not.
    const auto brightness = [&](const std::string& name) {
        // One point near the bottom left, the same in every picture. The sum runs from 0 to 765.
        const sdltest::Rgb p = pictures.At(name, 100, 900);
        return p.r + p.g + p.b;
    };
    // Makes sure that the point is bright to begin with; otherwise the comparison below would say
    // little.
    EXPECT_GT(brightness("toast"), 500);
    // The toast's picture is the measure: if its point sums to 600, each other picture must stay
    // below 300.
    for (const Scene& s : Scenes())
        if (s.name != "toast") EXPECT_LT(brightness(s.name), brightness("toast") / 2) << s.name;
}
