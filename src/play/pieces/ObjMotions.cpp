// What the piece asks of its animation component, and what it does when a motion ends.
#include "play/board/DatavelmoraManager.h"
#include "play/board/DropManager.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/ObjAnimManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"
#include "platform/tween/Tweens.h"

namespace game {

using engine::Vec3;

// ---- moves

void Obj::MoveTo(Vec3 position) {
    // The portal ends are emptied before the move starts, even when the piece has no animation
    // component to play it.
    data.portalEnds = {};
    if (animManager) animManager->MoveTo(position);
}

void Obj::MoveEnd(bool qw) {
    // A piece already waiting for removal keeps that state. Setting None here would make it look
    // idle again, for instance to the run scans that accept only pieces at None.
    if (data.objState() == ObjState::WaitRemove) return;
    data.objState(ObjState::None);
    SetOrderLayer(1, kRestOrder);
    // With qw the piece also asks for a drop pass (every mover passes false).
    if (qw)
        if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(false);
}

void Obj::SetBackAnimation(engine::GameObject* other) {
    // A second call during a move is ignored, so the exchange is not started twice. The state set
    // below holds until an end call such as SwithOutEnd or MoveEnd puts it back to None.
    if (data.objState() == ObjState::MoveIng) return;
    data.objState(ObjState::MoveIng);
    if (animManager) animManager->Exchange(&gameObject(), other);
}

void Obj::SwithOutEnd() { data.objState(ObjState::None); }

void Obj::Center() {
    GoCenter++;
    const Vec3 cell = DatavelmoraManager::GetPositionByRowCol(int(data.pos.x), int(data.pos.y));
    const float distance = Vec3::Distance(transform().localPosition(), cell);
    // Dividing by 5 keeps the speed constant: 5 units take 0.78 s, 2.5 units take 0.39 s, and a
    // piece already on its cell takes 0 s.
    engine::Tweens::LocalMove(&gameObject(), cell, distance / 5 * 0.78f).SetEase(engine::Ease::Linear);
    const float s = levelmanagersCandy::candysize;
    transform().SetLocalScale({s, s, s});
}

void Obj::CloseShuffleAnim(Vec3 position) {
    if (animManager) animManager->CloseShuffleAnim(position);
}

void Obj::CloseShuffleAnimEnd() { SetOrderLayer(1, kRestOrder); }

// ---- the picture

void Obj::ObjDeviationAnim(Vec3 point) {
    // A piece that cannot drop, or that lies under a cover, stays still when its neighbours are
    // pushed.
    if (!data.drop || TopvelmoraGeneration::CoverOn(data.pos) || !animManager) return;
    animManager->ObjDeviationAnim(point.x, point.y);
}

void Obj::ObjDeviationAnim_HV(engine::Vec2 direction, int i) {
    if (!data.drop || TopvelmoraGeneration::CoverOn(data.pos) || !animManager) return;
    animManager->ObjDeviationAnim_hv(direction.x, direction.y, float(i));
}

void Obj::PlaySkillC_ShakcAnim() {
    if (animManager) animManager->PlaySkillC_ShakcAnim();
}

void Obj::Close_Shake() {
    if (animManager) animManager->Close_Shake();
}

void Obj::ClearSize() {
    if (animManager) animManager->ClearSize();
}

void Obj::SetRemoveStr(const std::string& id) { data.removeStr = id; }

Vec3 Obj::GetImgPostion() const { return transform().localPosition(); }

} // namespace game
