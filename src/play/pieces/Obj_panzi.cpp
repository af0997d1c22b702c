#include "play/pieces/Obj_panzi.h"

#include "play/pieces/obj_blq.h"

#include "play/BoardHud.h"
#include "play/board/CellSprite.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "play/pieces/PieceKinds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

namespace {
constexpr float kStep = 0.018f;      // each layer sits this much above the one under it
constexpr float kEffectLasts = 2.0f;
constexpr float kLayerCells = 1.7f;  // a layer spans this many cells of the obstacle's two
} // namespace

void Obj_panzi::Build(engine::GameObject& g, const std::string& name) {
    auto* plate = name == "plate" ? g.AddComponent<Obj_panzi>() : g.AddComponent<class obj_blq>();
    plate->r = engine::GameObject::Create("r", &g)->AddComponent<engine::SpriteRenderer>();
    plate->r->SetSprite(engine::Resources::LoadSprite(name + "_base"));
    FitSpriteToCell(*plate->r, 2);
    const engine::SpriteRef layer = engine::Resources::LoadSprite(name + "_layer");
    for (int i = 0; i < kLayers; ++i) {
        auto* l = engine::GameObject::Create("layer" + std::to_string(i), &g)->AddComponent<engine::SpriteRenderer>();
        l->SetSprite(layer);
        FitSpriteToCell(*l, kLayerCells);
        l->transform().SetLocalPosition({0, -0.08f + kStep * float(i), 0});
        plate->Obj_panzis.push_back(l);
    }
    engine::GameObject* chip = engine::GameObject::Create("firstFx", &g);
    auto* chipPicture = chip->AddComponent<engine::SpriteRenderer>();
    chipPicture->SetSprite(engine::Resources::LoadSprite(name + "_chip"));
    FitSpriteToCell(*chipPicture, 0.8f);
    chip->transform().SetLocalPosition({0.35f, -0.35f, 0});
    chip->SetActive(false);
    plate->firstFx = chip;
    plate->breakFx = engine::Templates::Find(kBreakPath);
    plate->endFx = engine::Templates::Find(kBreakPath);
    plate->SetHightLayer(Obj::kRestOrder);
}

void Obj_panzi::BuildBreakTemplate(engine::GameObject& g) {
    auto* picture = g.AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(engine::Resources::LoadSprite("obstacle_break"));
    picture->SetSortingOrder(40);
    FitSpriteToCell(*picture, 1.4f);
    engine::Tweens::Fade(picture, 0, kEffectLasts);
}

void Obj_panzi::SetHightLayer(int order) {
    if (r) r->SetSortingOrder(order);
    for (size_t i = 0; i < Obj_panzis.size(); ++i)
        if (engine::SpriteRenderer* l = Obj_panzis[i].TryGet()) l->SetSortingOrder(order + 1 + int(i));
    if (firstFx)
        if (auto* chip = firstFx->GetComponent<engine::SpriteRenderer>()) chip->SetSortingOrder(order + 1 + kLayers);
}

void Obj_panzi::TakeLayer(const std::string& key) {
    engine::SpriteRenderer* top = Obj_panzis.back().TryGet();
    const engine::Vec3 at = top ? top->transform().position() : transform().position();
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
        for (int i = 0; i < imax - 1; ++i) BoardHud::Report("velmoraNPANZI");
        imax = 0;
    }
    TakeLayer("NPANZI");
}

bool Obj_panzi::PD_Count() {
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
    if (!_Obj_panzi || _Obj_panzi->PD_Count()) return;
    AudioManage::Play3DME("quoltobj_berrybox");
    ClearObstacle(2);
}

const PieceKind Obj_panzi::kind{
    .name = "plate",
    .keys = {"NPANZI"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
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
