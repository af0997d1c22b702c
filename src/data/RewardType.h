#pragma once
// The kinds of reward the game grants, by their stored numeric values.

namespace game {

// Reward kinds: coins, boosters, lives, infinite lives and timed boosters.
enum class RewardType : int {
    Reward00 = 0,      // coins
    Reward01 = 1,      // in-level booster PropsSkill_0
    Reward02 = 2,      // in-level booster PropsSkill_1
    Reward03 = 3,      // in-level booster PropsSkill_2
    Reward04 = 4,      // pre-level booster 0
    Reward05 = 5,      // pre-level booster 1
    Reward06 = 6,      // pre-level booster 2
    Reward07 = 7,      // lives
    Reward08 = 8,      // infinite lives, count x 1800 s
    Reward09 = 9,      // infinite lives, count x 3600 s
    TimeSkill10 = 10,  // timed pre-level booster 0, count minutes
    TimeSkill11 = 11,  // timed pre-level booster 1, count minutes
    TimeSkill12 = 12,  // timed pre-level booster 2, count minutes
    Reward044 = 13,    // in-level booster PropsSkill_3
};

} // namespace game
