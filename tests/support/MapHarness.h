#pragma once
// The map scene headless, entered with chosen stored values and the last level's end state, or the page
// map's own scene, for a map scenario in a few lines:
//
//   MapHarness map({.passLevel = 8});
//   ASSERT_TRUE(map.ClickUi("Level8"));
//   EXPECT_EQ(map.OpenPanel(), "PlayPanel");
//
// Its data folder is packed as the board harness packs it (the shipped tables, a layout for each level
// of `levels`); the scene gets its first frame before the constructor returns. Input goes through the
// engine's input at the middle of the named UI object.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/LevelResult.h"
#include "platform/core/GameObject.h"
#include "support/BoardHarness.h"

namespace testsupport {

class MapHarness {
public:
    struct Setup {
        int passLevel = 1;  // the stored level to play next
        game::GameEndState endState = game::GameEndState::No;
        // The levels that ship a layout (a level without one stays locked on the maps).
        std::vector<int> levels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Extra table rows {table, "key|cell|..."}, as the board harness takes them.
        std::vector<std::pair<std::string, std::string>> rows = {};
        // Further stored values, written just before the scene loads.
        std::function<void()> store = {};
        bool mapB = false;  // the page map's own scene instead of the map scene
        // Enter the map through the loading screen, as a level's end does, instead of loading it at once.
        bool throughLoading = false;
        uint32_t seed = 1;
        engine::Vec2 screen = {540, 960};
    };

    explicit MapHarness(Setup setup);
    MapHarness() : MapHarness(Setup{}) {}

    // Taps the middle of the shown UI object of that name and runs the tap's two frames; false when none
    // is shown.
    bool ClickUi(const std::string& name) { return board_.ClickUi(name); }
    // Presses the middle of the named object, drags by (dx, dy) reference units (y up) over six frames
    // and releases; false when none is shown.
    bool Drag(const std::string& name, float dx, float dy, int frames = 6);
    // The pager's page (0 the map list, 1 the start page, 2 the town), and where it stands (0 to 1).
    int Page() const;
    float PagerPosition() const;
    // The top panel of the normal layer ("" none).
    std::string OpenPanel() const { return board_.OpenPanel(); }
    // The text of the shown text object of that name ("" when none is shown).
    std::string Text(const std::string& name) const;
    // The shown UI object of that name, or none.
    static engine::GameObject* Find(const std::string& name);

    int Lives() const { return board_.Lives(); }
    int Coins() const { return board_.Coins(); }
    int RunFor(float seconds) { return board_.RunFor(seconds); }
    GameHarness& game() { return board_.game(); }
    BoardHarness& board() { return board_; }

    // A board layout the maps' levels use.
    static std::string Layout();

private:
    static BoardHarness::Setup Pack(const Setup& setup);
    BoardHarness board_;
};

} // namespace testsupport
