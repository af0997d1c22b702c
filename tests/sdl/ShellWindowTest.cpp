// The game's own scenes in the window, checked through screenshots: the loading screen half way through
// a scene change, and the quit panel the back key opens on the map.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "SdlTestSupport.h"
#include "shell/LoadingObj.h"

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
    sdltest::Rgb plain = map.At(5, 5), dimmed = quit.At(5, 5);
    EXPECT_GT(plain.b, 150);                  // the map's sky
    EXPECT_LT(dimmed.b, plain.b * 6 / 10);   // the panel's dark backdrop over it
}
