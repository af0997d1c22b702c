#pragma once
// The level's session state: the rule flags that the board's rules read and the board's display sets
// (the win, its bonus and its skip, the pause, an armed booster, the quiet time after a chain block, a
// launcher filling). The level owns it: each level starts a new session, with the level's statics
// (engine::Statics::ResetLevel). The display keeps its names for these flags, bound to the session.
#include "platform/core/Clock.h"

namespace game {

struct LevelSession {
    bool isWin = false;              // the level is won: the board takes no touch
    bool bwins = true;               // the periodic win check runs: false once the level is won or lost
    bool bwinsendskill = false;      // the bonus converts moves (or was skipped): removed pieces are coins
    bool isSkip = false;             // the bonus was skipped or has ended: the board stands still
    bool isWinMoveEnd = false;       // the bonus has fired every special
    bool isPaused = false;           // the pause menu is open
    bool isLost = false;             // the level was lost or left: no second loss, the clock stops
    bool bsendskilling = false;      // start specials fly onto the board
    bool propsSkillReadyIng = false; // a booster is armed and waits for its cell
    bool wjjing = false;             // a launcher fills: the next drop pass waits for it
    double nttime = engine::Clock::kNeverMs;  // game ms when a chain block last went

    // The session of the level on the board (or of the last one, after the board was left).
    static LevelSession& Current();
    // A new level: every flag as a level starts.
    static void Begin();
};

} // namespace game
