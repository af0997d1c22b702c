/*
 * Keeps a curtain's skeleton, its list of segment covers and the board in step. Init must come
 * first: it stores the covers and shows the resting pose. Each Sub then picks the last segment, or
 * the head when the list is empty, plays the shortening, removes that cover and has the piece in
 * its cell checked for removal.
 */
#include "play/flow/Fx_ChuangLian.h"

#include <cstdio>

#include "data/DataGameObj.h"
#include "data/DataSkeleton.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Expect.h"
#include "shell/AnimSkeleton.h"

namespace game {

void Fx_ChuangLian::BuildTemplate(engine::GameObject& g) { g.AddComponent<Fx_ChuangLian>(); }

std::string Fx_ChuangLian::AnimName(int n, bool resting) {
    char digits[16];
    // Padded to two digits, so 3 gives "03" and 12 gives "12".
    std::snprintf(digits, sizeof digits, "%02d", n);
    return std::string(digits) + (resting ? "_static" : "");
}

void Fx_ChuangLian::Init(int length_, std::vector<engine::Ref<TopObj>> downTop_, engine::Ref<TopObj> top_) {
    length = length_;
    downTop = std::move(downTop_);
    top = std::move(top_);
    std::string name = gameObject().name();
    // A copy's name can end in "(Clone)", which the skeleton table's key does not have, so it is
    // cut off before the lookup.
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    // A second Init keeps the skeleton and only changes the pose, so skeletons do not pile up on
    // the object.
    if (!skeletonAnimation) {
        skeletonAnimation = AnimSkeleton::AddToObject(gameObject(), DataSkeleton::Instance().GetKeyAndType(name, DataSkeletonType::SkeletonAnimName));
        skeletonAnimation->SetSortingOrder(kOrder);
    }
    skeletonAnimation->SetAnimation(0, AnimName(length, true), false);
}

void Fx_ChuangLian::Sub() {
    TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__);
    if (!covers) return;
    engine::SkeletonAnimation* skeleton = skeletonAnimation.TryGet();
    // Decided before the list is shortened. Tested after pop_back, the last segment's hit would be
    // taken for the head's.
    const bool head = downTop.empty();
    const TopObj* cover = head ? top.TryGet() : downTop.back().TryGet();
    // Uses the length before the hit. From length 3 this plays "03", then the lines below queue
    // "02_static" behind it. The head's hit queues nothing.
    if (skeleton) skeleton->SetAnimation(0, AnimName(length, false), false);
    if (!head) {
        length--;
        if (skeleton) skeleton->AddAnimation(0, AnimName(length, true), false, 0);
        downTop.pop_back();
    }
    // The length and the list have already moved on, so a segment whose cover has gone still uses
    // up its hit.
    if (!cover) return;
    // Position holds the row in x and the column in y.
    const int row = int(cover->top.Position.x), col = int(cover->top.Position.y);
    if (head) {
        // The cell is emptied at once, while the head's object stays for kHeadLasts, 1 s.
        if (covers->TopObjArray.Has(row, col)) covers->TopObjArray.at(row, col).Reset();
        engine::GameObject::Destroy(&top->gameObject(), kHeadLasts);
    } else {
        covers->DesTopObj(row, col, "", false);
    }
    const ObjGevelmoraneration* pieces = engine::Expect(ObjGevelmoraneration::instance, __func__);
    Obj* piece = pieces ? pieces->PieceAt(row, col) : nullptr;
    if (!piece) return;
    // The head held its piece as a blocking cover does: freed, it falls again (a segment's cover hit
    // frees its own piece).
    if (head) piece->data.drop = DataGameObj::Instance().GetKeyAndType(piece->data.key, DataGameObjType::b_Drop) == "1";
    // Comes last, so that the piece is checked with its cover already taken away and, under the
    // head, its drop flag restored.
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->CheckObj(piece);
}

} // namespace game
