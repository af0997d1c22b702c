#pragma once
// The special-candy kind a piece carries; None for a plain piece. The kinds 7 to 12 name skill hits and
// never sit on a piece.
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

// The kind's name as skill ids carry it ("H_SKILL").
constexpr const char* SkilltarvinTypeName(SkilltarvinType kind) {
    switch (kind) {
    case SkilltarvinType::None: return "None";
    case SkilltarvinType::X_SKILL: return "X_SKILL";
    case SkilltarvinType::H_SKILL: return "H_SKILL";
    case SkilltarvinType::V_SKILL: return "V_SKILL";
    case SkilltarvinType::L_SKILL: return "L_SKILL";
    case SkilltarvinType::T_SKILL: return "T_SKILL";
    case SkilltarvinType::C_SKILL: return "C_SKILL";
    case SkilltarvinType::S_SKILL: return "S_SKILL";
    case SkilltarvinType::CC_SKILL: return "CC_SKILL";
    case SkilltarvinType::WJJ_SKILL: return "WJJ_SKILL";
    case SkilltarvinType::WJJ_SKILL1: return "WJJ_SKILL1";
    case SkilltarvinType::WJJ_SKILL2: return "WJJ_SKILL2";
    case SkilltarvinType::WJJ_SKILL3: return "WJJ_SKILL3";
    }
    return "";
}

} // namespace game
