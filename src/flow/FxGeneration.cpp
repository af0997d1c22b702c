/*
 * Makes the board's short effects as child objects of fxParent, each with a fixed life after which
 * it is destroyed. Effect does the creating, and the methods for the single effects choose name,
 * place and time. checkFxingisNull looks at the same children to tell whether anything still
 * plays, so an effect placed elsewhere would not be noticed.
 */
#include "flow/FxGeneration.h"

#include "match/RemoveManager.h"
#include "platform/core/Statics.h"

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
    if (RemoveManager* removal = RemoveManager::instance.TryGet()) removal->removesound();
    Effect("Fx_ObjRemove", {point.x, point.y}, 1.0f);
}

void FxGeneration::FxEndRemoveObj() {
    if (RemoveManager* removal = RemoveManager::instance.TryGet()) removal->AddRemobeDes();
}

void FxGeneration::Fx_ChuangsongUp(engine::Vec2 posDown, engine::Vec2 posUp) {
    Effect("Fx_ChuangsongDown", posDown, 1.0f);
    // The reference is tested when the call comes, so nothing happens if this component is gone by
    // then.
    CallLater(0.3f, [self = engine::Ref<FxGeneration>(this), posUp] {
        if (self) self->Effect("Fx_ChuangsongUp", posUp, 1.0f);
    });
}

bool FxGeneration::checkFxingisNull() const {
    const engine::GameObject* parent = fxParent.TryGet();
    if (!parent) return true;
    // Objects already marked for destruction do not count as playing. A portal pair overlaps, from
    // 0 to 1 s and from 0.3 to 1.3 s, so no gap between the two reads as finished.
    for (const engine::GameObject* child : parent->children())
        if (child->activeSelf() && !child->IsDestroyPending()) return false;
    return true;
}

} // namespace game
