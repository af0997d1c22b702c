/*
 * Takes the layers off a 2x2 bank, for specials only: a plain hit changes nothing. RemoveTM walks
 * to the piece that holds the component and lets Remove take one layer or break the whole bank;
 * DP_RemoveTMCount then clears the obstacle once PD_Count answers false. Either removeok or an
 * empty Obj_panzis ends the bank, and both ways credit NTM.
 */
#include "play/pieces/Obj_TM.h"

#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "play/pieces/PieceKinds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

void Obj_TM::BuildTemplate(engine::GameObject& g) {
    auto* bank = g.AddComponent<Obj_TM>();
    const obstacle::Stack stack = obstacle::BuildStack(g, "piggy", kLayers, kLayers);
    bank->r = stack.base;
    for (engine::SpriteRenderer* l : stack.layers) bank->Obj_panzis.push_back(l);
    for (engine::GameObject* m : stack.marks) bank->obj_Anims.push_back(m);
    bank->removetm = engine::Templates::Find(obstacle::kBreakPath);
    bank->SetHightLayer(Obj::kRestOrder);
}

void Obj_TM::SetHightLayer(int order) { obstacle::SortStack(order, r.TryGet(), Obj_panzis, obj_Anims); }

void Obj_TM::removefx(int index) { obstacle::ShowMark(obj_Anims, index); }

void Obj_TM::WJJRemoveTM() {
    // The bank breaks here with layers still on it, so this flag stands in for an empty list when
    // PD_Count is asked.
    removeok = true;
    AudioManage::Play3DME("quoltpiggy_break2");
    obstacle::Credit("NTM", {0, 0});
}

void Obj_TM::Remove(bool skillRemove, const std::string& skillid, SkilltarvinType kind) {
    if (kind == SkilltarvinType::WJJ_SKILL) {
        WJJRemoveTM();
        return;
    }
    // One activation takes one layer however many cells it hits, as Take accepts an id once.
    if (!skillRemove || !removeIDstr.Take(skillid) || Obj_panzis.empty()) return;
    AudioManage::Play3DME("quoltpiggy_break2");
    engine::SpriteRenderer* top = Obj_panzis.back().TryGet();
    // Read before the layer is destroyed; if the top picture is gone, the bank's own position
    // serves.
    const engine::Vec3 at = top ? top->transform().position() : transform().position();
    // Layers leave from the back of the list while indexs counts up, so the marks show in list
    // order.
    removefx(indexs);
    indexs += 1;
    Obj_panzis.pop_back();
    if (top) engine::GameObject::Destroy(&top->gameObject());
    if (Obj_panzis.empty()) obstacle::Credit("NTM", at.xy());
}

// Ask once after each hit: a false answer also plays the break effect.
bool Obj_TM::PD_Count() {
    if (!removeok && !Obj_panzis.empty()) return true;
    obstacle::Effect(removetm, transform().position(), 2.0f);
    return false;
}

namespace {
bool HoldsBank(const Obj& piece) { return piece._Obj_TM.TryGet() != nullptr; }
} // namespace

void Obj::RemoveTM(bool skillRemove, const std::string& skillid, SkilltarvinType kind) {
    Obj* anchor = Walk2x2(HoldsBank);
    if (!anchor) return;
    anchor->_Obj_TM->Remove(skillRemove, skillid, kind);
    anchor->DP_RemoveTMCount();
}

void Obj::DP_RemoveTMCount() {
    if (!_Obj_TM || _Obj_TM->PD_Count()) return;
    AudioManage::Play3DME("quoltobj_berrybox");
    ClearObstacle();
}

const PieceKind Obj_TM::kind{
    .name = "piggy bank",
    .keys = {"NTM"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            if (engine::GameObject* made = obstacle::SetUp(piece, type, res ? res->obj_TM : nullptr, 2))
                piece._Obj_TM = made->GetComponent<Obj_TM>();
        },
    .hit = [](Obj& piece, const PieceHit& h) { piece.RemoveTM(h.skillRemove, h.skillid, h.isSkill); },
    .anchor = PanziAnchor,
    .footprint = 2,
    .icon = [](const MyResources& res, const std::string&) { return GoalIcon(res, 2); },
};

} // namespace game
