#pragma once
// What the level panels' tests share: a small level that every level number may use, panels on screen
// by name, the specials on a board, and the video readiness of the window's advert path.
#include <algorithm>
#include <string>

#include "platform/host/Application.h"
#include "support/BoardHarness.h"

namespace paneltest {

// A 5 x 5 level with a target it does not meet by itself.
inline std::string Level(int moves = 20) {
    return testsupport::BoardHarness::LevelJson({.floor = testsupport::BoardHarness::Uniform(5, 5), .moves = moves,
                                                 .targets = R"([{"A": 200}])"});
}

// The level as level `number` of a fresh board, with the same layout for the levels after it.
inline testsupport::BoardHarness::Setup At(int number, int following = 2) {
    testsupport::BoardHarness::Setup setup{.level = Level(), .number = number};
    for (int n = number + 1; n <= number + following; ++n) setup.layouts[n] = Level();
    return setup;
}

// How many specials of a kind letter ("C", "T", "X", ...) the board shows; "" counts them all.
inline int Specials(const testsupport::BoardHarness& board, const std::string& kind = "") {
    const std::string picture = board.Picture();
    int n = 0;
    for (size_t at = picture.find('*'); at != std::string::npos; at = picture.find('*', at + 1))
        n += kind.empty() || picture.compare(at + 1, kind.size(), kind) == 0;
    return n;
}

// A rewarded video is ready and granted at once (the editor's way), or none is (the window's).
inline void VideoReady(bool ready) {
    engine::Application::SetPlatform(ready ? engine::Application::kEditor : engine::Application::kHeadless);
}

} // namespace paneltest
