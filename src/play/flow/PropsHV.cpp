/*
 * Builds a booster effect from a body and a marker drawn one order above it, then places the
 * marker on its own.
 */
#include "play/flow/PropsHV.h"

#include "play/flow/FxAnim.h"

namespace game {

void PropsHV::BuildTemplate(engine::GameObject& g, const std::string& look, const std::string& marker, int order) {
    FxAnim::Add(g, look, order);
    engine::GameObject* v = engine::GameObject::Create("_v", &g);
    FxAnim::Add(*v, marker, order + 1);
    g.AddComponent<PropsHV>()->_v = v;
}

void PropsHV::Init(engine::Vec2, engine::Vec2 pos_v) {
    // The marker takes the effect's own depth.
    if (engine::GameObject* v = _v.TryGet()) v->transform().SetPosition({pos_v.x, pos_v.y, transform().position().z});
}

} // namespace game
