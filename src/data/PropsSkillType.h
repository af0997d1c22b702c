#pragma once
// The two kinds of boosters, stored and converted by their numeric values.

namespace game {

// In-level boosters: hammer, column, row and board shuffle.
enum class PropsSkillType : int {
    PropsSkill_0 = 0,
    PropsSkill_1 = 1,
    PropsSkill_2 = 2,
    PropsSkill_3 = 12,
};

// Pre-level boosters, chosen on a level's start panel.
enum class PlayPropsSkvelmoraillType : int {
    PlayPropsSkill_0 = 0,
    PlayPropsSkill_1 = 1,
    PlayPropsSkill_2 = 2,
};

} // namespace game
