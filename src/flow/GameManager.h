#pragma once
// The level controller of the board scene. So far: the end state and rewards of the last level, the
// busy flags and loss marks the board's display reads and writes, the start routine, which builds
// the board in order as far as its builders exist, sets up the display and, 0.4 s later, starts the
// first fall-and-refill passes, and the spending of a move as far as the board's bookkeeping needs it.
#include <exception>

#include "flow/GameEndData.h"
#include "flow/GameEndState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace game {

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instance;
    static inline GameEndState gameEndState = GameEndState::No;
    static inline GameEndData gameEndData;
    static inline bool playCrown = false;
    static inline bool isLose = false;    // some level of this run was lost
    static inline int isLoseCount = 0;    // levels lost in this run

    // The level start: the level data, the level's counters, the floor, cover, under-tile and candy
    // layers, then the board's display, in this order; 0.3 s and 0.1 s later, StartGame. A level that
    // fails to load or build, or that the display cannot show, does not start.
    engine::Routine InitAllData();
    bool Starting() const { return startRoutine.Running(); }
    // A special was made: the assist meter's count of moves without one starts again.
    void ChangeSkill() { NoChangeskill = 0; }
    // One move is spent: the hit records of covers and pieces and the removal ids start again, one
    // move is taken off and counted as used. STAND-IN until the move cycle lands: nothing else of a
    // move (the assist meter, the end-of-move check, the per-move obstacles) runs yet.
    void ObjWait();
    // The board camera shakes. STAND-IN until the camera's animation: it only counts the shakes.
    void ShakeCamera() { ++cameraShakes; }
    // A level was lost or left: the crown streak ends and the losses in a row go up by one.
    // STAND-IN until the level controller lands.
    void LoseGame();
    // The board opens for play: the level's first fall-and-refill passes. STAND-IN: only the passes
    // until the level controller lands.
    void StartGame();
    // The first passes of a level queue more: the move-end check runs. STAND-IN: logged and counted.
    void StartWait(bool isPdBz);
    // A drop pass ended: the hint and dead-board timer starts again. STAND-IN: logged and counted.
    void GuideWarn();

    // Busy flags: while one is set, the board and its buttons take no touch.
    bool wait = false;
    bool gamePaused = false;
    bool shufflePlayIng = false;  // the board shuffles: no piece falls straight down
    bool skillPlayIng = false;    // a special fires: no piece falls straight down
    bool propsSkillIng = false;  // a booster's effect plays
    bool debugMove = false;      // developer free moves: swaps without any test, no move spent
    int NoChangeskill = 0;       // moves since the last new special
    int cameraShakes = 0;        // STAND-IN record of ShakeCamera
    int startWaitCalls = 0;       // STAND-IN records of StartWait and GuideWarn
    int guideWarnCalls = 0;

    static constexpr const char* kLoseGameKey = "Velmoralosegame";  // levels lost in a row

    std::exception_ptr startError;  // why the level did not start, if it did not
    engine::RoutineHandle startRoutine;

protected:
    void Awake() override { instance = this; }
    void Start() override;

private:
    bool InitBoard();
};

} // namespace game
