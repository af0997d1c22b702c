#include "flow/FxGeneration.h"

#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("FxGeneration", [] { FxGeneration::instance.Reset(); });
}

void FxGeneration::Effect(const char* name, engine::Vec2 pos, float lasts) {
    engine::GameObject* fx = engine::GameObject::Create(name, fxParent.TryGet());
    fx->transform().SetLocalPosition({pos.x, pos.y, 0});
    engine::GameObject::Destroy(fx, lasts);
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

} // namespace game
