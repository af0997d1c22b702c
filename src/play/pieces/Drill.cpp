/*
 * Ties a drill head to the body pieces in line with it and shortens the drill segment by segment.
 * Bind collects the body and sets ilen; Retract plays the animation for the already lowered ilen
 * and starts IERemove, which later takes the farthest piece. When a retraction completes with ilen
 * at zero, Retracted removes the head. The drills share running_ and bound_, from which
 * RoutinesRunning tells whether a removal or an animation is still pending.
 */
#include "play/pieces/Drill.h"

#include <algorithm>

#include "data/Ulti.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_DJ.h"
#include "play/pieces/Obj_XDJ.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
std::vector<engine::RoutineHandle> running_;
std::vector<engine::Ref<Drill>> bound_;  // the level's drills
engine::StaticReset level_("Drill", engine::StaticScope::Level, [] {
    running_.clear();
    bound_.clear();
});

void AskFall() {
    if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(false);
}
} // namespace

void Drill::BuildSkeleton(engine::GameObject& g, Drill& drill, const std::string& data) {
    auto* skeleton = engine::GameObject::Create("skeletonAnimation", &g)->AddComponent<engine::SkeletonAnimation>();
    skeleton->Initialize(data);
    drill.skeletonAnimation = skeleton;
    drill.SetHightLayer(-9);
}

// The skeleton is drawn one above the number given: BuildSkeleton passes -9, which gives order -8.
void Drill::SetHightLayer(int i) {
    if (engine::SkeletonAnimation* s = skeletonAnimation.TryGet()) s->SetSortingOrder(i + 1);
}

bool Drill::RoutinesRunning() {
    return std::any_of(running_.begin(), running_.end(), [](const engine::RoutineHandle& h) { return h.Running(); }) ||
           std::any_of(bound_.begin(), bound_.end(), [](const engine::Ref<Drill>& d) { return d && d->Retracting(); });
}

bool Drill::Retracting() const {
    const engine::SkeletonAnimation* s = skeletonAnimation.TryGet();
    const engine::TrackEntryRef e = s ? s->GetCurrent(0) : nullptr;
    // Only names that start with "moveto" count, so a drill resting in a "static" animation is not
    // retracting.
    return e && e->animationName().rfind("moveto", 0) == 0 && !e->IsComplete();
}

// Finished handles are dropped on each call to keep the list short, and a routine that ends at
// once is never stored.
void Drill::Track(engine::Routine routine) {
    std::erase_if(running_, [](const engine::RoutineHandle& h) { return !h.Running(); });
    engine::RoutineHandle handle = StartRoutine(std::move(routine));
    if (handle.Running()) running_.push_back(std::move(handle));
}

void Drill::Bind(Obj* head, const std::string& bodyKey, bool queueEmpty) {
    if (!head) return;
    obj = head;
    key = head->data.key;
    std::erase_if(bound_, [](const engine::Ref<Drill>& d) { return !d; });
    bound_.push_back(this);
    RemoveListObj.clear();
    serials_.clear();
    // The direction and the turn of the skeleton, drawn with its body upward.
    int dr = 1, dc = 0;
    float turn = 0;
    const char last = key.empty() ? '1' : key.back();
    // The last character of the key picks the line. A key ending in '3' at (4, 6) looks at (4, 5),
    // (4, 4) and so on; an empty key counts as '1', toward higher rows.
    if (last == '2') dr = -1, turn = 180;
    else if (last == '3') dr = 0, dc = -1, turn = 90;
    else if (last == '4') dr = 0, dc = 1, turn = -90;
    transform().SetLocalRotationZ(turn);
    const int row = int(head->data.pos.x), col = int(head->data.pos.y);
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    for (int k = 1; k <= kMostBody && grid; ++k) {
        const int r = row + dr * k, c = col + dc * k;
        if (!Ulti::CheckObjNull_Skill(r, c, false)) continue;
        Obj* body = grid->PieceAt(r, c);
        // A cell without a matching piece is skipped and does not end the search, so the body may
        // have gaps and ilen counts only the pieces found.
        if (!body || body->data.key != bodyKey) continue;
        RemoveListObj.push_back(body);
        // Kept index for index with RemoveListObj, so that IERemove can tell whether the piece is
        // still the one bound here.
        serials_.push_back(body->serial());
        if (Obj_DJ* self = dynamic_cast<Obj_DJ*>(this)) body->MainDJ = self;
        if (Obj_XDJ* self = dynamic_cast<Obj_XDJ*>(this)) body->MainXDJ = self;
    }
    ilen = int(RemoveListObj.size());
    if (engine::SkeletonAnimation* s = skeletonAnimation.TryGet(); s && (ilen != 0 || queueEmpty))
        s->AddAnimation(0, "static" + std::to_string(ilen), false, 0);
}

void Drill::Retract() {
    if (engine::SkeletonAnimation* s = skeletonAnimation.TryGet()) {
        engine::TrackEntryRef entry = s->SetAnimation(0, "moveto" + std::to_string(ilen), false);
        // The callback holds a Ref because the drill may be gone by the time the animation ends.
        const engine::Ref<Drill> self = this;
        if (entry)
            entry->onComplete = [self](engine::TrackEntry&) {
                if (Drill* d = self.TryGet()) d->Retracted();
            };
        if (ilen > 0) s->AddAnimation(0, "static" + std::to_string(ilen), false, 0);
    }
    Track(IERemove());
}

void Drill::Retracted() {
    if (ilen > 0) return;
    Obj* head = obj.TryGet();
    RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
    if (!head || !removal) return;
    removal->DesObjGame(head, "", 0, SkilltarvinType::None);
    AskFall();
}

engine::Routine Drill::IERemove() {
    co_await engine::WaitSeconds(0.5f);
    if (RemoveListObj.empty()) co_return;
    // Read after the wait, so overlapping retractions each take the piece that is last by then.
    const engine::Ref<Obj> farthest = RemoveListObj.back();
    const int64_t serial = serials_.back();
    RemoveListObj.pop_back();
    serials_.pop_back();
    // A body piece taken meanwhile (by another head, or set up anew) is left alone.
    if (Obj* body = SkillManager::SamePiece(farthest, serial))
        if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->KillObj(body);
    AskFall();
}

} // namespace game
