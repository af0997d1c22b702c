// A level played in the window: picked on the map with a tap, then swapped by mouse drags that go
// through the window's own event queue, move after move, until the win panel shows; checked through
// the game's state and the screenshot of the last frame.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <string>

#include "SdlTestSupport.h"
#include "WindowPlayer.h"
#include "platform/core/Engine.h"
#include "platform/sdl/SdlApp.h"
#include "support/TestEnvironment.h"

TEST(BoardWindow, LevelOnePickedOnTheMapIsWonByDraggingInTheWindow) {
    const std::string dir = sdltest::ScratchFolder("board-window-win");
    testsupport::ResetEngineServices();
    engine::Engine::Reset();
    engine::sdl::AppOptions options = sdltest::LevelWindowOptions(540, 960, dir + "user");
    options.screenshot = dir + "win.png";
    engine::sdl::SdlApp app(options);
    ASSERT_TRUE(app.Open()) << app.error();
    sdltest::OpenTheMap();

    sdltest::LevelOneInWindow play;
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(play.tapped);
    EXPECT_TRUE(play.boardSeen) << "the tap on level 1 did not open the board";
    EXPECT_FALSE(play.player.stuck);
    EXPECT_GT(play.shownAt, 0) << "no win panel after " << play.player.swaps << " swaps";
    // Every drag was taken as a swap and spent one of level 1's 20 moves.
    EXPECT_EQ(20 - play.movesAtWin, play.player.swaps);

    // The last frame shows the panel over the dimmed board: its pale frame, its three gold stars (all
    // won: the bonus turns the moves left into points), the green continue button, and below the
    // panel the board and the mascot darkened by the backdrop.
    SDL_Surface* shot = IMG_Load(options.screenshot.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    const auto at = [shot](int x, int y) { return sdltest::PixelAt(shot, x, y); };
    EXPECT_TRUE(at(100, 450).Near({250, 227, 241}, 20)) << "the panel's frame";
    for (const int x : {180, 270, 360}) EXPECT_TRUE(at(x, 405).Near({255, 210, 58}, 24)) << "the star at " << x;
    EXPECT_TRUE(at(215, 630).Near({92, 190, 68}, 30)) << "the continue button";
    const sdltest::Rgb below = at(270, 800);
    EXPECT_LT(below.r + below.g + below.b, 200) << "the backdrop";
    SDL_FreeSurface(shot);
    testsupport::ResetEngineServices();
    engine::Engine::Reset();
}
