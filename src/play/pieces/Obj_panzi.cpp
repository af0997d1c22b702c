/*
 * Builds a layered 2x2 plate and strips it one layer per hit, or all at once for a launcher's hit.
 * A hit on a covered cell walks to the anchor, Remove takes the layer, and PD_Count then decides
 * whether the piece is cleared. Build also makes the obj_blq variant, which shares the same
 * fields.
 */
#include "play/pieces/Obj_panzi.h"

#include "play/BoardHud.h"
#include "play/board/CellSprite.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "play/pieces/PieceKinds.h"
#include "play/pieces/obj_blq.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

namespace {
constexpr float kEffectLasts = 2.0f;
} // namespace

void Obj_panzi::Build(engine::GameObject& g, const std::string& name) {
    // The name selects both the component and the pictures: "plate" gives Obj_panzi, any other
    // name obj_blq.
    auto* plate = name == "plate" ? g.AddComponent<Obj_panzi>() : g.AddComponent<obj_blq>();
    const obstacle::Stack stack = obstacle::BuildStack(g, name, kLayers, 1);
    plate->r = stack.base;
    for (engine::SpriteRenderer* l : stack.layers) plate->Obj_panzis.push_back(l);
    plate->firstFx = stack.marks.front();
    plate->breakFx = engine::Templates::Find(obstacle::kBreakPath);
    plate->endFx = plate->breakFx;
    plate->SetHightLayer(Obj::kRestOrder);
}

void Obj_panzi::SetHightLayer(int order) {
    if (r) r->SetSortingOrder(order);
    // Layers stack upward from order + 1 in list order, and the chip goes above the last possible
    // layer. The back of the list is thus the top layer, the one TakeLayer removes.
    for (size_t i = 0; i < Obj_panzis.size(); ++i)
        if (engine::SpriteRenderer* l = Obj_panzis[i].TryGet()) l->SetSortingOrder(order + 1 + int(i));
    if (firstFx)
        if (auto* chip = firstFx->GetComponent<engine::SpriteRenderer>()) chip->SetSortingOrder(order + 1 + kLayers);
}

void Obj_panzi::TakeLayer(const std::string& key) {
    // The list must not be empty here; Remove checks that. The position is read before the layer
    // is destroyed, as the credit and the effect use it.
    engine::SpriteRenderer* top = Obj_panzis.back().TryGet();
    const engine::Vec3 at = top ? top->transform().position() : transform().position();
    // While first is set, a hit gives no credit and shows the chip mark in place of the break
    // effect.
    if (!first) obstacle::Credit(key, at.xy());
    if (first) {
        if (firstFx) firstFx->SetActive(true);
    } else {
        obstacle::Effect(breakFx, at, kEffectLasts);
    }
    imax -= 1;
    Obj_panzis.pop_back();
    first = false;
    if (top) engine::GameObject::Destroy(&top->gameObject());
}

void Obj_panzi::FinalEffect() { obstacle::Effect(endFx, transform().position(), kEffectLasts); }

void Obj_panzi::Remove(bool, const std::string&, SkilltarvinType kind) {
    if (Obj_panzis.empty()) return;
    if (kind == SkilltarvinType::WJJ_SKILL) {
        // With imax at 4 this reports 3 and leaves the last one to TakeLayer. Setting imax to 0
        // makes PD_Count end the plate even though layers remain in the list.
        for (int i = 0; i < imax - 1; ++i) BoardHud::Report("velmoraNPANZI");
        imax = 0;
    }
    TakeLayer("NPANZI");
}

bool Obj_panzi::PD_Count() {
    // True means the plate still stands, the reverse of Obj_YS::PD_Count. A false result also
    // plays the final effect.
    if (!Obj_panzis.empty() && imax > 0) return true;
    FinalEffect();
    return false;
}

namespace {
bool HoldsPlate(const Obj& piece) { return piece._Obj_panzi.TryGet() != nullptr; }
} // namespace

void Obj::RemovePANZI(bool skillRemove, const std::string& skillid, SkilltarvinType kind) {
    Obj* anchor = Walk2x2(HoldsPlate);
    if (!anchor) return;
    anchor->_Obj_panzi->Remove(skillRemove, skillid, kind);
    anchor->DP_RemovePANZICount();
}

void Obj::DP_RemovePANZICount() {
    // Reached after every hit on a plate; the piece is cleared only once the count is used up.
    if (!_Obj_panzi || _Obj_panzi->PD_Count()) return;
    AudioManage::Play3DME("quoltobj_berrybox");
    ClearObstacle();
}

const PieceKind Obj_panzi::kind{
    .name = "plate",
    .keys = {"NPANZI"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            // Stretches the piece itself, whether or not a plate component is made below.
            piece.transform().SetLocalScale({1, 1.04f, 1});
            const MyResources* res = MyResources::instance.TryGet();
            if (engine::GameObject* made = obstacle::SetUp(piece, type, res ? res->obj_Panzi : nullptr, 2))
                piece._Obj_panzi = made->GetComponent<Obj_panzi>();
        },
    .hit = [](Obj& piece, const PieceHit& h) { piece.RemovePANZI(h.skillRemove, h.skillid, h.isSkill); },
    .anchor = PanziAnchor,
    .footprint = 2,
    .icon = [](const MyResources& res, const std::string&) { return GoalIcon(res, 0); },
};

} // namespace game
