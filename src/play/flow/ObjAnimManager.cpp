/*
 * Moves, drops, hops, shakes and scales one board piece with tweens, and tells the piece when a
 * motion is over. Init binds the piece; each motion then starts tweens on the game object or on
 * the piece's picture holder and returns at once, and the completion callback calls back into the
 * piece or asks the removal manager to check it. Callbacks hold weak handles and test them, since
 * the piece can be destroyed while a tween runs. Drops and portal passes chain onwards: a landing
 * or an arrival with path left starts the next drop.
 */
#include "play/flow/ObjAnimManager.h"

#include <cmath>
#include <memory>
#include <string>

#include "play/board/DatavelmoraManager.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "platform/anim/Animator.h"
#include "platform/core/Expect.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

using engine::Ease;
using engine::GameObject;
using engine::Ref;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kHopHeight = 0.38f;
constexpr float kHopDepth = -10;
constexpr const char* kDefaultController = "pieces";

// A zero vector comes back as zero instead of dividing by zero, so a piece exactly on the centre
// of a push gets no direction and stays put.
Vec2 Normalized(Vec2 v) {
    const float length = v.Length();
    return length > 0 ? v * (1 / length) : Vec2{};
}
} // namespace

void ObjAnimManager::Awake() {
    DefineMethod("AudioShake", [this] { AudioShake(); });
    DefineMethod("AudioShake_C", [this] { AudioShake_C(); });
}

// Drops any state machine left from an earlier set-up together with its handle; LoadAnimator makes
// a new one when a shake first needs it.
void ObjAnimManager::Init(Obj* piece) {
    obj = piece;
    if (engine::Animator* left = GetComponent<engine::Animator>()) GameObject::Destroy(left);
    animator.Reset();
}

// ---- moves

bool ObjAnimManager::StartMove() {
    // Shared start of the moves: it must run before the new tweens are created, because it pauses
    // those already on this object. False means there is no piece or it is being destroyed, and
    // the caller must start nothing.
    Obj* piece = obj.TryGet();
    if (piece && piece->imgTr) piece->imgTr->transform().SetLocalScale(Vec3::One());
    Tweens::Pause(&gameObject());
    if (!piece || gameObject().IsDestroyPending()) return false;
    // Set after the pause, because pausing a portal step runs its callback, which can change the
    // state itself.
    piece->data.objState(ObjState::MoveIng);
    return true;
}

void ObjAnimManager::MoveTo(Vec3 position) {
    if (!StartMove()) return;
    // Time grows with distance, so the pace is the same for short and long moves: a distance equal
    // to speed takes 0.78 s.
    const float distance = Vec3::Distance(transform().localPosition(), position);
    Ref<ObjAnimManager> self(this);
    Tweens::LocalMove(&gameObject(), position, distance / speed * 0.78f).SetEase(Ease::Linear).OnComplete([self] {
        if (self && self->obj) self->obj->MoveEnd(false);
    });
}

void ObjAnimManager::MoveToqw2(Vec3 position) {
    if (!StartMove()) return;
    Ref<ObjAnimManager> self(this);
    // Takes 0.4 s whatever the distance. The piece ends its move before the removal check looks at
    // it.
    Tweens::LocalMove(&gameObject(), position, 0.4f).SetEase(Ease::Linear).OnComplete([self] {
        if (!self || !self->obj) return;
        Obj* piece = self->obj.Get();
        piece->MoveEnd(false);
        const Vec3 world = self->transform().position();
        self->transform().SetLocalPosition({world.x, world.y, 0});
        if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->CheckObj(piece);
    });
}

void ObjAnimManager::MoveToQw(Vec3 position) {
    Obj* piece = obj.TryGet();
    if (piece && piece->imgTr) piece->imgTr->transform().SetLocalScale(Vec3::One());
    const Vec3 world = transform().position();
    transform().SetPosition({world.x, world.y, kHopDepth});
    if (!StartMove()) return;
    GameObject* go = &gameObject();
    // Narrowing to 0.7 and stretching to 1.3, then back, takes 0.2 + 0.2 s, the same 0.4 s as the
    // hop, so the piece lands in its normal shape.
    Tweens::Sequence(go).Append(Tweens::ScaleX(go, 0.7f, 0.2f)).Append(Tweens::ScaleX(go, 1, 0.2f));
    Tweens::Sequence(go).Append(Tweens::ScaleY(go, 1.3f, 0.2f)).Append(Tweens::ScaleY(go, 1, 0.2f));
    Ref<ObjAnimManager> self(this);
    // The path passes kHopHeight above the target before coming down on it; depth stays at
    // kHopDepth until the landing sets it to 0.
    Tweens::LocalPath(go, {{position.x, position.y + kHopHeight, kHopDepth}, {position.x, position.y, kHopDepth}}, 0.4f,
                      engine::PathType::CatmullRom, engine::PathMode::Full3D, 1)
        .SetEase(Ease::OutSine)
        .OnComplete([self] {
            if (!self || !self->obj) return;
            const Vec3 end = self->transform().position();
            self->transform().SetLocalPosition({end.x, end.y, 0});
            self->obj->MoveEnd(false);
        });
}

void ObjAnimManager::CloseShuffleAnim(Vec3 position) {
    // Does not go through StartMove: the piece's state is left as it is and tweens already running
    // are not paused.
    Ref<ObjAnimManager> self(this);
    Tweens::LocalMove(&gameObject(), position, 0.5f).SetEase(Ease::InOutCubic).OnComplete([self] {
        if (self && self->obj) self->obj->CloseShuffleAnimEnd();
    });
}

// ---- the refused swap

void ObjAnimManager::Exchange(GameObject* own, GameObject* other) {
    if (!own || !other) return;
    // Read before the first tween moves the piece, as the way back needs it. Out until 0.105 s,
    // back from 0.185 to 0.29 s, then a shake of 0.21 s: the piece hears of the end after about
    // 0.5 s.
    const Vec3 start = own->transform().position();
    Tweens::Move(own, other->transform().position(), 0.105f);
    const Vec3 big{1.7f, 1.7f, 1}, normal = Vec3::One();
    Tweens::Scale(own, big, 0.0525f);
    Tweens::Scale(own, normal, 0.0525f).SetDelay(0.0525f);
    Tweens::Scale(own, big, 0.0525f).SetDelay(0.185f);
    Tweens::Scale(own, normal, 0.0525f).SetDelay(0.227f);
    Ref<ObjAnimManager> self(this);
    Ref<GameObject> ownRef(own);
    Tweens::Move(own, start, 0.105f).SetDelay(0.185f).OnComplete([self, ownRef] {
        if (self && ownRef) self->Shake(ownRef.Get());
    });
}

void ObjAnimManager::Shake(GameObject* t) {
    // The turns are absolute angles around the starting one, ending on it, so repeated shakes do
    // not add up: from 0 it goes to 20, -15 and 0.
    const float angle = t->transform().localRotationZ();
    Ref<ObjAnimManager> self(this);
    Tweens::Sequence(t)
        .Append(Tweens::LocalRotateZ(t, angle + 20, 0.07f))
        .Append(Tweens::LocalRotateZ(t, angle - 15, 0.07f))
        .Append(Tweens::LocalRotateZ(t, angle, 0.07f))
        .OnComplete([self] {
            if (self) self->EndExchange();
        });
}

void ObjAnimManager::EndExchange() {
    if (obj) obj->SwithOutEnd();
}

// ---- falls

void ObjAnimManager::IEDrop_Path(std::vector<Vec3>& cells, bool isNew) {
    // Cells come in as row and column and are overwritten in place with board positions, so the
    // caller's list is changed too. An empty list does nothing, and the state stays as it was.
    Obj* piece = obj.TryGet();
    if (!piece || cells.empty()) return;
    piece->data.objState(ObjState::Drop);
    if (gameObject().IsDestroyPending()) return;
    // A slide sideways adds a cell's length each time the whole part of x changes (-1: no entry yet).
    float length = 0;
    int lastX = -1;
    for (Vec3& entry : cells) {
        entry = DatavelmoraManager::GetPositionByRowCol(int(entry.x), int(entry.y));
        const int x = int(entry.x);
        if (lastX != -1 && x != lastX) length += DatavelmoraManager::gridGap;
        lastX = x;
    }
    // The straight distance to the last cell is added to the sideways steps; the sum only sets the
    // duration, not the route.
    length += Vec3::Distance(transform().localPosition(), cells.back());
    DropAnim_Path(cells, length, isNew);
}

void ObjAnimManager::DropAnim_Path(std::vector<Vec3> positions, float length, bool isNew) {
    // The square root gives the timing of a fall under constant acceleration: one gap takes 0.2 s,
    // four gaps 0.4 s, not 0.8 s.
    const float duration = 0.2f * std::sqrt(length / DatavelmoraManager::gridGap);
    const float depth = transform().position().z;
    for (Vec3& p : positions) p.z = depth;
    Ref<ObjAnimManager> self(this);
    Tweens::Path(&gameObject(), std::move(positions), duration, engine::PathType::Linear, engine::PathMode::TopDown2D, 10)
        .SetEase(Ease::InSine)
        .OnComplete([self] {
            if (self) self->Land();
        });
}

void ObjAnimManager::Land() {
    Obj* piece = obj.TryGet();
    if (!piece) return;
    AudioManage::Play3DME("fall_hit_" + std::to_string(engine::Random::Range(1, 3)));
    piece->data.enterGame = true;
    // More path was added or left over: the state goes back to None before the next drop starts,
    // and neither DropEnd nor the bounce runs until the final landing.
    if (!piece->dropPath.empty()) {
        piece->data.objState(ObjState::None);
        piece->DropPath(false);
        return;
    }
    DropEnd();
    // Only the picture bounces, so the piece itself stays exactly on its cell.
    if (GameObject* holder = piece->imgTr.TryGet())
        Tweens::Sequence(holder)
            .Append(Tweens::LocalMoveY(holder, -0.05f, 0.05f))
            .Append(Tweens::LocalMoveY(holder, 0, 0.1f));
}

void ObjAnimManager::DropEnd() {
    if (obj) obj->DropEnd();
}

// A pause ends each step of a portal pass as its end would; each step runs once.
void ObjAnimManager::DropPortal() {
    Obj* piece = obj.TryGet();
    if (!piece) return;
    AudioManage::Play3DME("obj_portal");
    piece->data.objState(ObjState::Drop);
    // First half of the pass: sink one cell below the current place, then PortalJump moves the
    // piece to the exit.
    const Vec3 p = transform().localPosition();
    PortalStep({p.x, p.y - DatavelmoraManager::gridGap, p.z}, &ObjAnimManager::PortalJump);
}

void ObjAnimManager::PortalStep(Vec3 to, void (ObjAnimManager::*then)()) {
    Ref<ObjAnimManager> self(this);
    // Shared by both copies of the callback, so a step that is paused and also completes goes on
    // only once.
    auto done = std::make_shared<bool>(false);
    auto next = [self, done, then] {
        if (*done || !self) return;
        *done = true;
        (self.Get()->*then)();
    };
    Tweens::LocalMove(&gameObject(), to, 0.1f).SetEase(Ease::Linear).OnComplete(next).OnPause(next);
}

void ObjAnimManager::PortalJump() {
    Obj* piece = obj.TryGet();
    if (!piece) return;
    // Without a portal position the piece comes back into its own cell.
    const Vec2 exit = piece->data.portalPos.x >= 0 ? piece->data.portalPos : piece->data.pos;
    const int row = int(exit.x), col = int(exit.y);
    // Appears one row above the exit and slides down into it, mirroring the way in. The target and
    // the old path are cleared so that the next pass or drop does not reuse them.
    transform().SetLocalPosition(DatavelmoraManager::GetPositionByRowCol(row + 1, col));
    piece->data.portalPos = {-1, -1};
    piece->dropPath.clear();
    PortalStep(DatavelmoraManager::GetPositionByRowCol(row, col), &ObjAnimManager::PortalArrive);
}

void ObjAnimManager::PortalArrive() {
    Obj* piece = obj.TryGet();
    if (!piece) return;
    piece->data.portalDropIng = false;
    // A path found from the exit cell continues the fall; otherwise the piece has come to rest and
    // is checked for removal.
    if (piece->FindAllDropPath()) {
        piece->data.objState(ObjState::None);
        piece->DropPath(false);
    } else if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) {
        removal->CheckObj(piece);
    }
}

// ---- the slide into a special

void ObjAnimManager::ChangeSkillMove(float x, float y, int index) {
    GameObject* go = &gameObject();
    Tweens::LocalMove(go, {x, y, transform().localPosition().z}, 0.45f);
    Ref<ObjAnimManager> self(this);
    // The piece reports ChangeSkillMoveEnd after 0.05 s, when the shrink to nothing begins, while
    // the slide still runs until 0.45 s.
    Tweens::Scale(go, Vec3{0.8f, 0.8f, 1}, 0.05f).OnComplete([self, index] {
        if (!self) return;
        Tweens::Scale(&self->gameObject(), Vec3{0, 0, 1}, 0.35f);
        if (!self->obj) return;
        self->obj->data.changeSkillMove = false;
        self->obj->ChangeSkillMoveEnd(index);
    });
}

// ---- the picture

void ObjAnimManager::ClearSize() {
    if (obj && obj->imgTr) Tweens::Scale(obj->imgTr.Get(), 1, 0.4f);
}

void ObjAnimManager::ObjDeviationAnim(float x, float y) {
    if (!obj || !obj->imgTr) return;
    const Vec2 d = transform().position().xy() - Vec2{x, y};
    const float r = d.Length();
    // The push depends on the distance r from the given point: r = 2 gives (7 - 2) * 0.04 = 0.2
    // outwards, r = 7 gives none, and beyond 7 it turns inwards. The delay of 0.1 s per unit makes
    // the push spread as a wave.
    const Vec2 to = (Normalized(d) * 7 - d) * (r * 0.02f);
    GameObject* holder = obj->imgTr.Get();
    Tweens::Sequence(holder)
        .PrependInterval(0.1f * r)
        .Append(Tweens::LocalMove(holder, Vec3{to}, 0.3f))
        .Append(Tweens::LocalMove(holder, Vec3{}, 0.1f));
}

void ObjAnimManager::ObjDeviationAnim_hv(float dirX, float dirY, float i) {
    if (!obj || !obj->imgTr) return;
    // The shift is 0.15 long whatever the length of the direction given; i only sets the delay, so
    // i = 4 starts after 0.12 s.
    const Vec2 to = Normalized({dirX, dirY}) * 0.15f;
    GameObject* holder = obj->imgTr.Get();
    Tweens::Sequence(holder)
        .PrependInterval(0.03f * i)
        .Append(Tweens::LocalMove(holder, Vec3{to}, 0.3f))
        .Append(Tweens::LocalMove(holder, Vec3{}, 0.1f));
}

// ---- the shake flags

void ObjAnimManager::LoadAnimator() {
    // Later calls return here, so the controller is set once per set-up; an empty or missing
    // resource name falls back to the default.
    if (animator) return;
    engine::Animator* a = GetComponent<engine::Animator>();
    if (!a) a = gameObject().AddComponent<engine::Animator>();
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    a->SetController(res && !res->objAnimObj.empty() ? res->objAnimObj : kDefaultController);
    animator = a;
}

void ObjAnimManager::PlaySkillC_ShakcAnim() {
    LoadAnimator();
    animator->SetBool("Shake_C", true);
}

void ObjAnimManager::Close_Shake() {
    // A piece without a state machine (none made since its set-up) has no shake to stop; making one
    // for each piece of the board at every restart of the hint would leave them all ticking every frame.
    if (!animator) return;
    LoadAnimator();
    animator->SetTrigger("Clear");
    for (const char* flag : {"U", "D", "L", "R", "Size"}) animator->SetBool(flag, false);
}

void ObjAnimManager::AudioShake() { AudioManage::Play3DME("skill_shake"); }

} // namespace game
