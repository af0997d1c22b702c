#pragma once
// The combination a swapped pair of specials makes; None (also named C1) when at most one of them is a
// special. There is no value 1.
namespace game {

enum class SkillTypeMax : int {
    None = 0,
    C1 = 0,
    C2Max = 2,    // colour bomb + colour bomb
    C3Skill = 3,  // colour bomb + any other special
    H_V_HV4 = 4,  // row or column + row or column
    HL_VL5 = 5,   // row or column + L or T
    HL_VL6 = 6,   // L or T + L or T
    XX7 = 7,      // plane + plane
    XT8 = 8,      // plane + L or T
    XH9 = 9,      // plane + row
    XV10 = 10,    // plane + column
};

} // namespace game
