#pragma once
// What a piece is doing.
namespace game {

enum class ObjState : int {
    None = 0,
    MoveIng = 1,
    Drop = 2,
    ReMoveIng = 3,
    WaitRemove = 4,
    WaitSkillTwoRemove = 5,
    RemoveOK = 6,
    Finding = 7,
};

} // namespace game
