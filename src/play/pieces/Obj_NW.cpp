/*
 * Takes five hits on a 2x2 nest and then clears it. A hit goes through Walk2x2 to the piece that
 * holds the component; Remove lowers max and breaks a bottle, and DP_RemoveNWCount then asks
 * PD_Count whether the nest is spent. If it is, the flyers are sent before ClearObstacle runs.
 * PD_Count answers true here when the obstacle is finished, the reverse of the method of that name
 * in Obj_NT, Obj_TM and Obj_Strawberry.
 */
#include "play/pieces/Obj_NW.h"

#include "play/board/CellSprite.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/match/SkillManager.h"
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

void Obj_NW::BuildTemplate(engine::GameObject& g) {
    auto* nest = g.AddComponent<Obj_NW>();
    auto* base = engine::GameObject::Create("r", &g)->AddComponent<engine::SpriteRenderer>();
    base->SetSprite(engine::Resources::LoadSprite("nest_base"));
    FitSpriteToCell(*base, 2);
    nest->nwsp.push_back(base);
    const engine::SpriteRef bottle = engine::Resources::LoadSprite("nest_bottle");
    // Four bottles side by side in the nest, the first on the left.
    for (int i = 0; i < kBottles; ++i) {
        auto* b = engine::GameObject::Create("bottle" + std::to_string(i), &g)->AddComponent<engine::SpriteRenderer>();
        b->SetSprite(bottle);
        FitSpriteToCell(*b, 0.62f);
        // x runs -0.48, -0.16, 0.16, 0.48, and every second bottle stands 0.06 higher.
        b->transform().SetLocalPosition({-0.48f + 0.32f * float(i), 0.12f + (i % 2 ? 0.06f : 0.0f), 0});
        nest->posSPR.push_back(b);
        nest->nwsp.push_back(b);
    }
    auto* front = engine::GameObject::Create("front", &g)->AddComponent<engine::SpriteRenderer>();
    front->SetSprite(engine::Resources::LoadSprite("nest_front"));
    FitSpriteToCell(*front, 2);
    // SetHightLayer tells the pictures apart by place: the first is the back, the last the rim.
    // The front must therefore be pushed last, and broken bottles keep their empty slots in the
    // list.
    nest->nwsp.push_back(front);
    nest->SetHightLayer(Obj::kRestOrder);
}

void Obj_NW::BuildFlyerTemplate(engine::GameObject& g) {
    auto* picture = engine::GameObject::Create("Img", &g)->AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(engine::Resources::LoadSprite("piece_49"));
    picture->SetSortingOrder(FlyGenervelmoraation::kTokenOrder);
    FitSpriteToCell(*picture, 0.8f);
}

void Obj_NW::SetHightLayer(int order) {
    // The nest's back, the bottles in it, its front rim over them.
    for (size_t i = 0; i < nwsp.size(); ++i)
        if (engine::SpriteRenderer* p = nwsp[i].TryGet()) p->SetSortingOrder(order + (i == 0 ? 0 : i + 1 == nwsp.size() ? 2 : 1));
}

int Obj_NW::BottlesLeft() const {
    int left = 0;
    // Destroy takes effect at the end of the frame, so a bottle broken just now is left out by its
    // pending flag.
    for (const engine::Ref<engine::SpriteRenderer>& b : posSPR)
        if (b && !b->gameObject().IsDestroyPending()) ++left;
    return left;
}

void Obj_NW::Remove(const std::string&, bool skillRemove, const std::string& skillid, SkilltarvinType) {
    if (skillRemove && !removeIDstr.Take(skillid)) return;
    if (max <= 0) return;
    // PassGap runs for a special's hit too, but its answer stops plain hits only.
    if (!obstacle::PassGap(lasttime, kGapMs) && !skillRemove) return;
    max -= 1;
    obstacle::SoundVariant("quoltpotion_bottle_break");
    // posSPR keeps its length, so max gives the index: the first hit makes max 4 and breaks bottle
    // 3, the fourth makes it 1 and breaks bottle 0. The fifth makes it 0 and has no bottle to
    // take.
    if (max > 0 && max - 1 < int(posSPR.size()))
        if (engine::SpriteRenderer* b = posSPR[size_t(max - 1)].TryGet()) engine::GameObject::Destroy(&b->gameObject());
}

bool Obj_NW::PD_Count() {
    if (max > 0) return false;
    if (SkillManager* skills = engine::Expect(SkillManager::insance, __func__)) skills->XNFlyTOp();
    AudioManage::Play3DME("quoltguizipotion_container_break");
    return true;
}

namespace {
bool HoldsNest(const Obj& piece) { return piece._Obj_NW.TryGet() != nullptr; }
} // namespace

void Obj::RemoveNW(const std::string& mainKey, bool skillRemove, const std::string& skillid, SkilltarvinType kind) {
    Obj* anchor = Walk2x2(HoldsNest);
    if (!anchor) return;
    // The walk accepts only a piece whose nest reference is live, so it can be used here without a
    // test.
    anchor->_Obj_NW->Remove(mainKey, skillRemove, skillid, kind);
    anchor->DP_RemoveNWCount();
}

void Obj::DP_RemoveNWCount() {
    if (!_Obj_NW || !_Obj_NW->PD_Count()) return;
    AudioManage::Play3DME("quoltobj_berrybox");
    ClearObstacle();
}

// The nest drops tokens: a level that counts nests counts tokens too.
const PieceKind Obj_NW::kind{
    .name = "nest",
    .keys = {"NNW"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            if (engine::GameObject* made = obstacle::SetUp(piece, type, res ? res->obj_NW : nullptr, 2))
                piece._Obj_NW = made->GetComponent<Obj_NW>();
        },
    .hit = [](Obj& piece, const PieceHit& h) { piece.RemoveNW(h.mainKey, h.skillRemove, h.skillid, h.isSkill); },
    .anchor = PanziAnchor,
    .footprint = 2,
    .icon = [](const MyResources& res, const std::string&) { return GoalIcon(res, 16); },
    .flags = {{FlagFrom::LevelTarget, "NNW", &levelmanagersCandy::isXN}},
};

} // namespace game
