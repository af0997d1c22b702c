// STAND-IN until the flights' and effects' own work lands (that work replaces this file whole): the key
// token to a colour lock and the candy to a colour launcher fly as straight tweens, as the other flights
// of this service do for now, with the time and sounds of their flights; the potting effect is a plain
// effect object of its lifetime.
#include "data/DataGameObj.h"
#include "data/Ulti.h"
#include "play/board/TopObj.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/FxGeneration.h"
#include "play/pieces/Obj_WJJ.h"
#include "platform/core/Expect.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

namespace {
constexpr float kSecondsPerUnit = 0.25f;

engine::SpriteRef KeyPicture(const std::string& key) {
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    return res ? res->GetObjImg(DataGameObj::Instance().GetKeyAndType_Int(key, DataGameObjType::type)) : nullptr;
}
} // namespace

void FlyGenervelmoraation::topflytop(engine::Vec2 startPos, const std::string& _key, TopObj* _TopObj) {
    if (!_TopObj) return;
    const engine::Vec3 at = _TopObj->transform().localPosition() + _TopObj->myTopSuoAddVectore;
    const engine::Vec3 to{at.x, at.y, 0};
    const float seconds = kSecondsPerUnit * engine::Vec3::Distance({startPos.x, startPos.y, 0}, to);
    const engine::Ref<TopObj> lock = _TopObj;
    Fly(startPos, KeyPicture(_key), to, seconds, [lock] {
        AudioManage::Play3DME("quoltpotion_bottle_break" + std::to_string(Ulti::RandomInt(1, 3)));
        if (TopObj* head = lock.TryGet()) head->show();
    });
}

void FlyGenervelmoraation::wjjfly(engine::Vec2 startPos, const std::string& _key, Obj_WJJ* _Obj_WJJ) {
    if (!_Obj_WJJ) return;
    const engine::Vec3 at = _Obj_WJJ->NumberPosition();
    const engine::Vec3 to{at.x, at.y, 0};
    const float seconds = kSecondsPerUnit * engine::Vec3::Distance({startPos.x, startPos.y, 0}, to);
    const engine::Ref<Obj_WJJ> launcher = _Obj_WJJ;
    AudioManage::Play3DME("quoltmadness_collect_fly");
    Fly(startPos, KeyPicture(_key), to, seconds, [launcher] {
        if (Obj_WJJ* l = launcher.TryGet()) l->Remove();
    });
}

void FxGeneration::PottingFx(engine::Vec2 pos) { Effect("PottingFx", pos, 5.0f); }

} // namespace game
