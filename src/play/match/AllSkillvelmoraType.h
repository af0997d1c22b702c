#pragma once
// The kind of effect one activation of a special or a combination draws.
namespace game {

enum class AllSkillvelmoraType : int {
    None = 0,
    X_SKILL = 1,   // a plane taking off
    H_SKILL = 2,   // a row clear
    V_SKILL = 3,   // a column clear
    L_SKILL = 4,   // a 5x5 blast
    T_SKILL = 5,   // a 5x5 blast
    C_SKILL = 6,   // nothing
    HH_Skill = 7,  // nothing
    VV_Skill = 8,  // nothing
    TT_Skill = 9,  // wrapped + wrapped
    TH_Skill = 10, // striped + wrapped with a row special in the pair
    TV_Skill = 11, // striped + wrapped with a column special
};

} // namespace game
