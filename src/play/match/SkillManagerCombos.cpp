// The combinations of two swapped specials without a colour bomb: striped + striped clears a row and a
// column, striped + wrapped three rows and three columns, wrapped + wrapped an area of up to 9x9 (the
// plane pairs: SkillManagerPlaneCombos.cpp). obj1 is the piece the player moved, obj2 its partner,
// both already on their swapped cells.
#include "play/board/DatavelmoraManager.h"
#include "play/board/FloorObj.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/Ulti.h"
#include "play/flow/FxGeneration.h"
#include "play/match/SkillManager.h"
#include "shell/AudioManage.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
constexpr int kRaisedOrder = 30;  // the pair is drawn above the board
constexpr float kPairWait = 0.1f;
constexpr float kBigLinesBuildUp = 0.3f, kBigLinesPush = 0.2f, kBigLinesTail = 1.0f;
constexpr float kBigAreaBuildUp = 1.5f, kBigAreaWait = 0.1f, kBigAreaTail = 0.3f;
constexpr float kCell = 0.76f;

void Raise(const SkillManager::Special& a, const SkillManager::Special& b) {
    for (const SkillManager::Special* s : {&a, &b})
        if (Obj* piece = s->Here()) piece->SetOrderLayer(1, kRaisedOrder);
}

void Wait(Obj* a, Obj* b) {
    a->data.objState(ObjState::WaitRemove);
    b->data.objState(ObjState::WaitRemove);
}

// Where a side line of striped + wrapped starts: the floor of its cell, else a cell size beyond the
// centre.
struct LineStart {
    engine::Vec3 world;
    engine::Vec2 cell;
};
LineStart StartOf(int row, int col, engine::Vec3 fallback) {
    const GridvelmoraGeneration* grid = engine::Expect(GridvelmoraGeneration::instance, __func__);
    if (grid && grid->floorObjArray.Has(row, col))
        if (const FloorObj* floor = grid->floorObjArray.at(row, col).TryGet())
            return {floor->transform().position(), floor->floor.Position};
    return {fallback, {float(row), float(col)}};
}
} // namespace

// ---- striped + striped

void SkillManager::TriggerSkill_4(Obj* obj1, Obj* obj2) {
    if (!obj1 || !obj2) return;
    Wait(obj1, obj2);
    Run(Skill_LittleHV(Special::Of(obj1), Special::Of(obj2)));
}

engine::Routine SkillManager::Skill_LittleHV(Special obj1, Special obj2) {
    Raise(obj1, obj2);
    co_await engine::WaitSeconds(kPairWait);
    RemoveOwn(obj2, SkilltarvinType::H_SKILL, "0");
    RemoveOwn(obj1, SkilltarvinType::H_SKILL, "0");
    const int r = int(obj1.cell.x), c = int(obj1.cell.y);
    Cells row = Ulti::GetObjLittleH_Skill_Pos(r, c), column = Ulti::GetObjLittleV_Skill_Pos(r, c);
    AudioManage::Play3DME("quolthvhit");
    // Both lines go out from obj1's cell; obj1 has gone already, so neither removes it again.
    Run(LineClear(obj1, std::move(row), AllSkillvelmoraType::H_SKILL));
    Run(LineClear(obj1, std::move(column), AllSkillvelmoraType::V_SKILL));
}

// ---- striped + wrapped

void SkillManager::TriggerSkill_5(Obj* obj1, Obj* obj2) {
    if (!obj1 || !obj2) return;
    Wait(obj1, obj2);
    Skill_BigHVing = true;
    Run(Skill_BigHV(Special::Of(obj1), Special::Of(obj2)));
}

engine::Routine SkillManager::Skill_BigHV(Special obj1, Special obj2) {
    const int r = int(obj1.cell.x), c = int(obj1.cell.y);
    const engine::Vec3 at2 = obj2.World();  // the swap has not moved it yet
    const engine::Vec2 point{at2.x, at2.y};
    const bool rowInPair = obj1.kind == SkilltarvinType::H_SKILL || obj2.kind == SkilltarvinType::H_SKILL;
    Raise(obj1, obj2);
    RemoveOwn(obj2, SkilltarvinType::T_SKILL, "0");
    RemoveOwn(obj1, SkilltarvinType::T_SKILL, "0");
    // Where the partner came from, seen from obj1: left, right, below, above.
    const int dir = obj2.cell.y < c ? 1 : obj2.cell.y > c ? 2 : obj2.cell.x < r ? 3 : obj2.cell.x > r ? 4 : 0;
    BuildSkillFx(point, obj2.cell, rowInPair ? AllSkillvelmoraType::TH_Skill : AllSkillvelmoraType::TV_Skill, obj1.type, dir);
    AudioManage::Play3DME("quolttnt1");
    co_await engine::WaitSeconds(kBigLinesBuildUp);
    ObjDeviationAnim(point);
    co_await engine::WaitSeconds(kBigLinesPush);
    AudioManage::PlayME("quolttnt3");
    const std::string id = NewSkillId("THV");
    // obj1 has gone; its lines start where it stood after the swap.
    const engine::Vec3 from = DatavelmoraManager::GetPositionByRowCol(r, c);
    const engine::Vec2 centre{float(r), float(c)};
    using K = AllSkillvelmoraType;
    Run(SkillRemoveIE_THVBIG(from, centre, Ulti::GetObjLittleH_Skill_Pos(r, c), K::H_SKILL, id));
    Run(SkillRemoveIE_THVBIG(from, centre, Ulti::GetObjLittleV_Skill_Pos(r, c), K::V_SKILL, id));
    const LineStart below = StartOf(r - 1, c, from + engine::Vec3{0, -kCell, 0});
    Run(SkillRemoveIE_THVBIG(below.world, below.cell, Ulti::GetObjLittleH_Skill_Pos(r - 1, c), K::H_SKILL, id));
    const LineStart above = StartOf(r + 1, c, from + engine::Vec3{0, kCell, 0});
    Run(SkillRemoveIE_THVBIG(above.world, above.cell, Ulti::GetObjLittleH_Skill_Pos(r + 1, c), K::H_SKILL, id));
    const LineStart left = StartOf(r, c - 1, from + engine::Vec3{-kCell, 0, 0});
    Run(SkillRemoveIE_THVBIG(left.world, left.cell, Ulti::GetObjLittleV_Skill_Pos(r, c - 1), K::V_SKILL, id));
    const LineStart right = StartOf(r, c + 1, from + engine::Vec3{kCell, 0, 0});
    Run(SkillRemoveIE_THVBIG(right.world, right.cell, Ulti::GetObjLittleV_Skill_Pos(r, c + 1), K::V_SKILL, id));
    AudioManage::Play3DME("quolthvhit");
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitSeconds(kBigLinesTail);
    Skill_BigHVing = false;
    TriggerSkillEnd();
}

// ---- wrapped + wrapped

void SkillManager::TriggerSkill_6(Obj* obj1, Obj* obj2) {
    if (!obj1 || !obj2) return;
    Skill_Big_Tianing = true;
    Wait(obj1, obj2);
    Run(Skill_Big_Tian(Special::Of(obj1), Special::Of(obj2)));
}

engine::Routine SkillManager::Skill_Big_Tian(Special obj1, Special obj2) {
    AudioManage::Play3DME("quolttnt_tnt_combo");
    const engine::Vec3 at2 = obj2.World();
    const engine::Vec2 point{at2.x, at2.y};
    Raise(obj1, obj2);
    if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__)) fx->Fx_TTMAxAni(point, kBigAreaBuildUp);
    co_await engine::WaitSeconds(kBigAreaBuildUp);
    RemoveOwn(obj2, SkilltarvinType::T_SKILL, "0");
    RemoveOwn(obj1, SkilltarvinType::T_SKILL, "0");
    const Cells area = Ulti::GetObjBigGround_Tian9_9(int(obj1.cell.x), int(obj1.cell.y));
    if (levelmanagersCandy::_affect) SetDownAffect(Ulti::getObjforList(area), {obj1.cell, obj2.cell});
    BuildSkillFx(point, obj2.cell, AllSkillvelmoraType::TT_Skill, obj1.type, 1);
    const std::string id = NewSkillId("TT", false);
    co_await engine::WaitSeconds(kBigAreaWait);
    for (const engine::Vec2& cell : area) HitCell(cell, obj1.Record(), SkilltarvinType::L_SKILL, id);
    co_await engine::WaitSeconds(kBigAreaTail);
    co_await engine::WaitForEndOfFrame();
    Skill_Big_Tianing = false;
    TriggerSkillEnd();
}

} // namespace game
