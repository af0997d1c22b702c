#include "play/pieces/ObstacleWork.h"

#include <optional>

#include "data/Ulti.h"
#include "play/BoardHud.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/FxGeneration.h"
#include "play/board/DatavelmoraManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_panzi.h"
#include "play/pieces/obj_blq.h"
#include "shell/MyResources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "shell/AudioManage.h"

namespace game {

namespace obstacle {

void RegisterTemplates() {
    engine::Templates::Register(Obj_panzi::kBreakPath, Obj_panzi::BuildBreakTemplate);
    engine::Templates::Register(Obj_panzi::kTemplatePath, Obj_panzi::BuildTemplate);
    engine::Templates::Register(obj_blq::kTemplatePath, obj_blq::BuildTemplate);
}

void FillTemplates(MyResources& res) {
    res.obj_Panzi = engine::Templates::Find(Obj_panzi::kTemplatePath);
    res.obj_BLQ = engine::Templates::Find(obj_blq::kTemplatePath);
}

engine::GameObject* SetUp(Obj& piece, int type, const engine::Template* tpl, int side) {
    const int row = int(piece.data.pos.x), col = int(piece.data.pos.y);
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    const std::string mark = level && level->obj.Has(row, col) ? levelmanagersCandy::GetObjKey_1(row, col) : "";
    if (mark != "1" && mark != "2" && mark != "3" && mark != "4") {
        piece.ShowOwnPicture(type);
        return nullptr;
    }
    if (piece.img) piece.img->SetSprite(nullptr);
    if (mark != "1" || !tpl || !piece.otherObj) return nullptr;
    engine::GameObject* made = tpl->Instantiate(piece.otherObj.Get());
    const float half = DatavelmoraManager::gridSize * float(side - 1) * 0.5f;
    made->transform().SetLocalPosition({half, -half, 0});
    return made;
}

void Credit(const std::string& key, engine::Vec2 from) {
    const BoardHud& hud = BoardHud::Get();
    for (int i = 0; i < hud.TargetCount(); ++i) {
        const std::optional<BoardHud::Target> target = hud.TargetAt(i);
        if (!target || target->key != key || target->numberint <= 0) continue;
        if (FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__))
            fly->NewFlyObj(levelmanagersCandy::levelsType, from, nullptr, key, &*target, nullptr, 0);
        return;
    }
}

engine::GameObject* Effect(const engine::Template* tpl, engine::Vec3 at, float lasts) {
    const FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__);
    if (!tpl || !fx || !fx->fxParent) return nullptr;
    engine::GameObject* copy = tpl->Instantiate(fx->fxParent.TryGet());
    copy->transform().SetPosition({at.x, at.y, 0});
    copy->transform().SetLocalScale(engine::Vec3::One());
    engine::GameObject::Destroy(copy, lasts);
    return copy;
}

void SoundVariant(const std::string& name) { AudioManage::Play3DME(name + std::to_string(Ulti::RandomInt(1, 3))); }

} // namespace obstacle

} // namespace game
