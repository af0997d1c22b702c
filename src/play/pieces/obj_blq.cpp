/*
 * Decides which hits take a layer off the 2x2 blocker and clears it after the last one.
 * Obj::RemoveBQL finds the piece that holds the blocker, passes the hit to Remove, then has
 * DP_RemoveBQLCount look at what is left.
 */
#include "play/pieces/obj_blq.h"

#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "play/pieces/PieceKinds.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

void obj_blq::Remove(bool, const std::string& skillid, SkilltarvinType kind) {
    // While `first` is set, a plain match takes nothing.
    if (kind == SkilltarvinType::None && first) return;
    if (Obj_panzis.empty()) return;
    // Only the last accepted id is remembered: hits with ids a, a, b, a from a row clearer take a
    // layer on the first, third and fourth. Plain matches skip this test but still overwrite
    // lastskill.
    if (kind != SkilltarvinType::None && kind != SkilltarvinType::X_SKILL && skillid == lastskill) return;
    lastskill = skillid;
    TakeLayer("NBQL");
}

// True means layers remain, the reverse of the lamp's PD_Count. Each call on an empty blocker
// plays the final effect again.
bool obj_blq::PD_Count() {
    if (!Obj_panzis.empty()) return true;
    FinalEffect();
    return false;
}

namespace {
bool HoldsBlocker(const Obj& piece) { return piece._Obj_blp.TryGet() != nullptr; }
} // namespace

void Obj::RemoveBQL(bool skillRemove, const std::string& skillid, SkilltarvinType kind) {
    Obj* anchor = Walk2x2(HoldsBlocker);
    if (!anchor) return;
    anchor->_Obj_blp->Remove(skillRemove, skillid, kind);
    // Runs after a refused hit too; the layers still stand then, so nothing is cleared.
    anchor->DP_RemoveBQLCount();
}

void Obj::DP_RemoveBQLCount() {
    if (!_Obj_blp || _Obj_blp->PD_Count()) return;
    AudioManage::Play3DME("quoltobj_berrybox");
    ClearObstacle();
}

// Its cells are hit each by itself, so that a match touching two of them hits it twice.
const PieceKind obj_blq::kind{
    .name = "layered blocker",
    .keys = {"NBQL"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            if (engine::GameObject* made = obstacle::SetUp(piece, type, res ? res->obj_BLQ : nullptr, 2))
                piece._Obj_blp = made->GetComponent<obj_blq>();
        },
    .hit = [](Obj& piece, const PieceHit& h) { piece.RemoveBQL(h.skillRemove, h.skillid, h.isSkill); },
    .footprint = 2,
};

} // namespace game
