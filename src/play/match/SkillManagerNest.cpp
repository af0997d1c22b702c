// The bottle nest's flyers: as the nest breaks, three flyers leave the specials' object for cells near
// the top of the board, each turning the idle plain piece it lands on into a falling token ("NXN"); a
// flyer that finds its cell changed flies on to another, and one with nowhere left to go ends there.
#include "data/Ulti.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/ProjectileFlight.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_NW.h"
#include "play/pieces/ObstacleWork.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "shell/AudioManage.h"

namespace game {

namespace {
constexpr int kFlyers = 3;
}

void SkillManager::XNFlyTOp() {
    const engine::Vec3 S = transform().position();
    const FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__);
    const engine::Template* tpl = engine::Templates::Find(Obj_NW::kFlyerPath);
    for (int i = 0; fly && tpl && i < kFlyers; ++i)
        if (const std::optional<engine::Vec2> cell = Ulti::GetListTopObj())
            moveto(tpl->Instantiate(fly->flyParent.TryGet()), S, *cell);
    obstacle::Credit("NNW", S.xy());
}

void SkillManager::moveto(engine::GameObject* flyer, engine::Vec3 start, engine::Vec2 cell) {
    if (!flyer) return;
    const engine::Vec2 P = ProjectileFlight::FloorPoint(cell);
    const engine::Ref<engine::GameObject> token = flyer;
    const engine::Ref<SkillManager> self = this;
    // The path leaves from the start point itself.
    ProjectileFlight::Fly(flyer, start.xy(), P, {0, 0}, "quoltmadness_collect_fly", [self, token, cell, P] {
        if (SkillManager* skills = self.TryGet()) skills->XNLand(token, cell, P);
        else if (engine::GameObject* f = token.TryGet()) engine::GameObject::Destroy(f);
    });
}

void SkillManager::XNLand(engine::Ref<engine::GameObject> flyer, engine::Vec2 cell, engine::Vec2 P) {
    const int row = int(cell.x), col = int(cell.y);
    if (XNArray.Has(row, col)) XNArray.at(row, col) = false;
    engine::GameObject* f = flyer.TryGet();
    if (!f) return;
    f->transform().SetLocalScale(engine::Vec3::One());
    AudioManage::Play3DME("quoltrw0");
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    Obj* piece = grid ? grid->PieceAt(row, col) : nullptr;
    if (piece && piece->data.type <= 5 && piece->data.key != "NXN" && piece->data.objState() == ObjState::None) {
        if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__)) fx->RangeChangeSkillFx_Skill(P);
        piece->changeXN();
        engine::GameObject::Destroy(f);
        return;
    }
    // The cell changed meanwhile: on to another; with none left, the flyer ends where it is.
    const std::optional<engine::Vec2> next = Ulti::GetListTopObj();
    if (!next) {
        engine::GameObject::Destroy(f);
        return;
    }
    moveto(f, f->transform().position(), *next);
}

} // namespace game
