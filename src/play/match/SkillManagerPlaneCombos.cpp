// The plane pairs: a plane swapped with a wrapped, a row or a column special sends one carrier that
// delivers that special to a cell of the level's goals; two planes send three plain planes. Both
// pieces go at once, and the four neighbours of the moved piece's cell are blasted as at a take-off.
#include "data/Ulti.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/Flyfeijiobj2obj.h"
#include "play/match/SkillManager.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "shell/AudioManage.h"

namespace game {

namespace {
constexpr int kRaisedOrder = 30;
constexpr float kCarrierTail1 = 0.5f, kCarrierTail2 = 1.0f;  // the routine's end, whether or not it landed
constexpr float kPlanesTail = 0.5f;
constexpr int kPlanesDelayMs = 300;  // the three planes choose after the last launch
constexpr float kPlaneDepth = -21;

void Wait(Obj* a, Obj* b) {
    a->data.objState(ObjState::WaitRemove);
    b->data.objState(ObjState::WaitRemove);
}

// The side the moved piece came from, as the carrier's picture is told it.
int Dir(const SkillManager::Special& obj1, const SkillManager::Special& obj2) {
    if (obj1.cell.x < obj2.cell.x) return 4;
    if (obj1.cell.x > obj2.cell.x) return 3;
    if (obj1.cell.y < obj2.cell.y) return 2;
    if (obj1.cell.y > obj2.cell.y) return 1;
    return 0;
}
} // namespace

void SkillManager::TriggerSkill_LX(Obj* obj1, Obj* obj2) {
    if (!obj1 || !obj2 || obj1 == obj2) return;
    Wait(obj1, obj2);
    Run(Skill_LX(Special::Of(obj1), Special::Of(obj2)));
}

void SkillManager::TriggerSkill_XH(Obj* obj1, Obj* obj2) {
    if (!obj1 || !obj2 || obj1 == obj2) return;
    Wait(obj1, obj2);
    Run(Skill_XH(Special::Of(obj1), Special::Of(obj2)));
}

void SkillManager::TriggerSkill_XV(Obj* obj1, Obj* obj2) {
    if (!obj1 || !obj2 || obj1 == obj2) return;
    Wait(obj1, obj2);
    Run(Skill_XV(Special::Of(obj1), Special::Of(obj2)));
}

void SkillManager::TriggerSkill_XX(Obj* obj1, Obj* obj2) {
    if (!obj1 || !obj2 || obj1 == obj2) return;
    Wait(obj1, obj2);
    Run(Skill_XX(Special::Of(obj1), Special::Of(obj2)));
}

engine::Routine SkillManager::Skill_LX(Special obj1, Special obj2) {
    return CarrierCombo(std::move(obj1), std::move(obj2), SkilltarvinType::L_SKILL, SkilltarvinType::L_SKILL);
}
engine::Routine SkillManager::Skill_XH(Special obj1, Special obj2) {
    return CarrierCombo(std::move(obj1), std::move(obj2), SkilltarvinType::X_SKILL, SkilltarvinType::H_SKILL);
}
engine::Routine SkillManager::Skill_XV(Special obj1, Special obj2) {
    return CarrierCombo(std::move(obj1), std::move(obj2), SkilltarvinType::X_SKILL, SkilltarvinType::V_SKILL);
}

engine::Routine SkillManager::CarrierCombo(Special obj1, Special obj2, SkilltarvinType removeKind, SkilltarvinType carried) {
    // obj2's cell, type and place are taken first: the blast below reads them after it has gone.
    engine::Vec3 start = obj2.World();
    const engine::Vec3 drawnAt = start;
    RemoveOwn(obj2, removeKind, "0");
    RemoveOwn(obj1, removeKind, "0");
    FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__);
    engine::GameObject* carrier = fly && fly->flyfeiji2Template ? fly->flyfeiji2Template->Instantiate(fly->flyParent.TryGet()) : nullptr;
    SkillXplayNoFlay(obj2, drawnAt, int(obj1.cell.x), int(obj1.cell.y));
    if (carrier) {
        if (Flyfeijiobj2obj* picture = carrier->GetComponent<Flyfeijiobj2obj>()) picture->setPrite(carried, Dir(obj1, obj2));
        if (carried == SkilltarvinType::H_SKILL) start.z = kPlaneDepth;
        carrier->transform().SetLocalPosition(start);
        std::erase_if(planes_, [](const engine::Ref<engine::GameObject>& p) { return !p.TryGet(); });
        planes_.emplace_back(carrier);
        Watch({start.x, start.y}, carried, "", nullptr, SkillHit::Launch);
        engine::Vec2 target = carried == SkilltarvinType::L_SKILL   ? Ulti::GetObjGround_TANDL_SkillMax()
                              : carried == SkilltarvinType::H_SKILL ? Ulti::GetObjGround_H_SkillMax()
                                                                    : Ulti::GetObjGround_V_SkillMax();
        target = {float(int(target.x)), float(int(target.y))};
        Watch(target, carried, "", nullptr, SkillHit::Target);
        if (target.x >= 0) FJFlyx(carrier, target, carried, 0, false);
        else PlaneGone(carrier);
    }
    co_await engine::WaitSeconds(kCarrierTail1);
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitSeconds(kCarrierTail2);
    TriggerSkillEnd();
}

engine::Routine SkillManager::Skill_XX(Special obj1, Special obj2) {
    for (const Special* s : {&obj1, &obj2})
        if (Obj* piece = s->Here()) piece->SetOrderLayer(1, kRaisedOrder);
    const engine::Vec3 start = obj2.World();
    RemoveOwn(obj2, SkilltarvinType::X_SKILL, "0");
    RemoveOwn(obj1, SkilltarvinType::X_SKILL, "0");
    SkillXplayNoFlay(obj2, start, int(obj1.cell.x), int(obj1.cell.y));
    for (int index = 0; index < 3; ++index) {
        AudioManage::PlayME("quoltflyfly");
        movetoRemoveX(start, SkilltarvinType::X_SKILL, index, kPlanesDelayMs);
    }
    co_await engine::WaitSeconds(kPlanesTail);
    co_await engine::WaitForEndOfFrame();
    TriggerSkillEnd();
}

} // namespace game
