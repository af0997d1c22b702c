/*
 * Builds the plain plane and the carrier as templates and puts the carried special's picture on a
 * carrier. RegisterTemplates hands over builders that assemble an object from child sprites, each
 * sized in cells. A carrier is built with an empty spimage, so it shows only its plane until
 * setPrite gives it a special.
 */
#include "play/flow/Flyfeijiobj2obj.h"

#include "play/board/CellSprite.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "shell/MyResources.h"

namespace game {

namespace {
constexpr float kPlaneCells = 1.1f;   // the plane, in cells
constexpr float kCarriedCells = 0.85f;  // the carried special, under the carrier's smaller plane
constexpr float kCarrierPlaneCells = 0.7f;

// A null sprite leaves the renderer without a picture. The fit comes after the sprite is set, and
// setPrite fits again because it swaps the picture.
engine::SpriteRenderer* Picture(engine::GameObject& g, const char* name, const char* sprite, int order, float cells) {
    auto* r = engine::GameObject::Create(name, &g)->AddComponent<engine::SpriteRenderer>();
    r->SetSortingOrder(order);
    if (sprite) r->SetSprite(engine::Resources::LoadSprite(sprite));
    FitSpriteToCell(*r, cells);
    return r;
}
} // namespace

void Flyfeijiobj2obj::setPrite(SkilltarvinType kind, int) {
    const MyResources* res = MyResources::instance.TryGet();
    if (!res || !spimage) return;
    const MyResources::Sprites* sprites = kind == SkilltarvinType::H_SKILL   ? &res->skillSprites_H
                                          : kind == SkilltarvinType::V_SKILL ? &res->skillSprites_V
                                          : kind == SkilltarvinType::L_SKILL ? &res->skillSprites_L
                                                                             : nullptr;
    // The empty test must come before front(), which is undefined on an empty list. Leaving here
    // keeps whatever picture spimage already had.
    if (!sprites || sprites->empty()) return;
    spimage->SetSprite(sprites->front());
    FitSpriteToCell(*spimage, kCarriedCells);
}

void Flyfeijiobj2obj::RegisterTemplates() {
    constexpr int kOrder = FlyGenervelmoraation::kTokenOrder;
    engine::Templates::Register(kPlanePath, [](engine::GameObject& g) { Picture(g, "Img", "fly_plane", kOrder, kPlaneCells); });
    engine::Templates::Register(kCarrierPath, [](engine::GameObject& g) {
        auto* carrier = g.AddComponent<Flyfeijiobj2obj>();
        carrier->MyAnimator = g.AddComponent<engine::Animator>();
        // The special is drawn at order 60 and its plane at 61, so the plane covers it where they
        // overlap.
        carrier->spimage = Picture(g, "spimage", nullptr, kOrder, kCarriedCells);
        // The plane tows the special from its upper right.
        Picture(g, "Img", "fly_plane", kOrder + 1, kCarrierPlaneCells)->gameObject().transform().SetLocalPosition({0.25f, 0.25f, 0});
    });
}

} // namespace game
