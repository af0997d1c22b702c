#pragma once
// The level controller of the board scene. So far: the end state of the last level, which the shell
// reads, and the start routine, which builds the board in order as far as its builders exist.
#include <exception>

#include "flow/GameEndState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace game {

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instance;
    static inline GameEndState gameEndState = GameEndState::No;

    // The level start: the level data, the level's counters, the floor, cover, under-tile and candy
    // layers, in this order. A level that fails to load or build does not start.
    engine::Routine InitAllData();
    bool Starting() const { return startRoutine.Running(); }
    // A special was made: the assist meter's count of moves without one starts again. STAND-IN: empty
    // until the move cycle lands.
    void ChangeSkill() {}

    std::exception_ptr startError;  // why the level did not start, if it did not
    engine::RoutineHandle startRoutine;

protected:
    void Awake() override { instance = this; }
    void Start() override;

private:
    bool InitBoard();
};

} // namespace game
