/*
 * Runs the candy box from set-up to clearing. The kind's setUp puts the box on a piece; its hit
 * goes to RemoveNTGH, which finds the anchor piece, counts the hit there with Remove and then lets
 * DP_RemoveTGHCount end the box once the count is full. Count and time of the last hit live in the
 * one component, so hits on different cells of a box share the same gap.
 */
#include "play/pieces/obj_tgh.h"

#include "play/board/CellSprite.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "play/pieces/PieceKinds.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

void obj_tgh::BuildTemplate(engine::GameObject& g) {
    auto* box = g.AddComponent<obj_tgh>();
    box->ngimg = engine::GameObject::Create("ngimg", &g)->AddComponent<engine::SpriteRenderer>();
    box->ngimg->SetSprite(engine::Resources::LoadSprite("candybox_0"));
    FitSpriteToCell(*box->ngimg, 2);
    // Pictures 1 to 3 land in splist[0] to splist[2], so hit n shows splist[n - 1].
    for (int i = 1; i < kHits; ++i) box->splist.push_back(engine::Resources::LoadSprite("candybox_" + std::to_string(i)));
    box->SetHightLayer(Obj::kRestOrder);
}

void obj_tgh::SetHightLayer(int order) {
    if (ngimg) ngimg->SetSortingOrder(order);
}

void obj_tgh::Remove(bool, const std::string&) {
    const double now = double(engine::Clock::GameMs());
    // A refused hit leaves lasttime alone: after a hit at 1000 ms, one at 1060 is dropped and one
    // at 1100 counts.
    if (now - lasttime < kGapMs) return;
    lasttime = now;
    index += 1;
    // The fourth hit has no picture (4 > 3), so the third one stays until the box is cleared.
    if (index <= int(splist.size()) && ngimg) ngimg->SetSprite(splist[size_t(index - 1)]);
}

namespace {
bool HoldsCandyBox(const Obj& piece) { return piece._Obj_TGH.TryGet() != nullptr; }
} // namespace

void Obj::RemoveNTGH(bool skillRemove, const std::string& skillid) {
    Obj* anchor = Walk2x2(HoldsCandyBox);
    if (!anchor) return;
    anchor->_Obj_TGH->Remove(skillRemove, skillid);
    anchor->DP_RemoveTGHCount();
}

void Obj::DP_RemoveTGHCount() {
    // Reached after every hit on a box, even one the gap refused, so the count decides here.
    if (!_Obj_TGH || !_Obj_TGH->PD_Count()) return;
    if (ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__)) grid->tghfly(transform().position());
    AudioManage::Play3DME("quoltobj_berrybox");
    ClearObstacle();
}

const PieceKind obj_tgh::kind{
    .name = "candy box",
    .keys = {"NTGH"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            if (engine::GameObject* made = obstacle::SetUp(piece, type, res ? res->obj_TGH : nullptr, 2))
                piece._Obj_TGH = made->GetComponent<obj_tgh>();
        },
    .hit = [](Obj& piece, const PieceHit& h) { piece.RemoveNTGH(h.skillRemove, h.skillid); },
    .footprint = 2,
};

} // namespace game
