// The removal pass, the removal of one piece with its hits around it, the final and the silent
// destruction of a piece, the removal ids and the cascade sound.
#include "play/match/RemoveManager.h"

#include <algorithm>

#include "play/LevelSession.h"
#include "play/PlayEvents.h"
#include "play/board/DownGeneration.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/PoolManager.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/DataGameObj.h"
#include "play/flow/FxGeneration.h"
#include "play/pieces/PieceKinds.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"

namespace game {

namespace {
engine::StaticReset reset_("RemoveManager", [] { RemoveManager::instance.Reset(); });
// Reset with every move (Clear), and with every level: the first passes of a level take their ids from 0.
engine::StaticReset level_("RemoveManager", engine::StaticScope::Level, [] { RemoveManager::removeNumber = 0; });

constexpr int kMostCascade = 12;
constexpr float kShrink = 0.4f;  // a plain piece shrinks away, then its object goes

// Keeps a piece on a list for as long as the scope lasts.
class OnList {
public:
    OnList(std::vector<const Obj*>& list, const Obj* piece) : list_(list) { list_.push_back(piece); }
    ~OnList() { list_.pop_back(); }
    OnList(const OnList&) = delete;
    OnList& operator=(const OnList&) = delete;

private:
    std::vector<const Obj*>& list_;
};

int RowOf(const Obj& o) { return int(o.data.pos.x); }
int ColOf(const Obj& o) { return int(o.data.pos.y); }

ObjGevelmoraneration* Grid() { return engine::Expect(ObjGevelmoraneration::instance, __func__); }

// The covers beside the cell that a match on it damages take a hit with the id.
void HitCoversAround(int row, int col, const std::string& id) {
    TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__);
    if (!covers) return;
    const std::vector<engine::Ref<TopObj>> around = covers->IsTopGround(row, col);
    if (!around.empty()) covers->DesTopObj(around, id, false);
}
} // namespace

PoolManager* RemoveManager::Pool() const {
    return poolManager ? poolManager.Get() : engine::Expect(PoolManager::instance, __func__);
}

// ---- removal ids and the cascade sound

int RemoveManager::GetRemoveNumber() {
    const int id = removeNumber;
    removeNumber = id + 1;
    if (RemoveManager* self = engine::Expect(instance, __func__)) self->removeNumber_____ = removeNumber;
    return id;
}

void RemoveManager::Clear() {
    removeNumber = 0;
    removeNumber_____ = 0;
    comboCount = 0;
}

void RemoveManager::removesound() {
    comboCount = std::min(comboCount + 1, kMostCascade);
    AudioManage::Play3DME("quoltcombo_sound" + std::to_string(comboCount));
}

// ---- the removal pass

void RemoveManager::AddRemobeDes() {
    removeDesCountPool = 1;
    // The handle is in place before the pass's first sweep, so that a request made during the sweep
    // only raises the flag.
    if (!removeDesCor) StartRoutine(RemoveDes(), removeDesCor);
}

engine::Routine RemoveManager::RemoveDes() {
    // After a skipped bonus the handle stays: no pass runs again in this level.
    if (LevelSession::Current().isSkip) co_return;
    removeDesCountPool -= 1;
    if (ObjGevelmoraneration* grid = Grid()) {
        const int H = grid->objArray.rows(), W = grid->objArray.cols();
        for (int col = 0; col < W; ++col)
            for (int row = 0; row < H; ++row)
                if (Obj* piece = grid->PieceAt(row, col);
                    piece && std::find(removing_.begin(), removing_.end(), piece) == removing_.end())
                    Remove(piece, false, SkilltarvinType::None, true, "0", -1, -1, 0);
    }
    co_await engine::WaitForEndOfFrame();
    if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(false);
    co_await engine::WaitForEndOfFrame();
    if (removeDesCountPool <= 0) {
        removeDesCor.Reset();
        co_return;
    }
    StartRoutine(RemoveDes(), removeDesCor);
}

// ---- one piece

bool RemoveManager::Remove(Obj* mObj, bool desGround, SkilltarvinType isSkill, bool playfx, const std::string& skillid,
                           int downx, int downy, int crushindex) {
    if (downx != -1) {
        DesDownAndCollect(downx, downy);
        return false;
    }
    DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__);
    ObjGevelmoraneration* grid = Grid();
    if (!mObj || !grid) return false;
    Obj& piece = *mObj;
    const int row = RowOf(piece), col = ColOf(piece);
    const std::string key = piece.data.key;
    TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__);
    const bool covered = covers && covers->TopObjAt(row, col);
    const bool plainOrBomb = isSkill == SkilltarvinType::None || isSkill == SkilltarvinType::C_SKILL;
    const PieceKind* kind = PieceKinds::Of(key);

    // Goal pieces that leave at the bottom are never removed here; every pass sets them idle.
    if (kind && kind->leavesAtBottom) {
        if (piece.data.objState() == ObjState::ReMoveIng) {
            if (covered) {
                covers->DesTopObj(row, col, piece.data.removeStr, false);
                piece.Close_Shake();
            } else if (plainOrBomb) {
                HitCoversAround(row, col, piece.data.removeStr);
            }
        }
        piece.data.objState(ObjState::None);
        return false;
    }
    if (piece.data.objState() != ObjState::ReMoveIng) return false;
    const OnList during(removing_, &piece);
    if (levelmanagersCandy::instance && levelmanagersCandy::instance->isNQW) ClearQW(row, col);
    const std::string id = piece.data.removeStr;
    DownObj* tile = downs ? downs->DownAt(row, col) : nullptr;
    // A piece other than a candy shields the tile under it for a while.
    if (!(kind && kind->candy) && tile) tile->down.crushtime = engine::Clock::GameMs();
    if (covered) {
        // The cover takes the hit and the piece stays. It is idle before the hit, so that a match the
        // freed piece makes when its cover goes keeps its mark.
        piece.data.objState(ObjState::None);
        piece.Close_Shake();
        covers->DesTopObj(row, col, id, isSkill == SkilltarvinType::X_SKILL);
        return false;
    }
    if (plainOrBomb) HitCoversAround(row, col, id);
    if (tile) DesDownAndCollect(row, col);
    if (playfx)
        if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__)) fx->Fx_ObjRemove(piece.transform().position(), piece.data.type);
    // A plain removal hits the neighbours it damages; specials never do.
    if (isSkill == SkilltarvinType::None && !piece.data.b_ByGroundRemove) {
        const ObjList around = grid->IsObjGround(row, col, key, SkilltarvinType::None, "");
        if (!around.empty()) grid->DesGroundObjObj(key, around, id, SkilltarvinType::None, "");
    }
    if (!grid->DesObjObj(key, &piece, id, isSkill, skillid)) {
        piece.data.objState(ObjState::None);
        return false;
    }
    // The kind may take the piece off itself (a goal piece that leaves for its goal, a part of a
    // larger obstacle).
    if (kind && kind->removed &&
        kind->removed(*this, piece, {key, id, isSkill, isSkill != SkilltarvinType::None, skillid}))
        return false;
    const std::string sound = DataGameObj::Instance().GetKeyAndType(key, DataGameObjType::s_SoundName);
    if (!sound.empty()) AudioManage::Play3DME(sound);
    DesObjGame(&piece, "", crushindex, isSkill);
    return true;
}

void RemoveManager::ClearQW(int x, int y) {
    const ObjGevelmoraneration* grid = Grid();
    if (!grid) return;
    for (int row = std::max(x, 0); row < grid->objArray.rows(); ++row)
        if (Obj* piece = grid->PieceAt(row, y); piece && piece->data.qw) piece->data.qwTiao = false;
}

// ---- final destruction

void RemoveManager::DesObjGame(Obj* obj, const std::string& lastKey, int crushindex, SkilltarvinType skilltype) {
    if (!obj || obj->data.objState() == ObjState::RemoveOK) return;
    // A piece whose destruction is under way is not destroyed again by what that destruction sets off
    // (a pot's first blast removal hits the pot beside it).
    if (std::find(destroying_.begin(), destroying_.end(), obj) != destroying_.end()) return;
    const OnList during(destroying_, obj);
    const int row = RowOf(*obj), col = ColOf(*obj);
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (level && level->isNQW) ClearQW(row, col);
    const std::string key = obj->data.key;
    const PieceKind* kind = PieceKinds::Of(key);
    if (kind && kind->leaving) kind->leaving(*this, *obj, crushindex, skilltype);
    RenwuNewFly(obj, crushindex);
    // The kind's own way off the board, or its effect.
    if (kind && kind->left && kind->left(*this, *obj, crushindex, skilltype)) return;

    if (!obj->data.can_Des) {
        obj->data.objState(ObjState::None);
        return;
    }
    if (kind && kind->opens && kind->opens(*this, *obj)) return;
    PlayEvents::PieceRemoved(key);
    obj->data.objState(ObjState::RemoveOK);
    if (ObjGevelmoraneration* grid = Grid(); grid && grid->PieceAt(row, col) == obj) grid->objArray.at(row, col).Reset();
    engine::GameObject* g = &obj->gameObject();
    if (obj->data.skillType != SkilltarvinType::None) {
        if (PoolManager* pool = Pool()) pool->AddObjStack(g);
        return;
    }
    engine::Tweens::Scale(g, 0.0f, kShrink);
    engine::GameObject::Destroy(g, kShrink);
}

void RemoveManager::KillObj(Obj* obj) {
    if (!obj) return;
    const int row = RowOf(*obj), col = ColOf(*obj);
    obj->data.objState(ObjState::RemoveOK);
    if (ObjGevelmoraneration* grid = Grid(); grid && grid->PieceAt(row, col) == obj) grid->objArray.at(row, col).Reset();
    obj->transform().SetLocalScale(engine::Vec3::One());
    if (PoolManager* pool = Pool()) pool->AddObjStack(&obj->gameObject());
}

} // namespace game
