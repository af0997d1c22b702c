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
// it with the mouse, one pixel path over four frames. While a tutorial step shows it does what the
// step asks: the guided swap, or the next button.
class WindowPlayer {
public:
    struct Move {
        int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
        int worth = 0;
    };

    int swaps = 0;
    // The tutorial's steps played: its guided swaps (counted in `swaps` too) and next-button presses.
    int guidedSwaps = 0, nextPresses = 0;
    bool stuck = false;   // the board had no move the player could see
    engine::Vec2 offset;  // the play area's corner in the window

    void Tick();
    // The best swap on the board: a pair of specials, then a colour bomb, a row or column clearer, a
    // crossing or a square, a special swapped away, then a plain line; lower rows first.
    static std::optional<Move> Best();
    // The board takes a swap and nothing on it moves: what the player waits for.
    static bool Ready();
    // A cell's centre in the play area's pixels.
    static engine::Vec2 Pixel(int row, int col);
    bool dragging() const { return dragStep_ >= 0; }

private:
    void Drag();
    void Guided();

    int dragStep_ = -1;
    int restFrames_ = 0;
    engine::Vec2 from_, to_;
};

// The offscreen window level 1 is played in: w x h, no sound, frames enough for any play (a
// LevelOneInWindow ends the run once the win panel has shown), stored values in `userFolder`.
engine::sdl::AppOptions LevelWindowOptions(int w, int h, const std::string& userFolder);
// Once the window is open: the game's scenes, a fixed seed, and the map to pick level 1 on.
void OpenTheMap();

// Level 1 played in an open window from the map: level 1's button tapped at frame 30, its start
// panel's Play at frame 70, then a WindowPlayer until the win panel has shown for `panelFrames`
// frames, when the game is asked to quit. Hooks itself into the frames between construction and
// destruction; made once the window is open, with its play area.
class LevelOneInWindow {
public:
    // What a frame shows, as the paint benchmarks sort frames.
    enum class Stage { Other, Idle, Cascade, WinPanel };

    explicit LevelOneInWindow(const SDL_Rect& playArea, int panelFrames = 90);
    ~LevelOneInWindow();
    LevelOneInWindow(const LevelOneInWindow&) = delete;
    LevelOneInWindow& operator=(const LevelOneInWindow&) = delete;

    // The stage of the frame being run (read it in its draw phase).
    Stage stage() const;
    // Called between frames, after the player's turn (frame = frames run so far).
    std::function<void(int frame)> onFrame;

    // A point of a 540 x 960 phone's window in this one: the play area shows the same layout, scaled
    // and centred.
    engine::Vec2 At540(float x, float y) const;

    WindowPlayer player;
    int frame = 0, shownAt = -1, movesAtWin = -1;
    bool tapped = false;  // the tap on level 1 opened its start panel
    bool boardSeen = false;

private:
    void BetweenFrames();
    SDL_Rect area_{};
    int panelFrames_ = 90;
    bool cascading_ = false, moved_ = false;
    int swapsSeen_ = 0;
};

} // namespace sdltest
