/*
 * Turns effect requests into copies of templates under the effects container. Most requests go
 * through Show or ShowAtWorld, which place the copy and set its end at once, so callers keep
 * nothing. The removal burst is taken from a pool and handed back instead, and the colour bomb's
 * copy is given no lifetime here. The container's children double as the record of what still
 * plays, which checkFxingisNull reads.
 */
#include "play/flow/FxGeneration.h"

#include "play/flow/FX_C_Skill.h"
#include "play/flow/PropsHV.h"
#include "play/flow/THVSKILL.h"
#include "play/flow/fxpool.h"
#include "play/flow/objparticle.h"
#include "play/match/RemoveManager.h"
#include "platform/core/Expect.h"
#include "platform/core/Statics.h"
#include "platform/core/Templates.h"

namespace game {

namespace {
engine::StaticReset reset_("FxGeneration", [] { FxGeneration::instance.Reset(); });
} // namespace

// ---- timed copies

engine::GameObject* FxGeneration::Show(Tpl tpl, engine::Vec2 pos, float lasts, float degrees) {
    // A field still null shows nothing, so callers that go on to use the copy must test the
    // result.
    if (!tpl) return nullptr;
    engine::GameObject* fx = tpl->Instantiate(fxParent.TryGet());
    fx->transform().SetLocalRotationZ(degrees);
    fx->transform().SetLocalPosition({pos.x, pos.y, 0});
    // The end is scheduled at creation, so the effect goes away without any further call.
    engine::GameObject::Destroy(fx, lasts);
    return fx;
}

engine::GameObject* FxGeneration::ShowAtWorld(Tpl tpl, engine::Vec2 pos, float lasts) {
    if (!tpl) return nullptr;
    engine::GameObject* fx = tpl->Instantiate(fxParent.TryGet());
    fx->transform().SetPosition({pos.x, pos.y, 0});
    // World depth 0 need not be local depth 0 when the container has its own offset. The local
    // position is read back after the world placement, and only its depth is flattened.
    const engine::Vec3 local = fx->transform().localPosition();
    fx->transform().SetLocalPosition({local.x, local.y, 0});
    engine::GameObject::Destroy(fx, lasts);
    return fx;
}

void FxGeneration::Fx_CC_Skill2(engine::Vec2 pos) { Show(cc_compose_Skill_Template, pos, kBlastLasts); }
void FxGeneration::Fx_CC_Play2(engine::Vec2 pos) { Show(cc_play2_Template, pos, kCCPlayLasts); }
void FxGeneration::Fx_CC_Skill3(engine::Vec2 pos) { Show(cc_end_Skill_Template, pos, kBlastLasts); }
void FxGeneration::Fx_H_Skill(engine::Vec2 pos, int) { Show(hv_Skill_Template, pos, kBlastLasts); }
// A column clear has no template of its own: it is the row effect with a local turn of 90 degrees.
void FxGeneration::Fx_V_Skill(engine::Vec2 pos, int) { Show(hv_Skill_Template, pos, kBlastLasts, 90); }
void FxGeneration::Fx_TT_Skill(engine::Vec2 pos, int) { Show(tt_Skill_Template, pos, kBlastLasts); }
void FxGeneration::Fx_T_Skill(engine::Vec2 pos, int) { Show(t_Skill_Template, pos, kBlastLasts); }
void FxGeneration::Fx_Up_X_Skill(engine::Vec2 pos, int) { Show(fxSkill_X_Template, pos, kBlastLasts); }
void FxGeneration::Fx_XDown_Skill(engine::Vec2 pos) { Show(XDown_Template, pos, kXDownLasts); }
void FxGeneration::PottingFx(engine::Vec2 pos) { Show(potting_Template, pos, kPottingLasts); }
void FxGeneration::Fx_MoveWinHit(engine::Vec2 pos) { Show(winMoveHite_Template, pos, kBlastLasts); }
void FxGeneration::RangeChangeSkillFx_Skill(engine::Vec2 pos) { Show(rangeChangeSkillFx_Template, pos, kBlastLasts); }
void FxGeneration::Fx_TTMAxAni(engine::Vec2 pos, float lasts) { Show(TTMAxAni, pos, lasts); }

void FxGeneration::Fx_TH_Skill(engine::Vec2 pos, int dir) {
    if (engine::GameObject* fx = Show(THV_Skill_Template, pos, kTHLasts))
        if (THVSKILL* thv = fx->GetComponent<THVSKILL>()) thv->initSetDir(dir);
}

void FxGeneration::Fx_Swop(engine::Vec2 pos, float quaternion) {
    // Show has left the local rotation at 0. This sets the world rotation instead, so a turn of
    // the container is not added to the angle.
    if (engine::GameObject* fx = Show(fx_Swop, pos, kSwopLasts)) fx->transform().SetRotationZ(quaternion);
}

void FxGeneration::Fx_ChuangsongUp(engine::Vec2 posDown, engine::Vec2 posUp) {
    Show(fx_chuangsongUp, posDown, kPortalLasts);
    // The exit starts 0.3 s in, while the 1 s entry still plays, so the container is not seen
    // empty between the two and the pass takes 1.3 s in all. The holder is looked up again when
    // the call fires, and the exit is dropped if it has gone.
    CallLater(kPortalExitAfter, [self = engine::Ref<FxGeneration>(this), posUp] {
        if (FxGeneration* fx = self.TryGet()) fx->Show(fx->fx_chuangsongDown, posUp, kPortalLasts);
    });
}

void FxGeneration::ShowPropsHV(Tpl tpl, engine::Vec2 pos_h, engine::Vec2 marker) {
    if (engine::GameObject* fx = ShowAtWorld(tpl, pos_h, kBlastLasts))
        if (PropsHV* props = fx->GetComponent<PropsHV>()) props->Init(pos_h, marker);
}

// The row booster ignores its second point and sets the marker where the effect is; the column
// booster passes its second point on as the marker's place.
void FxGeneration::Fx_PropsH_Skill(engine::Vec2 pos_h, engine::Vec2) { ShowPropsHV(h_PropsSkill_Template, pos_h, pos_h); }
void FxGeneration::Fx_PropsV_Skill(engine::Vec2 pos_h, engine::Vec2 pos_v) { ShowPropsHV(hv_PropsSkill_Template, pos_h, pos_v); }
void FxGeneration::Fx_PropsPointRemove_Skill(engine::Vec2 pos) { ShowAtWorld(props_1, pos, kHammerLasts); }

// ---- the pooled removal burst

void FxGeneration::Fx_ObjRemove(engine::Vec3 pos, int skillColor) {
    // The range test stands before the sound, so that a colour such as -1 is silent as well as
    // invisible.
    if (skillColor < 0 || skillColor >= objparticle::kColours) return;
    // The sound does not depend on the pool: it has already been asked for when a missing pool
    // ends the call.
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->removesound();
    fxpool* pool = engine::Expect(fxpool::action, __func__);
    if (!pool) return;
    engine::GameObject* burst = pool->GetObjFromPool({pos.x, pos.y, 0}, "Obj_RemoveObj");
    // The colour is set each time a burst is taken, because a reused copy may last have shown
    // another one.
    if (objparticle* parts = burst->GetComponent<objparticle>()) parts->InitColor(skillColor);
    // The burst is recycled, not destroyed, so that the pool can give it out again. Both
    // references are resolved when the second is over, and nothing is done if the pool has gone by
    // then.
    CallLater(kRemoveLasts, [pool = engine::Ref<fxpool>(pool), copy = engine::Ref<engine::GameObject>(burst)] {
        if (fxpool* p = pool.TryGet()) p->Recycle(copy.TryGet());
    });
}

// ---- the colour bomb

void FxGeneration::Fx_C_Skill(Obj* obj, const ObjList& objs, SkilltarvinType skillType, Obj* targetObj) {
    if (!c_Skill_Template) return;
    engine::GameObject* fx = c_Skill_Template->Instantiate(fxParent.TryGet());
    // Unlike Show, this sets no timed destruction: the copy's end is left to FX_C_Skill.
    if (FX_C_Skill* bomb = fx->GetComponent<FX_C_Skill>()) bomb->Fx_C_Skill(obj, objs, skillType, targetObj);
}

void FxGeneration::FxEndRemoveObj() {
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->AddRemobeDes();
}

// Without a container the answer is true, so a flow that waits for the effects is not held up.
// Inactive children and children already marked for destruction do not count as playing, and the
// first other child settles the answer.
bool FxGeneration::checkFxingisNull() const {
    const engine::GameObject* parent = fxParent.TryGet();
    if (!parent) return true;
    for (const engine::GameObject* child : parent->children())
        if (child->activeSelf() && !child->IsDestroyPending()) return false;
    return true;
}

} // namespace game
