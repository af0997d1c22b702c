// A play recorded by the game window (--record) replays headless to the same checks: a player's
// recording of a fault is a test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SdlTestSupport.h"
#include "platform/headless/PlayReplay.h"
#include "platform/io/PlayLog.h"
#include "support/Replays.h"

namespace {

int RunCommand(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The window pixel of a cell of a 9 x 9 board in a 540 x 960 window (row 0 the bottom one).
std::string Pixel(int row, int col) {
    const double perUnit = 960 / (2 * 7.77);
    const double x = 0.76 * (col + 1) - 9 * 0.38 - 0.38, y = 0.76 * row - 0.26 * 9 - 1.32;
    return std::to_string(int(270 + x * perUnit)) + "," + std::to_string(int(480 - y * perUnit));
}

TEST(RecordedPlay, APlayRecordedInTheWindowReplaysHeadlessToTheSameChecks) {
    const std::string dir = sdltest::ScratchFolder("recorded");
    const std::string play = dir + "window.play";
    // A first launch: the start scene, then level 1's board; drags one cell to the right, one a second,
    // some of them swaps, others refused, and the back key at the end.
    std::string input;
    for (int i = 0; i < 8; ++i)
        input += " --drag " + Pixel(i % 6, i % 8) + ":" + Pixel(i % 6, i % 8 + 1) + "@" + std::to_string(320 + 60 * i);
    input += " --key escape@790";
    // Painting in software is slow under the sanitizers: the limit is generous.
    const std::string cmd = "GAME_USER_DIR=" + dir + " timeout 240 " + CANDY_EXE +
                            " --offscreen --no-audio --frames 800 --record " + play + input;
    ASSERT_EQ(RunCommand(cmd), 0) << cmd;

    const engine::PlayLog recorded = engine::PlayLog::ReadFile(play);
    EXPECT_EQ(recorded.start.scene, "velmoralogin");
    EXPECT_EQ(recorded.start.platform, "Desktop");
    EXPECT_EQ(recorded.Frames(), 800);
    const auto checks = recorded.Checks();
    ASSERT_EQ(checks.size(), 9u);  // before each press and at the end
    std::string moves;
    for (const auto& [name, value] : checks.back().values)
        if (name == "move") moves = value;
    EXPECT_NE(moves, "0") << "no drag was a swap: the play tests little";
    const engine::PlayLog replayed = testsupport::ReplayInGame(recorded);
    EXPECT_EQ(engine::headless::FirstDifference(recorded, replayed), "");
}

} // namespace
