/*
 * Lets a drill lose segments only to special hits, on top of the shared Drill behaviour. A hit on
 * a head or a body piece goes through Obj::RemoveXJD to the one drill they belong to, whose Remove
 * filters it and shortens it.
 */
#include "play/pieces/Obj_XDJ.h"

#include "play/pieces/Obj.h"
#include "play/pieces/PieceKinds.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

void Obj_XDJ::BuildTemplate(engine::GameObject& g) { BuildSkeleton(g, *g.AddComponent<Obj_XDJ>(), "skilldrill"); }

void Obj_XDJ::InitSetKey(Obj* _obj) { Bind(_obj, "NXDJ0", false); }

void Obj_XDJ::Remove(bool skillRemove, const std::string& skillid) {
    // The order of the tests matters: an ordinary hit stops at the first one and never uses up its
    // id in the record.
    if (!skillRemove || !removeIDstr.Take(skillid)) return;
    ilen -= 1;
    AudioManage::Play3DME("quoltdjzhuan");
    // Going from 1 to 0 still retracts; a further hit takes ilen to -1 and only plays the sound.
    if (ilen >= 0) Retract();
}

void Obj::RemoveXJD(bool isskill, const std::string& skillid) {
    // A head uses its own component, and a body piece reaches the same drill through MainXDJ.
    Obj_XDJ* drill = _Obj_XDJ ? _Obj_XDJ.TryGet() : MainXDJ.TryGet();
    if (!drill) return;
    drill->Remove(isskill, skillid);
    DP_RemoveXDJCount();
}

// A hit on the head itself that leaves the drill without a segment plays its last sound.
void Obj::DP_RemoveXDJCount() {
    if (Obj_XDJ* head = _Obj_XDJ.TryGet(); head && head->PD_Count()) AudioManage::Play3DME("quoltobj_berrybox");
}

const PieceKind Obj_XDJ::kind{
    .name = "skill-only drill",
    .keys = {"NXDJ0", "NXDJ1", "NXDJ2", "NXDJ3", "NXDJ4"},
    .setUp =
        [](Obj& piece, const std::string& key, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            // Body pieces draw themselves, as does a head whose template or parent object is
            // missing.
            if (key == "NXDJ0" || !res || !res->obj_XDJ || !piece.otherObj) {
                piece.ShowOwnPicture(type);
                return;
            }
            if (piece.img) piece.img->SetSprite(nullptr);
            piece._Obj_XDJ = res->obj_XDJ->Instantiate(piece.otherObj.Get())->GetComponent<Obj_XDJ>();
        },
    .hit = [](Obj& piece, const PieceHit& h) { piece.RemoveXJD(h.skillRemove, h.skillid); },
    .icon = [](const MyResources& res, const std::string& key) { return key == "NXDJ0" ? std::nullopt : GoalIcon(res, 12); },
};

} // namespace game
