/*
 * Carries a hit on a cell of the box through to its end. The hit hook calls Obj::RemoveCX, which
 * finds the piece holding the box, lets Remove take layers, then lets DP_RemoveCXCount ask whether
 * any are left. Once the stack is empty, that question itself lays the tiles, and the piece then
 * clears its obstacle. The layer list is the box's health, while indexs runs the other way to pick
 * the break marks.
 */
#include "play/pieces/Obj_CX.h"

#include "data/Ulti.h"
#include "play/BoardHud.h"
#include "play/board/DownGeneration.h"
#include "play/board/DownObj.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "play/pieces/PieceKinds.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

void Obj_CX::BuildTemplate(engine::GameObject& g) {
    auto* box = g.AddComponent<Obj_CX>();
    const obstacle::Stack stack = obstacle::BuildStack(g, "grassbox", kLayers, kLayers);
    box->r = stack.base;
    // The stack comes bottom first, and Remove pops from the back, so the topmost layer goes
    // first.
    for (engine::SpriteRenderer* l : stack.layers) box->Obj_panzis.push_back(l);
    for (engine::GameObject* m : stack.marks) box->obj_Anims.push_back(m);
    box->mu_Anims = engine::Templates::Find(obstacle::kBreakPath);
    box->SetHightLayer(Obj::kRestOrder);
}

void Obj_CX::SetHightLayer(int order) { obstacle::SortStack(order, r.TryGet(), Obj_panzis, obj_Anims); }

void Obj_CX::removefx(int index) { obstacle::ShowMark(obj_Anims, index); }

void Obj_CX::Remove(bool skillRemove, const std::string& skillid, SkilltarvinType kind) {
    // Only special hits consult the record; a refused id takes no layer, while plain hits pass
    // every time.
    if (skillRemove && !removeIDstr.Take(skillid)) return;
    if (Obj_panzis.empty()) return;
    engine::Vec3 at = transform().position();
    // One pass for an ordinary hit; WJJ_SKILL repeats until the stack is empty, so a box with
    // three layers left loses all three in one call.
    do {
        engine::SpriteRenderer* top = Obj_panzis.back().TryGet();
        // The position is read before the layer is destroyed, so the credit starts from the last
        // layer taken; the box's own position stands in if that layer is gone.
        if (top) at = top->transform().position();
        Obj_panzis.pop_back();
        removefx(indexs);
        indexs += 1;
        if (top) engine::GameObject::Destroy(&top->gameObject());
    } while (kind == SkilltarvinType::WJJ_SKILL && !Obj_panzis.empty());
    if (!Obj_panzis.empty()) obstacle::SoundVariant("quoltcaocrush");
    else obstacle::Credit("NCX", at.xy());
}

// Not a plain query: on an empty stack each call spreads the tiles again, so ask once, after the
// last layer, and clear the obstacle right after.
bool Obj_CX::PD_Count() {
    if (!Obj_panzis.empty()) return true;
    createcx();
    return false;
}

void Obj_CX::createcx() {
    obstacle::Effect(mu_Anims, transform().position(), 2.0f);
    AudioManage::Play3DME("quoltcaocreate1");
    const std::vector<engine::Vec2> cells = Ulti::CreateCXDown(x, y);
    DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__);
    for (size_t i = 0; i < cells.size() && downs; ++i)
        if (DownObj* tile = downs->initDown(int(cells[i].x), int(cells[i].y), "NDC2", 0))
            createdownani(&tile->gameObject(), int(i));
    BoardHud::Get().TargetAdd("NDC1", int(cells.size()));
}

void Obj_CX::createdownani(engine::GameObject* tile, int index) {
    if (!tile) return;
    tile->transform().SetLocalScale({0, 0, 0});
    if (index == 0) {
        engine::Tweens::Sequence(tile)
            .Append(engine::Tweens::Scale(tile, 3.4f, 0.5f).SetEase(engine::Ease::OutSine))
            .Append(engine::Tweens::Scale(tile, 1.2f, 0.5f));
    } else {
        // Scaling from zero to zero shows nothing; this step serves as the 0.45 s delay.
        engine::Tweens::Sequence(tile)
            .Append(engine::Tweens::Scale(tile, 0.0f, 0.45f).SetEase(engine::Ease::OutSine))
            .Append(engine::Tweens::Scale(tile, 1.2f, 0.1f));
    }
}

namespace {
bool HoldsBox(const Obj& piece) { return piece._Obj_CX.TryGet() != nullptr; }
} // namespace

void Obj::RemoveCX(bool skillRemove, const std::string& skillid, SkilltarvinType kind) {
    Obj* anchor = Walk2x2(HoldsBox);
    if (!anchor) return;
    anchor->_Obj_CX->Remove(skillRemove, skillid, kind);
    anchor->DP_RemoveCXCount();
}

void Obj::DP_RemoveCXCount() {
    if (!_Obj_CX || _Obj_CX->PD_Count()) return;
    AudioManage::Play3DME("quoltobj_berrybox");
    ClearObstacle();
}

const PieceKind Obj_CX::kind{
    .name = "grass box",
    .keys = {"NCX"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            if (engine::GameObject* made = obstacle::SetUp(piece, type, res ? res->obj_CX : nullptr, 2)) {
                Obj_CX* box = made->GetComponent<Obj_CX>();
                piece._Obj_CX = box;
                // The cell is stored here because createcx later passes it on to choose where the
                // tiles go.
                box->x = int(piece.data.pos.x);
                box->y = int(piece.data.pos.y);
            }
        },
    .hit = [](Obj& piece, const PieceHit& h) { piece.RemoveCX(h.skillRemove, h.skillid, h.isSkill); },
    .anchor = PanziAnchor,
    .footprint = 2,
    .icon = [](const MyResources& res, const std::string&) { return GoalIcon(res, 4); },
};

} // namespace game
