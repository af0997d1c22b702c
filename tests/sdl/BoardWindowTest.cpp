// Levels played in the window, through its own event queue: level 1 picked on the map with a tap,
// started from its start panel and won by mouse drags, move after move, in a phone's window and a
// landscape one; the board in windows of every shape (whole, under its HUD, the skip button off its
// cells, a drag that swaps); and a resize during play. Checked through the game's state and the
// screenshot of the last frame.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "SdlTestSupport.h"
#include "WindowPlayer.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "board_ui/GameUI.h"
#include "data/UserData.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/sdl/SdlApp.h"
#include "shell/GameBoot.h"
#include "support/TestEnvironment.h"

namespace {
using sdltest::WindowPlayer;
} // namespace

// In a phone's window and, pillar-boxed, in a landscape one (the same layout at 3/4 of the size, in
// the middle of 1280 x 720: a point of the 540 x 960 window lies at 640 + (x - 270) x 0.75 there).
TEST(BoardWindow, LevelOnePickedOnTheMapIsWonByDraggingInTheWindow) {
    const struct {
        int w, h;
    } windows[] = {{540, 960}, {1280, 720}};
    for (const auto& win : windows) {
        SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
        const std::string dir = sdltest::ScratchFolder("board-window-win-" + std::to_string(win.w));
        testsupport::ResetEngineServices();
        engine::Engine::Reset();
        engine::sdl::AppOptions options = sdltest::LevelWindowOptions(win.w, win.h, dir + "user");
        options.screenshot = dir + "win.png";
        engine::sdl::SdlApp app(options);
        ASSERT_TRUE(app.Open()) << app.error();
        sdltest::OpenTheMap();
        sdltest::LevelOneInWindow play(app.playArea());
        EXPECT_EQ(app.Run(), 0);
        EXPECT_TRUE(play.tapped) << "the tap on level 1 did not open its start panel";
        EXPECT_TRUE(play.boardSeen) << "the tap on level 1 did not open the board";
        EXPECT_FALSE(play.player.stuck);
        // Level 1's tutorial first: its guided swap, then the next button under the targets' step and
        // under its last text.
        EXPECT_EQ(play.player.guidedSwaps, 1);
        EXPECT_EQ(play.player.nextPresses, 2);
        EXPECT_GT(play.shownAt, 0) << "no win panel after " << play.player.swaps << " swaps";
        // Every drag was taken as a swap and spent one of level 1's 20 moves.
        EXPECT_EQ(20 - play.movesAtWin, play.player.swaps);

        // The last frame shows the panel over the dimmed board: its pale frame, its three gold stars (all
        // won: the bonus turns the moves left into points), the green continue button, and below the
        // panel the board and the mascot darkened by the backdrop.
        SDL_Surface* shot = IMG_Load(options.screenshot.c_str());
        ASSERT_NE(shot, nullptr) << IMG_GetError();
        const auto at = [&](int x, int y) {
            const engine::Vec2 p = play.At540(float(x), float(y));
            return sdltest::PixelAt(shot, int(p.x), int(p.y));
        };
        EXPECT_TRUE(at(100, 450).Near({250, 227, 241}, 20)) << "the panel's frame";
        for (const auto& [x, y] : {std::pair{172, 372}, std::pair{270, 357}, std::pair{367, 372}})
            EXPECT_TRUE(at(x, y).Near({255, 210, 58}, 24)) << "the star at " << x;
        EXPECT_TRUE(at(287, 632).Near({88, 195, 56}, 30)) << "the continue button";
        const sdltest::Rgb below = at(270, 800);
        EXPECT_LT(below.r + below.g + below.b, 200) << "the backdrop";
        SDL_FreeSurface(shot);
        testsupport::ResetEngineServices();
        engine::Engine::Reset();
    }
}

namespace {

// A rectangle of play-area pixels.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(float w, float h) const { return x0 >= -0.5f && y0 >= -0.5f && x1 <= w + 0.5f && y1 <= h + 0.5f; }
    std::string Text() const {
        return std::to_string(int(x0)) + "," + std::to_string(int(y0)) + " to " + std::to_string(int(x1)) + "," +
               std::to_string(int(y1));
    }
};

// The screen box of a world rectangle around a cell's centre, `half` units to each side.
Box AroundCell(int row, int col, float half) {
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vec3 c = game::DatavelmoraManager::GetPositionByRowCol(row, col);
    const engine::Vec3 a = camera.WorldToScreenPoint({c.x - half, c.y + half, 0});
    const engine::Vec3 b = camera.WorldToScreenPoint({c.x + half, c.y - half, 0});
    return {a.x, a.y, b.x, b.y};
}

// The board with its frame: the cells' outer edges and the frame's band beyond them.
Box BoardBox() {
    const game::levelmanagersCandy& level = *game::levelmanagersCandy::instance;
    const float half = game::DatavelmoraManager::gridSize * 0.5f + 0.07f;
    const Box low = AroundCell(0, 0, half);
    const Box high = AroundCell(level.GribVisibleSize.height - 1, level.GribVisibleSize.width - 1, half);
    return {low.x0, high.y0, high.x1, low.y1};
}

} // namespace

// The game in windows of four shapes: a phone's (540 x 960, and half and twice that) fills the window;
// a landscape one is pillar-boxed to a tablet's 3:4, a window taller than the tallest phone
// letter-boxed to 9:19.5. In each the board and its frame are whole on screen, nothing the UI draws
// lies over the board or off the play area, a drag in the window swaps, and the win bonus's skip
// button covers no cell, for every board size the shipped levels have (9 x 9 and 8 x 9).
TEST(BoardWindow, AnyWindowShapeShowsTheBoardWholeUnderItsHudAndTakesADrag) {
    const struct {
        int w, h;
        SDL_Rect area;
    } windows[] = {{540, 960, {0, 0, 540, 960}},
                   {1280, 720, {370, 0, 540, 720}},
                   {960, 540, {277, 0, 405, 540}},
                   {600, 1400, {0, 50, 600, 1300}},
                   // A drag's reach follows the window: a cell is 23 pixels here, 94 in the next.
                   {270, 480, {0, 0, 270, 480}},
                   {1080, 1920, {0, 0, 1080, 1920}}};
    for (const auto& win : windows)
        for (const int level : {1, 2}) {
            const std::string name = std::to_string(win.w) + "x" + std::to_string(win.h) + " level " + std::to_string(level);
            SCOPED_TRACE(name);
            const std::string dir = sdltest::ScratchFolder("window-shape-" + std::to_string(win.w) + "-" + std::to_string(level));
            testsupport::ResetEngineServices();
            engine::Engine::Reset();
            engine::sdl::AppOptions options;
            options.offscreen = true;
            options.audio = false;
            options.width = win.w, options.height = win.h;
            options.frames = 60 * 30;
            options.userFolder = dir + "user";
            engine::sdl::SdlApp app(options);
            ASSERT_TRUE(app.Open()) << app.error();
            const SDL_Rect area = app.playArea();
            EXPECT_EQ(area.x, win.area.x);
            EXPECT_EQ(area.y, win.area.y);
            EXPECT_EQ(area.w, win.area.w);
            EXPECT_EQ(area.h, win.area.h);
            EXPECT_EQ(engine::Screen::width(), area.w);
            EXPECT_EQ(engine::Screen::height(), area.h);
            game::GameBoot::RegisterAll();
            engine::Random::InitState(7);
            game::UserData::DB_SelectLevel(level);
            engine::SceneManager::LoadSceneNow("velmoragamein");

            WindowPlayer player;
            player.offset = {float(area.x), float(area.y)};
            enum class Step { Waiting, Dragging, Done } step = Step::Waiting;
            int movesBefore = -1, checked = 0;
            std::vector<std::string> faults;
            engine::Engine::SetPhaseHook(engine::FramePhase::BetweenFrames, "player", [&] {
                if (step == Step::Done) return;
                if (step == Step::Dragging) {
                    player.Tick();  // the drag's frames
                    if (game::DatavelmoraManager::moveStep() < movesBefore) {
                        step = Step::Done;
                        engine::Engine::Quit();
                    }
                    return;
                }
                if (!WindowPlayer::Ready()) return;
                const Box board = BoardBox();
                const float w = float(area.w), h = float(area.h);
                if (!board.Inside(w, h)) faults.push_back("the board " + board.Text() + " leaves the play area");
                // What the UI draws: the commands after the world's.
                engine::DrawList list;
                engine::Renderer::AppendWorld(list);
                const size_t world = list.commands.size();
                engine::Renderer::BuildDrawList(list);
                for (size_t i = world; i < list.commands.size(); ++i) {
                    const engine::DrawCommand& cmd = list.commands[i];
                    if (cmd.color.a <= 0.01f) continue;
                    const Box box{cmd.rect.x, cmd.rect.y, cmd.rect.x + cmd.rect.w, cmd.rect.y + cmd.rect.h};
                    const std::string what = (cmd.sprite ? cmd.sprite->name : cmd.runs.empty() ? "a fill" : cmd.runs[0].text);
                    if (!box.Inside(w, h)) faults.push_back("'" + what + "' " + box.Text() + " is off-screen");
                    if (box.Overlaps(board)) faults.push_back("'" + what + "' " + box.Text() + " lies over the board");
                    ++checked;
                }
                // The skip button as the bonus shows it, below the board's bottom row.
                game::GameUI& ui = *game::GameUI::instance;
                ui.winGold();
                engine::PixelRect skip = ui.skipAnim->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
                const Box skipBox{skip.x, skip.y, skip.x + skip.w, skip.y + skip.h};
                if (!skipBox.Inside(w, h)) faults.push_back("the skip button " + skipBox.Text() + " is off-screen");
                const game::levelmanagersCandy& lv = *game::levelmanagersCandy::instance;
                for (int row = 0; row < lv.GribVisibleSize.height; ++row)
                    for (int col = 0; col < lv.GribVisibleSize.width; ++col)
                        if (skipBox.Overlaps(AroundCell(row, col, game::DatavelmoraManager::gridSize * 0.5f)))
                            faults.push_back("the skip button covers cell " + std::to_string(row) + "," + std::to_string(col));
                ui.skipAnim->gameObject().SetActive(false);
                movesBefore = game::DatavelmoraManager::moveStep();
                step = Step::Dragging;
                player.Tick();
            });
            EXPECT_EQ(app.Run(), 0);
            engine::Engine::RemovePhaseHook(engine::FramePhase::BetweenFrames, "player");
            EXPECT_GT(checked, 10) << "the HUD drew nothing";
            for (const std::string& f : faults) ADD_FAILURE() << f;
            EXPECT_EQ(step, Step::Done) << "no swap after " << player.swaps << " drags";
            EXPECT_EQ(player.swaps, 1);
            testsupport::ResetEngineServices();
            engine::Engine::Reset();
        }
}

// A window resized during play keeps the layout: the play area keeps the shape the window opened
// with, scaled whole and centred in the new window with bars beside it, and a drag through the new
// window still swaps. Under a virtual display, in a process of its own.
TEST(BoardWindow, AResizeDuringPlayKeepsTheLayout) {
    if (!std::getenv("CANDY_UNDER_XVFB")) {
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
        // SDL's D-Bus connection keeps memory to the end of a process with a display (no leak of ours).
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string cmd = "CANDY_UNDER_XVFB=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS='" + std::string(asan ? asan : "") +
                                ":detect_leaks=0' xvfb-run -a -s '-screen 0 1600x1200x24' /proc/" +
                                std::to_string(getpid()) + "/exe --gtest_filter=BoardWindow.AResizeDuringPlayKeepsTheLayout";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        return;
    }
    const std::string dir = sdltest::ScratchFolder("window-resize");
    testsupport::ResetEngineServices();
    engine::Engine::Reset();
    engine::sdl::AppOptions options;
    options.audio = false;
    options.frames = 60 * 30;
    options.userFolder = dir + "user";
    options.screenshot = dir + "resized.png";
    engine::sdl::SdlApp app(options);
    ASSERT_TRUE(app.Open()) << app.error();
    ASSERT_NE(app.window(), nullptr);
    game::GameBoot::RegisterAll();
    engine::Random::InitState(7);
    engine::SceneManager::LoadSceneNow("velmoragamein");

    WindowPlayer player;
    int frame = 0, resizedAt = -1, movesBefore = -1;
    SDL_Rect before{}, after{};
    engine::Engine::SetPhaseHook(engine::FramePhase::BetweenFrames, "player", [&] {
        ++frame;
        if (resizedAt < 0) {
            if (!WindowPlayer::Ready()) return;
            before = app.playArea();
            SDL_SetWindowSize(app.window(), 1280, 720);
            resizedAt = frame;
            return;
        }
        if (movesBefore < 0) {
            if (frame - resizedAt < 10 || !WindowPlayer::Ready()) return;
            after = app.playArea();
            player.offset = {float(after.x), float(after.y)};
            movesBefore = game::DatavelmoraManager::moveStep();
        }
        player.Tick();
        if (game::DatavelmoraManager::moveStep() < movesBefore && WindowPlayer::Ready()) engine::Engine::Quit();
    });
    EXPECT_EQ(app.Run(), 0);
    engine::Engine::RemovePhaseHook(engine::FramePhase::BetweenFrames, "player");
    EXPECT_EQ(before.w, 540);
    EXPECT_EQ(before.h, 960);
    // 540 x 960 in a window of 720 pixels' height: 405 wide, in the middle of 1280.
    EXPECT_EQ(after.x, 437);
    EXPECT_EQ(after.y, 0);
    EXPECT_EQ(after.w, 405);
    EXPECT_EQ(after.h, 720);
    EXPECT_LT(game::DatavelmoraManager::moveStep(), movesBefore) << "no swap after the resize";
    // The last frame: the board's background colour in the bars and under the board's corner cell.
    SDL_Surface* shot = IMG_Load(options.screenshot.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 1280);
    const sdltest::Rgb background = sdltest::Rgb::Of(engine::Color(0.42f, 0.27f, 0.55f, 1));
    for (const int x : {5, 400, 880, 1275}) EXPECT_TRUE(sdltest::PixelAt(shot, x, 360).Near(background, 2)) << x;
    SDL_FreeSurface(shot);
    testsupport::ResetEngineServices();
    engine::Engine::Reset();
}
