// The combination a swapped pair of pieces makes, for every pair of kinds a piece can carry.
#include <gtest/gtest.h>

#include "data/Ulti.h"
#include "play/match/SkillTypeMax.h"
#include "play/pieces/Obj.h"
#include "support/BoardHarness.h"

namespace {

using game::SkillTypeMax;
using game::SkilltarvinType;

// Both kinds are overwritten on the same two candies for each pair and the answer is asked at
// once, so no swap or clearing takes part and nothing has to be reset between pairs.
TEST(Combination, EveryPairOfKindsHasItsCombinationWhicheverComesFirst) {
    testsupport::BoardHarness board(testsupport::BoardHarness::KeysLevel("A B"));
    game::Obj& a = *board.PieceAt(0, 0);
    game::Obj& b = *board.PieceAt(0, 1);
    using K = SkilltarvinType;
    // A kind's position here is its row and its column in the table, so a new kind needs both, and
    // the loop bounds raised with them. L and T give the same answers throughout; H and V part
    // only beside X, as XH9 and XV10.
    const K kinds[] = {K::None, K::X_SKILL, K::H_SKILL, K::V_SKILL, K::L_SKILL, K::T_SKILL, K::C_SKILL};
    using M = SkillTypeMax;
    // Rows and columns in the order of `kinds`.
    const M table[7][7] = {
        {M::None, M::None, M::None, M::None, M::None, M::None, M::None},
        {M::None, M::XX7, M::XH9, M::XV10, M::XT8, M::XT8, M::C3Skill},
        {M::None, M::XH9, M::H_V_HV4, M::H_V_HV4, M::HL_VL5, M::HL_VL5, M::C3Skill},
        {M::None, M::XV10, M::H_V_HV4, M::H_V_HV4, M::HL_VL5, M::HL_VL5, M::C3Skill},
        {M::None, M::XT8, M::HL_VL5, M::HL_VL5, M::HL_VL6, M::HL_VL6, M::C3Skill},
        {M::None, M::XT8, M::HL_VL5, M::HL_VL5, M::HL_VL6, M::HL_VL6, M::C3Skill},
        {M::None, M::C3Skill, M::C3Skill, M::C3Skill, M::C3Skill, M::C3Skill, M::C2Max},
    };
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j) {
            a.data.skillType = kinds[i];
            b.data.skillType = kinds[j];
            EXPECT_EQ(int(game::Ulti::PD_IsCSkill(a, b)), int(table[i][j]))
                << game::SkilltarvinTypeName(kinds[i]) << " + " << game::SkilltarvinTypeName(kinds[j]);
        }
    // In both calls the second argument's kind is named first, and None is spelled out like the
    // others.
    EXPECT_EQ(game::Ulti::GetSkillStr(K::C_SKILL, K::None), "None_C_SKILL");
    EXPECT_EQ(game::Ulti::GetSkillStr(K::L_SKILL, K::X_SKILL), "X_SKILL_L_SKILL");
}

} // namespace
