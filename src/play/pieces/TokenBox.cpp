/*
 * Gives the token boxes their common parts: building the template, standing a copy of it under a
 * piece, and sending a token. A box kind passes IEopen to Run; after a short wait IEopen settles
 * on a goal item and hands the flight to FlyGenervelmoraation. The handles of started routines sit
 * in one list for the whole level, not per box, so RoutinesRunning answers for all boxes together.
 */
#include "play/pieces/TokenBox.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "play/BoardHud.h"
#include "play/board/CellSprite.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_EScript.h"
#include "play/pieces/ob_feid.h"
#include "play/pieces/obj_GT.h"
#include "shell/MyResources.h"
#include "platform/anim/Animator.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

namespace {
std::vector<engine::RoutineHandle> running_;  // the boxes' waits and closings of this level
// Emptied with the level's other statics, so that handles of one level are not asked about in the
// next.
engine::StaticReset level_("TokenBox", engine::StaticScope::Level, [] { running_.clear(); });

// The open and the closed picture are both fitted to this span, so closing does not change the
// box's size.
constexpr float kBoxCells = 0.95f;
} // namespace

// The box component must already sit on g. The closed picture's name is derived from the open one:
// "collector_box" gives "collector_box_closed". Without animation openanibg stays empty, which is
// why its users test it first.
void TokenBox::BuildBox(engine::GameObject& g, TokenBox& box, const std::string& sprite, bool animated) {
    auto* picture = engine::GameObject::Create("img", &g)->AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(engine::Resources::LoadSprite(sprite));
    FitSpriteToCell(*picture, kBoxCells);
    box.img = picture;
    box.closedSprite = engine::Resources::LoadSprite(sprite + "_closed");
    engine::GameObject* start = engine::GameObject::Create("paopao", &g);
    start->transform().SetLocalPosition({0, 0.15f, 0});
    box.paopao = start;
    if (animated) {
        auto* animator = g.AddComponent<engine::Animator>();
        animator->SetController("tokenbox");
        box.openanibg = animator;
    }
    // Works through box.img, so it has to come after the picture is assigned.
    box.SetHightLayer(-9);
}

void TokenBox::RegisterTemplates() {
    engine::Templates::Register(Obj_EScript::kTemplatePath, Obj_EScript::BuildTemplate);
    engine::Templates::Register(obj_GT::kTemplatePath, obj_GT::BuildTemplate);
    engine::Templates::Register(ob_feid::kTemplatePath, ob_feid::BuildTemplate);
    // The puff has no component of its own; order 40 draws it above the boxes, which stand at -9.
    engine::Templates::Register(kPuffPath, [](engine::GameObject& g) {
        auto* picture = g.AddComponent<engine::SpriteRenderer>();
        picture->SetSprite(engine::Resources::LoadSprite("fx_puff"));
        picture->SetSortingOrder(40);
        FitSpriteToCell(*picture, 1.3f);
    });
}

void TokenBox::SetHightLayer(int order) {
    if (engine::SpriteRenderer* picture = img.TryGet()) picture->SetSortingOrder(order);
}

// `tpl` is a pointer to a member, so each kind names its own template field of the resources. The
// piece's picture is cleared before the checks and stays cleared when null is returned.
engine::GameObject* TokenBox::PlaceOn(Obj& piece, const engine::Template* MyResources::*tpl) {
    if (piece.img) piece.img->SetSprite(nullptr);
    const MyResources* res = MyResources::instance.TryGet();
    if (!res || !(res->*tpl) || !piece.otherObj) return nullptr;
    return (res->*tpl)->Instantiate(piece.otherObj.Get());
}

void TokenBox::ShowClosed() {
    if (engine::SpriteRenderer* picture = img.TryGet(); picture && closedSprite) {
        picture->SetSprite(closedSprite);
        FitSpriteToCell(*picture, kBoxCells);
    }
}

bool TokenBox::RoutinesRunning() {
    return std::any_of(running_.begin(), running_.end(), [](const engine::RoutineHandle& h) { return h.Running(); });
}

// Finished handles are dropped first, which keeps the list from growing with every token. A
// routine that is already over when StartRoutine returns is not kept.
void TokenBox::Run(engine::Routine routine) {
    std::erase_if(running_, [](const engine::RoutineHandle& h) { return !h.Running(); });
    engine::RoutineHandle handle = StartRoutine(std::move(routine));
    if (handle.Running()) running_.push_back(std::move(handle));
}

// goalKey is taken by value because the routine outlives the call that started it.
engine::Routine TokenBox::IEopen(int targetIndex, std::string goalKey, void (flyobj3::*look)()) {
    co_await engine::WaitSeconds(0.2f);
    // "close" is left alone here, so a box that closed during the wait keeps its closed look.
    if (engine::Animator* animator = openanibg.TryGet()) {
        animator->SetBool("temp", false);
        animator->SetBool("open", false);
    }
    const BoardHud& hud = BoardHud::Get();
    // Searched after the wait, so an item that ran out meanwhile is passed over. With items 0
    // "NFEID" (3 left), 1 "NFEID" (0 left) and 2 "NGT", the search from the end skips 2 and 1 and
    // takes 0. An index given by the caller is used as it is.
    if (targetIndex < 0)
        for (int i = hud.TargetCount() - 1; i >= 0; --i)
            if (const std::optional<BoardHud::Target> t = hud.TargetAt(i); t && t->key == goalKey && t->numberint >= 1) {
                targetIndex = i;
                break;
            }
    // A token with no goal item left to fly to is not made.
    FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__);
    // The box's open lowered the level's count before this point, and leaving here does not give
    // the token back.
    if (targetIndex < 0 || !fly || !paopao) co_return;
    fly->BoxToken(paopao->transform().position(), hud.TargetWorldPos(targetIndex), "velmora" + goalKey, look);
}

} // namespace game
