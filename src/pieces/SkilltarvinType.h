#pragma once
// The special-candy kind a piece carries; None for a plain piece.
namespace game {

enum class SkilltarvinType : int {
    None = 0,
    X_SKILL = 1,  // plane
    H_SKILL = 2,  // row clearer
    V_SKILL = 3,  // column clearer
    L_SKILL = 4,
    T_SKILL = 5,
    C_SKILL = 6,  // colour bomb
    S_SKILL = 7,
    CC_SKILL = 8,
    WJJ_SKILL = 9,
    WJJ_SKILL1 = 10,
    WJJ_SKILL2 = 11,
    WJJ_SKILL3 = 12,
};

} // namespace game
