#pragma once
// A player at the game window: mouse events through the window's own event queue, and level 1 picked
// on the map and played move after move until the win panel shows. Used by the window's tests and by
// the paint benchmarks.
#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/sdl/SdlApp.h"

namespace sdltest {

// A mouse event of the left button at a window pixel, queued for the window's next event pump.
void PushMouse(Uint32 type, float x, float y);
// The open panel of the normal layer, or "".
std::string OpenPanel();

// It waits until the board takes a touch and has come to rest, picks the best swap it sees and drags
// it with the mouse, one pixel path over four frames.
class WindowPlayer {
public:
    struct Move {
        int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
        int worth = 0;
    };

    int swaps = 0;
    bool stuck = false;  // the board had no move the player could see

    void Tick();
    // The best swap on the board: a pair of specials, then a colour bomb, a row or column clearer, a
    // crossing or a square, a special swapped away, then a plain line; lower rows first.
    static std::optional<Move> Best();
    // The board takes a swap and nothing on it moves: what the player waits for.
    static bool Waiting();
    bool dragging() const { return dragStep_ >= 0; }

private:
    void Drag();

    int dragStep_ = -1;
    int restFrames_ = 0;
    engine::Vec2 from_, to_;
};

// The offscreen window level 1 is played in: w x h, no sound, frames enough for any play (a
// LevelOneInWindow ends the run once the win panel has shown), stored values in `userFolder`.
engine::sdl::AppOptions LevelWindowOptions(int w, int h, const std::string& userFolder);
// Once the window is open: the game's scenes, a fixed seed, and the map to pick level 1 on.
void OpenTheMap();

// Level 1 played in an open window from the map: level 1's button tapped at frame 30, then a
// WindowPlayer until the win panel has shown for `panelFrames` frames, when the game is asked to quit.
// Hooks itself into the frames between construction and destruction; made once the window is open.
class LevelOneInWindow {
public:
    // What a frame shows, as the paint benchmarks sort frames.
    enum class Stage { Other, Idle, Cascade, WinPanel };

    explicit LevelOneInWindow(int panelFrames = 90);
    ~LevelOneInWindow();
    LevelOneInWindow(const LevelOneInWindow&) = delete;
    LevelOneInWindow& operator=(const LevelOneInWindow&) = delete;

    // The stage of the frame being run (read it in its draw phase).
    Stage stage() const;
    // Called between frames, after the player's turn (frame = frames run so far).
    std::function<void(int frame)> onFrame;

    WindowPlayer player;
    int frame = 0, shownAt = -1, movesAtWin = -1;
    bool tapped = false, boardSeen = false;

private:
    void BetweenFrames();
    int panelFrames_ = 90;
    bool cascading_ = false, moved_ = false;
    int swapsSeen_ = 0;
};

} // namespace sdltest
