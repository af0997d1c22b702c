// The board queries of the game-wide helpers that the match test, the swaps and the goal credit ask:
// neighbours of a piece, the cell test, the kind of a swapped pair, the keys counted without a flight.
#include <algorithm>
#include <array>

#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/Ulti.h"
#include "play/match/SkillTypeMax.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
// Below, above, left, right.
constexpr std::array<std::array<int, 2>, 4> kAround = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

ObjList Around(const Obj& obj, bool sameType) {
    ObjList out;
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return out;
    // A board position stores the row in x and the column in y, so the offsets are added as row
    // first, column second.
    const int row = int(obj.data.pos.x), col = int(obj.data.pos.y);
    for (const auto& d : kAround) {
        const int r = row + d[0], c = col + d[1];
        // This test also proves that the cell holds a piece, which is why the pointer from PieceAt
        // is used below without a null check.
        if (!Ulti::CheckCandyNull(r, c, false)) continue;
        Obj* piece = grid->PieceAt(r, c);
        if (!sameType || piece->data.type == obj.data.type) out.push_back(piece);
    }
    return out;
}

bool Is(const std::string& s, std::initializer_list<const char*> any) {
    return std::any_of(any.begin(), any.end(), [&s](const char* t) { return s == t; });
}
} // namespace

ObjList Ulti::GetObjGround(const Obj& obj) { return Around(obj, true); }

ObjList Ulti::GetObjGround_NoType(const Obj& obj) { return Around(obj, false); }

// Returns true when the cell is usable, not when it is empty: it must lie on the visible grid,
// have floor and hold a piece. x is the row, checked against the height, and y the column, checked
// against the width.
bool Ulti::CheckCandyNull(int x, int y, bool isCandy) {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    const GridvelmoraGeneration* floor = engine::Expect(GridvelmoraGeneration::instance, __func__);
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!level || !floor || !grid) return false;
    if (x < 0 || x >= level->GribVisibleSize.height || y < 0 || y >= level->GribVisibleSize.width) return false;
    if (floor->CheckFloorNull(x, y)) return false;
    const Obj* piece = grid->PieceAt(x, y);
    if (!piece) return false;
    // With isCandy set, types 7 to 98 are refused: 6 and 99 pass, 7 does not.
    return !isCandy || piece->data.type <= 6 || piece->data.type >= 99;
}

std::string Ulti::GetSkillStr(SkilltarvinType skillType1, SkilltarvinType skillType2) {
    // Putting the lower enum value first makes the name independent of the swap's direction.
    // PD_IsCSkill compares these names as text, and some of its tests spell only one order, so
    // renumbering the enum or renaming a type changes its answers.
    if (int(skillType2) < int(skillType1)) std::swap(skillType1, skillType2);
    return std::string(SkilltarvinTypeName(skillType1)) + "_" + SkilltarvinTypeName(skillType2);
}

// The tests run from the most specific pair to the most general, and the first match returns. The
// last line takes whatever is left, such as two L_SKILL pieces, so a new special type would end
// there as HL_VL6 unless it gets a test of its own.
SkillTypeMax Ulti::PD_IsCSkill(const Obj& obj1, const Obj& obj2) {
    const std::string s = GetSkillStr(obj1.data.skillType, obj2.data.skillType);
    if (s == "X_SKILL_X_SKILL") return SkillTypeMax::XX7;
    if (Is(s, {"L_SKILL_X_SKILL", "X_SKILL_L_SKILL", "T_SKILL_X_SKILL", "X_SKILL_T_SKILL"})) return SkillTypeMax::XT8;
    if (Is(s, {"H_SKILL_X_SKILL", "X_SKILL_H_SKILL"})) return SkillTypeMax::XH9;
    if (Is(s, {"V_SKILL_X_SKILL", "X_SKILL_V_SKILL"})) return SkillTypeMax::XV10;
    if (s == "None_None") return SkillTypeMax::None;
    // None_C_SKILL steps round this block and reaches the None test, so it yields None. A C_SKILL
    // beside another special, for example H_SKILL, yields C3Skill.
    if (s != "None_C_SKILL") {
        if (s == "C_SKILL_C_SKILL") return SkillTypeMax::C2Max;
        const bool bomb = obj1.data.skillType == SkilltarvinType::C_SKILL || obj2.data.skillType == SkilltarvinType::C_SKILL;
        if (bomb) return SkillTypeMax::C3Skill;
    }
    // One special beside a piece without one is no combination; this must come before the final
    // return, which would otherwise report such a pair as HL_VL6.
    if (s.find("None") != std::string::npos) return SkillTypeMax::None;
    if (Is(s, {"H_SKILL_H_SKILL", "H_SKILL_V_SKILL", "V_SKILL_V_SKILL"})) return SkillTypeMax::H_V_HV4;
    if (Is(s, {"H_SKILL_L_SKILL", "V_SKILL_L_SKILL", "H_SKILL_T_SKILL", "V_SKILL_T_SKILL"})) return SkillTypeMax::HL_VL5;
    return SkillTypeMax::HL_VL6;
}

bool Ulti::isNotFly(const std::string& key) {
    // NMB matches anywhere in the key, while the keys in the list must match whole: NDC1 is found,
    // but NDC12 would not be.
    if (key.find("NMB") != std::string::npos) return true;
    static const char* const keys[] = {"NDC1",  "NJD",   "NCX",   "NNT",   "NNT2",  "NDL1",   "NCD1",  "NCD2",  "NCD3",
                                       "NCD4",  "NCD5",  "NTM",   "NBP",   "NBQL",  "NNW",    "NPIG",  "NPANZI", "NST1",
                                       "NHP1",  "NWK",   "NTS",   "NTS1",  "NHTOP", "NDJ1",   "NDJ2",  "NDJ3",  "NDJ4",
                                       "NXDJ1", "NXDJ2", "NXDJ3", "NXDJ4", "NZHUA1", "NYS"};
    return std::any_of(std::begin(keys), std::end(keys), [&key](const char* k) { return key == k; });
}

} // namespace game
