// The game executable itself: the demo drawn offscreen and in a real window under Xvfb, the first
// launch's board under its tutorial's first step and the board's frame, checked through the
// screenshot of the last frame; no display; its command line and its folders.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <set>
#include <string>

#include "SdlTestSupport.h"
#include "platform/sdl/DemoScene.h"

namespace {
using sdltest::ReadText;

int RunCommand(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the game offscreen with args; its exit code (124 when it had to be stopped) and its stderr.
// The limit only stops a game that hangs: a sanitizer build painting 1080 x 1920 in software on a
// busy machine needs well over 20 s for a few hundred frames.
int RunOffscreen(const std::string& dir, const std::string& args, std::string& err, const std::string& env = "") {
    const std::string out = dir + "stderr.txt";
    const std::string cmd = "GAME_USER_DIR=" + dir + " " + env + " timeout 180 " + CANDY_EXE + " --offscreen --no-audio " +
                            args + " 2>" + out;
    int code = RunCommand(cmd);
    err = ReadText(out);
    return code;
}

bool HaveXvfb() { return RunCommand("command -v xvfb-run >/dev/null 2>&1") == 0; }

// What the demo's last frame must show at 540 x 960: the background in the corners, a red candy on
// the board's first cell, and a picture with many colours (sprites, texts), not a blank one.
void CheckDemoScreenshot(const std::string& path) {
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << "no screenshot at " << path << ": " << IMG_GetError();
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    sdltest::Rgb background = sdltest::Rgb::Of(engine::sdl::DemoScene::kBackground);
    EXPECT_TRUE(sdltest::PixelAt(shot, 2, 2).Near(background, 2));
    EXPECT_TRUE(sdltest::PixelAt(shot, 537, 957).Near(background, 2));
    // The board's first cell spans 52..140 x 150..238 of the 720 x 1280 layout, with its red candy at
    // 58..134; the window is 0.75 of it. The probe is below the candy's highlight.
    sdltest::Rgb candy = sdltest::PixelAt(shot, 72, 157);
    EXPECT_GT(candy.r, 180) << candy.r << "," << candy.g << "," << candy.b;
    EXPECT_LT(candy.g, 70);
    EXPECT_LT(candy.b, 80);
    std::set<int> colours;
    for (int y = 0; y < shot->h; y += 3)
        for (int x = 0; x < shot->w; x += 3) {
            sdltest::Rgb p = sdltest::PixelAt(shot, x, y);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 500u);
    SDL_FreeSurface(shot);
}
} // namespace

TEST(SdlGameWindow, DrawsTheDemoOffscreen) {
    std::string dir = sdltest::ScratchFolder("offscreen");
    std::string shot = dir + "demo.png";
    std::string cmd = std::string("GAME_USER_DIR=") + dir + " " + CANDY_EXE +
                      " --demo --offscreen --frames 10 --screenshot " + shot;
    ASSERT_EQ(RunCommand(cmd), 0) << cmd;
    CheckDemoScreenshot(shot);
}

TEST(SdlGameWindow, DrawsTheDemoInARealWindowUnderXvfb) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (Debian xvfb, xauth)";
    std::string dir = sdltest::ScratchFolder("window");
    std::string shot = dir + "demo.png";
    // With a display, SDL's D-Bus connection keeps memory to the end of the process; under the leak
    // checker that would read as a leak of ours, so this run leaves leaks to the offscreen one.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string env = "ASAN_OPTIONS='" + std::string(asan ? asan : "") + ":detect_leaks=0' GAME_USER_DIR=" + dir +
                      " SDL_AUDIODRIVER=dummy ";
    std::string cmd = env + "xvfb-run -a -s '-screen 0 800x1000x24' " + CANDY_EXE + " --demo --frames 20 --screenshot " + shot;
    ASSERT_EQ(RunCommand(cmd), 0) << cmd;
    CheckDemoScreenshot(shot);
}

TEST(SdlGameWindow, TheFirstLaunchOpensLevelOneOnItsTutorialsFirstStep) {
    std::string dir = sdltest::ScratchFolder("firstlaunch");
    std::string shot = dir + "board.png";
    // The start animation ends after 2.4 s and the first launch goes straight to the board; its
    // tutorial wakes 1.4 s later and the text panel slides in.
    std::string cmd = std::string("GAME_USER_DIR=") + dir + " " + CANDY_EXE +
                      " --offscreen --no-audio --frames 300 --screenshot " + shot;
    ASSERT_EQ(RunCommand(cmd), 0) << cmd;
    SDL_Surface* board = IMG_Load(shot.c_str());
    ASSERT_NE(board, nullptr) << IMG_GetError();
    // The board camera shows 2 x 7.77 world units over the 960 pixels; the 9 x 9 board's cells are
    // 0.76 apart, columns centred on x = 0, row 0 at y = -(0.26 x 9 + 1.32).
    const double perUnit = 960 / (2 * 7.77);
    // The body colours of the five candies of level 1 (red, orange, yellow, green, blue) where the
    // picture's centre lies.
    const sdltest::Rgb candies[] = {{240, 80, 87}, {255, 166, 70}, {255, 224, 86}, {100, 219, 105}, {87, 163, 245}};
    // The guided swap's four candies (row 4, columns 2 to 5) stand bright over the dark board; every
    // other cell lies under the mask, its candy darker than any candy's colour.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            const double x = 0.76 * (col + 1) - 9 * 0.38 - 0.38, y = 0.76 * row - 0.26 * 9 - 1.32;
            const sdltest::Rgb p = sdltest::PixelAt(board, int(270 + x * perUnit), int(480 - y * perUnit));
            bool candy = false;
            for (const sdltest::Rgb& c : candies) candy = candy || p.Near(c, 16);
            const bool guided = row == 4 && col >= 2 && col <= 5;
            EXPECT_EQ(candy, guided) << "cell " << row << "," << col << ": " << p.r << "," << p.g << "," << p.b;
        }
    // The guided candies: red, red, orange, red.
    for (const auto& [col, colour] : {std::pair{2, 0}, std::pair{3, 0}, std::pair{4, 1}, std::pair{5, 0}}) {
        const double x = 0.76 * (col + 1) - 9 * 0.38 - 0.38, y = 0.76 * 4 - 0.26 * 9 - 1.32;
        EXPECT_TRUE(sdltest::PixelAt(board, int(270 + x * perUnit), int(480 - y * perUnit)).Near(candies[colour], 16))
            << "column " << col;
    }
    const auto count = [&](int x0, int y0, int x1, int y1, sdltest::Rgb colour, int tolerance) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += sdltest::PixelAt(board, x, y).Near(colour, tolerance);
        return n;
    };
    // The hand between the two candies of the swap, its text on the pale panel below the board.
    EXPECT_GT(count(300, 520, 390, 600, {255, 255, 255}, 10), 200) << "the hand";
    EXPECT_GT(count(60, 790, 480, 940, {253, 240, 248}, 20), 10000) << "the text panel";
    EXPECT_GT(count(180, 800, 470, 910, {115, 38, 102}, 40), 300) << "the text";
    // The HUD lies under the mask: the red target icon is darker than a red candy.
    EXPECT_FALSE(sdltest::PixelAt(board, 192, 95).Near(candies[0], 24)) << "the red target";
    SDL_FreeSurface(board);
}

// Without a display the game stops at once and says how to run it instead: offscreen with a
// screenshot, or under a virtual display. Left to itself SDL would open an invisible window and the
// game would run on, unseen, until killed.
// The band of the board's frame runs straight through the joints of its pieces: along each side, the
// band's outer and inner edges stay on the same pixel rows (columns), but for a lone pixel where two
// pieces' soft edges overlap. A piece drawn a pixel off its neighbours shows as a run of them.
TEST(SdlGameWindow, TheBoardsFrameRunsWithoutASeam) {
    for (const auto& window : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        const int w = window.first, h = window.second;  // plain names: the lambdas below take them
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        SCOPED_TRACE(size);
        std::string dir = sdltest::ScratchFolder("frame-" + size);
        std::string shot = dir + "board.png";
        std::string err;
        // Before level 1's tutorial darkens the board (it wakes 1.4 s after the board, at frame 228).
        ASSERT_EQ(RunOffscreen(dir, "--frames 210 --size " + size + " --screenshot " + shot, err), 0) << err;
        SDL_Surface* board = IMG_Load(shot.c_str());
        ASSERT_NE(board, nullptr) << IMG_GetError();
        // Level 1's 9 x 9 board under the board camera's 2 x 7.77 units: the cells' outer edges lie
        // 3.42 units left and right of the centre line, 2.80 above and 4.04 below the centre; the band
        // runs 0.07 units beyond them.
        const double unit = h / (2 * 7.77);
        const auto px = [&](double x) { return int(std::lround(w / 2.0 + x * unit)); };
        const auto py = [&](double y) { return int(std::lround(h / 2.0 - y * unit)); };
        // The band's light colour against the purple around it, by the green channel: 232 against 69.
        const auto band = [&](int x, int y) { return sdltest::PixelAt(board, x, y).g >= (69 + 232) / 2; };
        struct Side {
            const char* name;
            bool across;     // runs left to right
            double at;       // the cells' edge, units
            int outward;     // +1: the band lies to the right of (below) it on screen
        } sides[] = {{"bottom", true, -4.04, 1}, {"top", true, 2.80, -1}, {"left", false, -3.42, -1}, {"right", false, 3.42, 1}};
        for (const Side& side : sides) {
            SCOPED_TRACE(side.name);
            // Along the side, clear of the rounded corners.
            const int from = side.across ? px(-3.42 + 0.2) : py(2.80 - 0.2), to = side.across ? px(3.42 - 0.2) : py(-4.04 + 0.2);
            const int start = (side.across ? py(side.at) : px(side.at)) - side.outward * int(unit * 0.04);
            std::map<std::pair<int, int>, int> profiles;
            std::vector<std::pair<int, int>> along;
            for (int a = std::min(from, to); a <= std::max(from, to); ++a) {
                int first = -1, last = -1;
                for (int k = 0; k < int(unit * 0.2); ++k) {
                    const int b = start + side.outward * k;
                    if (side.across ? band(a, b) : band(b, a)) {
                        if (first < 0) first = k;
                        last = k;
                    }
                }
                along.push_back({first, last});
                profiles[{first, last}]++;
            }
            const auto common = std::max_element(profiles.begin(), profiles.end(),
                                                 [](const auto& x, const auto& y) { return x.second < y.second; })->first;
            EXPECT_GE(common.first, 0) << "no band found";
            EXPECT_GE(common.second - common.first + 1, int(unit * 0.05)) << "the band is too thin";
            int off = 0;
            std::string first;
            for (size_t i = 1; i < along.size(); ++i)
                if (along[i] != common && along[i - 1] != common && off++ == 0)
                    first = "at " + std::to_string(i) + " of " + std::to_string(along.size()) + ": " +
                            std::to_string(along[i].first) + ".." + std::to_string(along[i].second) + " instead of " +
                            std::to_string(common.first) + ".." + std::to_string(common.second);
            EXPECT_EQ(off, 0) << "the band leaves its rows, first " << first;
        }
        SDL_FreeSurface(board);
    }
}

TEST(SdlGameWindow, SaysSoWhenThereIsNoDisplay) {
    std::string dir = sdltest::ScratchFolder("nodisplay");
    for (const char* driver : {"SDL_VIDEODRIVER=x11", ""}) {
        SCOPED_TRACE(*driver ? driver : "SDL's own choice of driver");
        std::string out = dir + "stderr.txt";
        std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + driver + " GAME_USER_DIR=" + dir +
                          " timeout 20 " + CANDY_EXE + " 2>" + out;
        EXPECT_EQ(RunCommand(cmd), 3);
        const std::string message = ReadText(out);
        EXPECT_NE(message.find("no display"), std::string::npos) << message;
        EXPECT_NE(message.find("--offscreen"), std::string::npos) << message;
        EXPECT_NE(message.find("xvfb-run"), std::string::npos) << message;
    }
}

// Each refused command line names the option and the value it refused, then gives the usage.
TEST(CandyCommandLine, BadValuesGiveTheUsageAndExitTwo) {
    std::string dir = sdltest::ScratchFolder("command-line");
    const struct {
        const char* args;
        const char* said;  // in the message before the usage
    } bad[] = {
        {"--frames -1", "--frames \"-1\": must be a whole number from 1"},
        {"--frames 0", "--frames \"0\""},
        {"--frames abc", "--frames \"abc\""},
        {"--frames 0x10", "--frames \"0x10\""},
        {"--frames 2147483648", "--frames \"2147483648\""},
        {"--frames 5abc", "--frames \"5abc\""},
        {"--frames 1e9", "--frames \"1e9\""},
        {"--frames ' 5'", "--frames \" 5\""},
        {"--frames ''", "--frames \"\""},
        {"--frames", "--frames needs a value"},
        {"--size 30000x30000", "--size \"30000x30000\": must be WxH"},
        {"--size 100000x1", "--size \"100000x1\""},
        {"--size 63x100", "--size \"63x100\""},
        {"--size 540x8193", "--size \"540x8193\""},
        {"--size 540", "--size \"540\""},
        {"--size 540x960x2", "--size \"540x960x2\""},
        {"--size -540x960", "--size \"-540x960\""},
        {"--size 540x960abc", "--size \"540x960abc\""},
        {"--tap 10,10@0", "--tap \"10,10@0\": must be X,Y@F"},
        {"--tap 10,10@-3", "--tap \"10,10@-3\""},
        {"--tap 10,10@x", "--tap \"10,10@x\""},
        {"--tap 10,10", "--tap \"10,10\""},
        {"--tap 10@5", "--tap \"10@5\""},
        {"--tap 1e3,10@5", "--tap \"1e3,10@5\""},
        {"--tap nan,10@5", "--tap \"nan,10@5\""},
        {"--tap 10,-1@5", "--tap \"10,-1@5\""},
        {"--tap 10,10@5x", "--tap \"10,10@5x\""},
        {"--drag 10,10@5", "--drag \"10,10@5\": must be X,Y:X2,Y2@F"},
        {"--drag 10,10:20,20@x", "--drag \"10,10:20,20@x\""},
        {"--key escape@0", "--key \"escape@0\": must be NAME@F"},
        {"--key escape@abc", "--key \"escape@abc\""},
        {"--key escape", "--key \"escape\""},
        {"--key @5", "--key \"@5\""},
        {"--key escape@5.5", "--key \"escape@5.5\""},
        // Key names the game does not read.
        {"--key esc@5", "--key \"esc@5\": \"esc\" is no key the game reads"},
        {"--key Escape@5", "--key \"Escape@5\": \"Escape\" is no key the game reads"},
        {"--key f1@3", "--key \"f1@3\": \"f1\" is no key the game reads"},
        {"--seed -1", "--seed \"-1\": must be a whole number from 0 to 4294967295"},
        {"--seed 4294967296", "--seed \"4294967296\""},
        {"--seed 12x", "--seed \"12x\""},
        {"--unknown", "unknown option --unknown"},
        {"-x 3", "unknown option -x"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.args);
        std::string err;
        EXPECT_EQ(RunOffscreen(dir, std::string("--frames 1 ") + c.args, err), 2);
        EXPECT_NE(err.find(std::string("candy: ") + c.said), std::string::npos) << err;
        EXPECT_LT(err.find("candy: "), err.find("usage: candy")) << err;
    }
    std::string err;
    EXPECT_EQ(RunOffscreen(dir, "--frames 2 --size 64x64 --tap 10.5,20@1 --key escape@2 --key q@1 --key 7@2 --full-repaint --seed 4294967295", err), 0) << err;
    // An offscreen run has no window to close: without a frame count it would never end.
    const std::string out = dir + "offscreen.txt";
    EXPECT_EQ(RunCommand("GAME_USER_DIR=" + dir + " timeout 20 " + CANDY_EXE + " --offscreen --no-audio 2>" + out), 2);
    err = ReadText(out);
    EXPECT_NE(err.find("candy: --offscreen needs --frames N"), std::string::npos) << err;
    EXPECT_NE(err.find("usage: candy"), std::string::npos) << err;
}

TEST(CandyCommandLine, AScreenshotThatCannotBeWrittenFails) {
    std::string dir = sdltest::ScratchFolder("screenshot-fails");
    for (const std::string& target : {std::string("/dev/full"), dir + "missing-folder/shot.png"}) {
        SCOPED_TRACE(target);
        std::string err;
        EXPECT_NE(RunOffscreen(dir, "--frames 1 --size 64x64 --screenshot " + target, err), 0);
        EXPECT_NE(err.find("could not write the screenshot " + target), std::string::npos) << err;
    }
}

// Started away from its data folder, without GAME_DATA, the game names the folder it looked in.
TEST(CandyCommandLine, NoDataFolderStopsWithTheFolderItLookedIn) {
    std::string dir = sdltest::ScratchFolder("no-data");
    const std::string copy = dir + "candy";
    std::filesystem::copy_file(CANDY_EXE, copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
    const std::string out = dir + "stderr.txt";
    EXPECT_EQ(RunCommand("env -u GAME_DATA GAME_USER_DIR=" + dir + " timeout 20 " + copy +
                         " --offscreen --no-audio --frames 1 2>" + out), 3);
    const std::string err = ReadText(out);
    EXPECT_NE(err.find("no data folder: looked in " + dir + "data"), std::string::npos) << err;
    EXPECT_NE(err.find("GAME_DATA"), std::string::npos) << err;
    // The demo needs no data.
    EXPECT_EQ(RunCommand("env -u GAME_DATA GAME_USER_DIR=" + dir + " timeout 20 " + copy +
                         " --demo --offscreen --no-audio --frames 1 2>" + out), 0) << ReadText(out);
}

TEST(CandyCommandLine, AnUnusableGameDataStopsWithAMessage) {
    std::string dir = sdltest::ScratchFolder("game-data");
    std::fclose(std::fopen((dir + "a-file").c_str(), "w"));
    for (const std::string& data : {dir + "missing", dir + "a-file"}) {
        SCOPED_TRACE(data);
        std::string err;
        EXPECT_NE(RunOffscreen(dir, "--frames 1 --size 64x64", err, "GAME_DATA=" + data), 0);
        EXPECT_NE(err.find("GAME_DATA=" + data + " names no readable folder"), std::string::npos) << err;
    }
    // A folder that holds no data: the first table the game reads is named.
    std::string err;
    EXPECT_EQ(RunOffscreen(dir, "--frames 1 --size 64x64", err, "GAME_DATA=" + dir), 3);
    EXPECT_NE(err.find("candy: the game's data cannot be read: data file "), std::string::npos) << err;
    // A usable one is named in the log.
    const std::string data = (std::filesystem::path(CANDY_EXE).parent_path() / "data").string() + "/";
    EXPECT_EQ(RunOffscreen(dir, "--frames 1 --size 64x64", err, "GAME_DATA=" + data), 0);
    EXPECT_NE(err.find("data folder: " + data + " (GAME_DATA)"), std::string::npos) << err;
}
