#include "play/flow/FxGeneration.h"

#include "play/flow/FX_C_Skill.h"
#include "play/flow/THVSKILL.h"
#include "play/match/RemoveManager.h"
#include "platform/core/Expect.h"
#include "platform/core/Statics.h"
#include "platform/core/Templates.h"

namespace game {

namespace {
engine::StaticReset reset_("FxGeneration", [] { FxGeneration::instance.Reset(); });
}

engine::GameObject* FxGeneration::Effect(const char* name, engine::Vec2 pos, float lasts) {
    engine::GameObject* fx = engine::GameObject::Create(name, fxParent.TryGet());
    fx->transform().SetLocalPosition({pos.x, pos.y, 0});
    engine::GameObject::Destroy(fx, lasts);
    return fx;
}

void FxGeneration::Fx_Swop(engine::Vec2 position, float rotation) {
    Effect("Fx_Swop", position, 0.7f)->transform().SetLocalRotationZ(rotation);
}

void FxGeneration::RangeChangeSkillFx_Skill(engine::Vec2 position) { Effect("RangeChangeSkillFx", position, 2.0f); }

void FxGeneration::Fx_ObjRemove(engine::Vec3 point, int colour) {
    if (colour < 0 || colour > 4) return;
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->removesound();
    Effect("Fx_ObjRemove", {point.x, point.y}, 1.0f);
}

void FxGeneration::FxEndRemoveObj() {
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->AddRemobeDes();
}

void FxGeneration::Fx_ChuangsongUp(engine::Vec2 posDown, engine::Vec2 posUp) {
    Effect("Fx_ChuangsongDown", posDown, 1.0f);
    CallLater(0.3f, [self = engine::Ref<FxGeneration>(this), posUp] {
        if (self) self->Effect("Fx_ChuangsongUp", posUp, 1.0f);
    });
}

bool FxGeneration::checkFxingisNull() const {
    const engine::GameObject* parent = fxParent.TryGet();
    if (!parent) return true;
    for (const engine::GameObject* child : parent->children())
        if (child->activeSelf() && !child->IsDestroyPending()) return false;
    return true;
}

// ---- the specials' effects

namespace {
constexpr float kBlastLasts = 2.0f;
constexpr float kTHLasts = 3.0f;
constexpr float kCCBuildUpLasts = 2.8f;
} // namespace

void FxGeneration::Fx_Up_X_Skill(engine::Vec2 point, int) { Effect("Fx_Up_X_Skill", point, kBlastLasts); }
void FxGeneration::Fx_H_Skill(engine::Vec2 point, int) { Effect("Fx_H_Skill", point, kBlastLasts); }
void FxGeneration::Fx_V_Skill(engine::Vec2 point, int) {
    Effect("Fx_V_Skill", point, kBlastLasts)->transform().SetLocalRotationZ(90);
}
void FxGeneration::Fx_T_Skill(engine::Vec2 point, int) { Effect("Fx_T_Skill", point, kBlastLasts); }
void FxGeneration::Fx_TT_Skill(engine::Vec2 point, int) { Effect("Fx_TT_Skill", point, kBlastLasts); }
void FxGeneration::Fx_CC_Play2(engine::Vec2 point) { Effect("Fx_CC_Play2", point, kCCBuildUpLasts); }
void FxGeneration::Fx_CC_Skill2(engine::Vec2 point) { Effect("Fx_CC_Skill2", point, kBlastLasts); }
void FxGeneration::Fx_CC_Skill3(engine::Vec2 point) { Effect("Fx_CC_Skill3", point, kBlastLasts); }

void FxGeneration::Fx_TH_Skill(engine::Vec2 point, int dir) {
    engine::GameObject* fx = THV_Skill ? THV_Skill->Instantiate(fxParent.TryGet()) : nullptr;
    if (!fx) return;
    fx->transform().SetLocalPosition({point.x, point.y, 0});
    if (THVSKILL* thv = fx->GetComponent<THVSKILL>()) thv->initSetDir(dir);
    engine::GameObject::Destroy(fx, kTHLasts);
}

void FxGeneration::Fx_TTMAxAni(engine::Vec2 point, float lasts) {
    engine::GameObject* fx = TTMAxAni ? TTMAxAni->Instantiate(fxParent.TryGet()) : nullptr;
    if (!fx) return;
    fx->transform().SetLocalPosition({point.x, point.y, 0});
    engine::GameObject::Destroy(fx, lasts);
}

void FxGeneration::Fx_C_Skill(Obj* obj, const ObjList& targets, SkilltarvinType kind, Obj* partner) {
    engine::GameObject* fx = C_Skill ? C_Skill->Instantiate(fxParent.TryGet()) : nullptr;
    if (!fx) return;
    if (FX_C_Skill* bomb = fx->GetComponent<FX_C_Skill>()) bomb->Fx_C_Skill(obj, targets, kind, partner);
}

} // namespace game
