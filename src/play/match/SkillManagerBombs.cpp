// Colour bombs: the queue that starts them one after another 0.5 s apart, the start of one bomb (its
// targets, then its effect), the double colour bomb with its growing rings, and the bottle burst.
#include <algorithm>

#include "play/board/DownGeneration.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/Ulti.h"
#include "data/DataGameDown.h"
#include "play/flow/FxGeneration.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "shell/AudioManage.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
constexpr float kBombGap = 0.5f;             // between two bombs of one run
constexpr float kFromMoveTail = 2.0f;        // after the queue ran empty
constexpr float kLoseTail = 3.0f;            // and after that
constexpr float kTargetsBeforeEffect = 0.1f;
constexpr float kDoubleBuildUp = 2.8f;
constexpr float kRingGap = 0.1f;
constexpr float kRingsTail = 1.0f;
constexpr float kBurstTail = 0.15f;
// Empty rings are counted in total, not in a row, since the count is not reset when a later ring
// has cells.
constexpr int kEmptyRingsToEnd = 3;
constexpr int kRaisedOrder = 30;

// The piece is still the one a routine knew: the same set-up, not removed.
Obj* Same(const engine::Ref<Obj>& ref, int64_t serial) { return SkillManager::SamePiece(ref, serial); }

// A bomb that never started lets the pieces it held go again.
void Release(const std::vector<engine::Ref<Obj>>& pieces, const std::vector<int64_t>& serials) {
    // The two lists run in parallel, one serial per piece. A piece that was set up anew, or whose
    // state has moved on from WaitRemove, is left as it is.
    for (size_t i = 0; i < pieces.size(); ++i)
        if (Obj* piece = Same(pieces[i], serials[i]); piece && piece->data.objState() == ObjState::WaitRemove)
            piece->data.objStateDirect(ObjState::None);
}

void FallsAndMatches() {
    if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(false);
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->RefreshRemoveObj();
}
} // namespace

// ---- the queue

void SkillManager::SetCCRunning(bool queue, int doubles) {
    // isCCSillIng is derived from both sources, so a caller changes its own and passes the other
    // on unchanged. With the queue ending while one double bomb runs, (false, 1) keeps the flag
    // set.
    bombQueueRuns_ = queue;
    doubleBombsRun_ = doubles;
    isCCSillIng = queue || doubles > 0;
}

void SkillManager::AddC_SkillQueue(SkillQueueData data) {
    Obj* bomb = data.obj.TryGet();
    // A bomb already queued is dropped here, so it cannot fire twice.
    if (!bomb || bomb->data.isAddQueueC) return;
    bomb->data.objState(ObjState::WaitRemove);
    bomb->data.isAddQueueC = true;
    data.serial = bomb->serial();
    // The partner as it is now: one removed and set up anew while the bomb waits is another piece.
    data.targetSerial = data.targetObj ? data.targetObj->serial() : 0;
    c_Skill_Queue.push_back(std::move(data));
    // A running loop finds the new entry after its current gap; a second loop beside it would
    // break the spacing.
    if (!cSkillCor.Running()) Run(C_SkillLoopIE(), cSkillCor);
}

engine::Routine SkillManager::C_SkillLoopIE() {
    if (c_Skill_Queue.empty()) co_return;
    loseCSkill = true;
    SetCCRunning(true, doubleBombsRun_);
    loseCSkillfromove = true;
    SkillQueueData entry = c_Skill_Queue.front();
    c_Skill_Queue.pop_front();
    // The bomb's routine is started, not awaited, so the gap lies between starts: three queued
    // bombs begin at about 0, 0.5 and 1.0 s.
    Run(C_SkillIE(entry));
    co_await engine::WaitSeconds(kBombGap);
    if (!c_Skill_Queue.empty()) {
        // Each run of the loop takes one entry and hands the rest to a fresh run under the same
        // handle, then ends at once so that only one goes on.
        Run(C_SkillLoopIE(), cSkillCor);
        co_return;
    }
    // The handle is given up before the tail, so a bomb added during these waits starts a loop of
    // its own.
    cSkillCor.Reset();
    co_await engine::WaitForEndOfFrame();
    TriggerSkillEnd();
    SetCCRunning(false, doubleBombsRun_);
    // The two flags fall in turn: after a single bomb started at 0 s, loseCSkillfromove clears at
    // about 2.5 s and loseCSkill at about 5.5 s.
    co_await engine::WaitSeconds(kFromMoveTail);
    loseCSkillfromove = false;
    co_await engine::WaitSeconds(kLoseTail);
    loseCSkill = false;
}

// The entry is taken by value because the routine outlives the loop's local copy across its wait.
engine::Routine SkillManager::C_SkillIE(SkillQueueData data) {
    Obj* bomb = Same(data.obj, data.serial);
    if (!bomb) {
        // Taken off the board while it waited in the queue: its partner waits no longer.
        Release({data.targetObj}, {data.targetSerial});
        co_return;
    }
    const int row = int(bomb->data.pos.x), col = int(bomb->data.pos.y);
    // A spreading tile under the partner spreads to the bomb's cell.
    DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__);
    if (const Obj* partner = Same(data.targetObj, data.targetSerial); partner && downs)
        if (const DownObj* tile = downs->DownAt(int(partner->data.pos.x), int(partner->data.pos.y));
            tile && DataGameDown::Instance().GetKeyAndType(tile->down.Key, DataGameDownType::b_AffectByObj) == "1")
            downs->Affect(row, col, tile->down.Key, true);
    bomb->data.objState(ObjState::WaitRemove);
    const ObjList targets = FindSkillRemoveTarget(SkilltarvinType::C_SKILL, bomb, data.type);
    // One serial per target, 0 for an empty reference, keeps the indexes aligned for Release.
    std::vector<int64_t> serials;
    for (const engine::Ref<Obj>& t : targets) serials.push_back(t ? t->serial() : 0);
    co_await engine::WaitSeconds(kTargetsBeforeEffect);
    // The bomb may have gone during the wait, so the pointer from before it must be looked up
    // again, not reused.
    bomb = Same(data.obj, data.serial);
    FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__);
    if (!bomb || !fx) {
        Release(targets, serials);
        Release({data.targetObj}, {data.targetSerial});
        co_return;
    }
    fx->Fx_C_Skill(bomb, targets, data.SkillType, Same(data.targetObj, data.targetSerial));
}

// ---- the double colour bomb

void SkillManager::AddBigC_Skill(Obj* obj1, Obj* obj2) {
    if (!obj1 || !obj2) return;
    Run(IEAddBigC_Skill(Special::Of(obj1), Special::Of(obj2)));
}

engine::Routine SkillManager::IEAddBigC_Skill(Special obj1, Special obj2) {
    // The matching decrement is at the end of CC_Des. Any early exit added between here and the
    // start of that routine would leave isCCSillIng set.
    SetCCRunning(bombQueueRuns_, doubleBombsRun_ + 1);
    const engine::Vec3 w1 = obj1.World(), w2 = obj2.World();
    // The effects play midway between the two pieces: (1, 2) and (3, 2) give (2, 2).
    const engine::Vec2 point{(w1.x + w2.x) / 2, (w1.y + w2.y) / 2};
    for (const Special* s : {&obj1, &obj2})
        if (Obj* piece = s->Here()) piece->SetOrderLayer(1, kRaisedOrder);
    AudioManage::Play3DME("quoltlightball_lightball_combo");
    RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
    for (const Special* s : {&obj2, &obj1})
        if (Obj* piece = s->Here(); piece && removal) {
            Watch(s->cell, SkilltarvinType::None, "", nullptr, SkillHit::Removed);
            removal->KillObj(piece);
        }
    Rings rings;
    const int row = int(obj1.cell.x), col = int(obj1.cell.y);
    // The rings hold cells, not pieces, so what gets hit is whatever stands there after the
    // build-up. They start one cell out from obj1: from (4, 4) the first covers rows 3 to 5 and
    // columns 3 to 5 without the centre.
    CC_SkillDesAllObj(row + 1, col - 1, row - 1, col + 1, rings, 0);
    FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__);
    if (fx) fx->Fx_CC_Play2(point);
    co_await engine::WaitSeconds(kDoubleBuildUp);
    fx = engine::Expect(FxGeneration::instance, __func__);
    if (fx) fx->Fx_CC_Skill2(point);
    Run(CC_Des(rings));
    if (fx) fx->Fx_CC_Skill3(point);
}

void SkillManager::CC_SkillDesAllObj(int row_u, int col_l, int row_d, int col_r, Rings& list, int closeCount) {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (!grid || !level) return;
    const int H = level->GribVisibleSize.height, W = level->GribVisibleSize.width;
    // The square grows by one cell on each side per pass, so it ends up wholly off the board and
    // the empty rings stop the loop. On a 9x9 board from (4, 4), rings 1 to 4 can have cells and 5
    // to 7 are empty.
    while (closeCount < kEmptyRingsToEnd) {
        Cells ring;
        const auto add = [&ring](int r, int c) {
            if (!Ulti::CheckGroudHVT_Skill(r, c, false)) return;
            for (const engine::Vec2& cell : ring)
                if (int(cell.x) == r && int(cell.y) == c) return;  // a corner met again
            ring.push_back({float(r), float(c)});
        };
        // An edge off the board is skipped and the others are clamped to it. From (0, 0) the first
        // ring is (1, 0), (1, 1) and (0, 1), with (1, 1) met twice but listed once.
        if (row_u < H)
            for (int c = std::max(col_l, 0); c <= std::min(col_r, W - 1); ++c) add(row_u, c);
        if (row_d >= 0)
            for (int c = std::max(col_l, 0); c <= std::min(col_r, W - 1); ++c) add(row_d, c);
        if (col_l >= 0)
            for (int r = std::max(row_d, 0); r <= std::min(row_u, H - 1); ++r) add(r, col_l);
        if (col_r < W)
            for (int r = std::max(row_d, 0); r <= std::min(row_u, H - 1); ++r) add(r, col_r);
        // An empty ring is not stored, so CC_Des spends no gap on it.
        if (ring.empty()) ++closeCount;
        else list.push_back(std::move(ring));
        row_u += 1;
        col_l -= 1;
        row_d -= 1;
        col_r += 1;
    }
}

void SkillManager::RingHit(engine::Vec2 cell, const std::string& id) {
    const int row = int(cell.x), col = int(cell.y);
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (Obj* piece = grid ? grid->PieceAt(row, col) : nullptr) {
        // Specials in a ring go without firing.
        Watch(cell, SkilltarvinType::CC_SKILL, id, nullptr, SkillHit::Removed);
        piece->data.objState(ObjState::ReMoveIng);
        if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__))
            removal->Remove(piece, false, SkilltarvinType::CC_SKILL, true, id, -1, -1, 0);
        return;
    }
    // The tile is hit directly only when no piece was found on the cell.
    HitTile(cell, nullptr, SkilltarvinType::CC_SKILL, id);
}

engine::Routine SkillManager::CC_Des(Rings list) {
    SkillUse_FX();
    const std::string id = NewSkillId("CC");
    for (const Cells& ring : list) {
        // The wait precedes each ring: four rings land at about 0.1, 0.2, 0.3 and 0.4 s, and the
        // tail follows.
        co_await engine::WaitSeconds(kRingGap);
        for (const engine::Vec2& cell : ring) RingHit(cell, id);
    }
    co_await engine::WaitSeconds(kRingsTail);
    co_await engine::WaitForEndOfFrame();
    // Only this double bomb is counted off; a second one or a running queue keeps isCCSillIng set.
    // The count drops before the falls start.
    SetCCRunning(bombQueueRuns_, std::max(doubleBombsRun_ - 1, 0));
    FallsAndMatches();
}

// ---- the bottle burst

void SkillManager::skillall(int row, int col) {
    Rings rings;
    // The given cell itself is in no ring, so the burst leaves it alone.
    CC_SkillDesAllObj(row + 1, col - 1, row - 1, col + 1, rings, 0);
    Run(DesAll(std::move(rings)));
}

engine::Routine SkillManager::DesAll(Rings list) {
    SkillUse_FX();
    const std::string id = NewSkillId("CC");
    // All rings land in one step, inner ones first, and isCCSillIng is not touched, unlike in
    // CC_Des.
    for (const Cells& ring : list)
        for (const engine::Vec2& cell : ring) RingHit(cell, id);
    co_await engine::WaitSeconds(kBurstTail);
    co_await engine::WaitForEndOfFrame();
    FallsAndMatches();
}

} // namespace game
