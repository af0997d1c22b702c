/*
 * Picks strawberries from a 2x2 bush until it is bare, then clears it. The hit handler finds the
 * anchor cell through GetStrawberryObjPos, calls RemoveCM there and right after it
 * DP_RemoveCMCount, so the hit that takes the last strawberry also clears the bush. The length of
 * strawberryObjs is the only count kept: nine hits empty it.
 */
#include "play/pieces/Obj_Strawberry.h"

#include "play/board/CellSprite.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FlyGenervelmoraation.h"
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

void Obj_Strawberry::BuildTemplate(engine::GameObject& g) {
    auto* bush = g.AddComponent<Obj_Strawberry>();
    bush->r = engine::GameObject::Create("r", &g)->AddComponent<engine::SpriteRenderer>();
    bush->r->SetSprite(engine::Resources::LoadSprite("bush_base"));
    FitSpriteToCell(*bush->r, 2);
    const engine::SpriteRef berry = engine::Resources::LoadSprite("strawberry");
    // Three rows of three over the bush, the top row first.
    for (int i = 0; i < kStrawberries; ++i) {
        auto* s = engine::GameObject::Create("strawberry" + std::to_string(i), &g)->AddComponent<engine::SpriteRenderer>();
        s->SetSprite(berry);
        FitSpriteToCell(*s, 0.42f);
        // Strawberry 0 lies at (-0.42, 0.4), 4 at (0, -0.02) and 8 at (0.42, -0.44); picking from
        // the back of the list therefore starts at the bottom right.
        s->transform().SetLocalPosition({-0.42f + 0.42f * float(i % 3), 0.4f - 0.42f * float(i / 3), 0});
        bush->strawberryObjs.push_back(s);
    }
    bush->SetHightLayer(Obj::kRestOrder);
}

void Obj_Strawberry::SetHightLayer(int order) {
    if (r) r->SetSortingOrder(order);
    for (const engine::Ref<engine::SpriteRenderer>& s : strawberryObjs)
        if (s) s->SetSortingOrder(order + 1);
}

engine::GameObject* Obj_Strawberry::Remove() {
    if (strawberryObjs.empty()) return nullptr;
    // An entry whose picture is already gone still uses up a pick: it is popped and null is
    // returned.
    engine::SpriteRenderer* picked = strawberryObjs.back().TryGet();
    strawberryObjs.pop_back();
    if (!picked) return nullptr;
    // On a strawberry level it flies to the target and counts as it lands; elsewhere nothing flies.
    if (FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__))
        fly->NewFlyObj(LevelsType::_6, picked->transform().position().xy(), nullptr, "", nullptr, nullptr, 0);
    // Comes after the flight is set off, which needs this picture's position.
    engine::GameObject::Destroy(&picked->gameObject());
    // The pointer holds for the rest of the frame; a caller must not keep it longer.
    return &picked->gameObject();
}

engine::GameObject* Obj::RemoveCM() { return strawberryObj ? strawberryObj->Remove() : nullptr; }

void Obj::DP_RemoveCMCount() {
    // PD_Count is true while strawberries are left, so the code below runs only for an empty list.
    if (!strawberryObj || strawberryObj->PD_Count()) return;
    AudioManage::Play3DME("quoltobj_berrybox");
    ClearObstacle();
}

// A hit on any of its cells goes to the anchor, which picks a strawberry.
const PieceKind Obj_Strawberry::kind{
    .name = "strawberry bush",
    .keys = {"CM"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            if (engine::GameObject* made = obstacle::SetUp(piece, type, res ? res->obj_Strawberry : nullptr, 2))
                piece.strawberryObj = made->GetComponent<Obj_Strawberry>();
        },
    .hit =
        [](Obj& piece, const PieceHit&) {
            // The PieceHit goes unread: neither a skill id nor a time gap holds hits back, so two
            // hits of one special pick two strawberries.
            const engine::Vec2 at = piece.GetStrawberryObjPos();
            const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
            Obj* bush = grid ? grid->PieceAt(int(at.x), int(at.y)) : nullptr;
            // The anchor cell may be empty or hold another kind, and then the hit is dropped.
            if (!bush || bush->data.key != "CM") return;
            bush->RemoveCM();
            bush->DP_RemoveCMCount();
        },
    .anchor = [](const Obj& piece) -> std::optional<engine::Vec2> { return piece.GetStrawberryObjPos(); },
    .footprint = 2,
};

} // namespace game
