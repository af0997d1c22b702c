/*
 * Takes hits on a drill from either its head or its body pieces, shortening it by one segment per
 * accepted hit. Obj::RemoveJD finds the drill, Remove passes the hit through the time gate, and a
 * delayed routine plays the ending sound.
 */
#include "play/pieces/Obj_DJ.h"

#include "play/pieces/Obj.h"
#include "play/pieces/PieceKinds.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

void Obj_DJ::BuildTemplate(engine::GameObject& g) { BuildSkeleton(g, *g.AddComponent<Obj_DJ>(), "drill"); }

void Obj_DJ::InitSetKey(Obj* _obj) { Bind(_obj, "NDJ0", true); }

bool Obj_DJ::checktime() {
    const double now = engine::Clock::GameMs();
    // A refused hit is not stamped, so the gap runs from the last accepted one: of hits at 1000,
    // 1060 and 1110 ms, the first and third count. A zero stamp lets the first hit through.
    if (lasttime > 0 && now - lasttime < kGapMs) return false;
    lasttime = now;
    return true;
}

void Obj_DJ::Remove() {
    if (!checktime()) return;
    ilen -= 1;
    AudioManage::Play3DME("quoltdjzhuan");
    // Going from 1 to 0 still retracts; a further hit takes the count below zero and moves
    // nothing.
    if (ilen >= 0) Retract();
    Track(IERemoveSound());
}

engine::Routine Obj_DJ::IERemoveSound() {
    co_await engine::WaitSeconds(1);
    // The length is read after the wait, so segments lost during that second count too.
    if (ilen <= 0) AudioManage::Play3DME("quoltmu3");
}

void Obj::RemoveJD() {
    // A head holds the drill itself; a body reaches it through MainDJ.
    Obj_DJ* drill = _Obj_DJ ? _Obj_DJ.TryGet() : MainDJ.TryGet();
    if (!drill) return;
    drill->Remove();
    DP_RemoveDJCount(*drill);
}

void Obj::DP_RemoveDJCount(Obj_DJ& drill) { drill.PD_Count(); }

// The heads carry the skeleton; a body shows its own picture.
const PieceKind Obj_DJ::kind{
    .name = "drill",
    .keys = {"NDJ0", "NDJ1", "NDJ2", "NDJ3", "NDJ4"},
    .setUp =
        [](Obj& piece, const std::string& key, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            if (key == "NDJ0" || !res || !res->obj_DJ || !piece.otherObj) {
                piece.ShowOwnPicture(type);
                return;
            }
            if (piece.img) piece.img->SetSprite(nullptr);
            piece._Obj_DJ = res->obj_DJ->Instantiate(piece.otherObj.Get())->GetComponent<Obj_DJ>();
        },
    .hit = [](Obj& piece, const PieceHit&) { piece.RemoveJD(); },
    .icon = [](const MyResources& res, const std::string& key) { return key == "NDJ0" ? std::nullopt : GoalIcon(res, 8); },
};

} // namespace game
