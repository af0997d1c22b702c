// What leaves the board credits the level's goals: the goal credit of a removed piece, and the leave
// operations of the goal pieces (collectables, cherries, waffles, fish, drop-down pieces).
#include <algorithm>
#include <optional>

#include "play/BoardHud.h"
#include "play/LevelSession.h"
#include "play/board/DownGeneration.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj_HDJ.h"
#include "play/pieces/Obj_NG.h"
#include "play/pieces/Obj_EScript.h"
#include "play/pieces/obj_GT.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioManage.h"

namespace game {

namespace {
using engine::Vec2;

// Turns pieces that leave the board into flights towards the level's goals. RenwuNewFly credits a
// piece under removal: it walks the targets of the hud and either lets the piece's own script pay
// or launches a flight from its cell. The leave operations fetch their piece by cell through
// LeavingPiece and do nothing when there is none. Their flight starts first, because it needs the
// picture position of the living piece; where Leave follows, it clears the cell and destroys the
// object. DesDownAndCollect hits a floor tile and may go on to DesCollectObj.
FlyGenervelmoraation* Fly() { return engine::Expect(FlyGenervelmoraation::instance, __func__); }
Vec2 PictureAt(const Obj& piece) { return piece.GetImgPostion().xy(); }

// A goal piece's plain flight from its picture to the goal of its kind.
void FlyFrom(const Obj& piece, LevelsType kind) {
    if (FlyGenervelmoraation* fly = Fly()) fly->NewFlyObj(kind, PictureAt(piece), nullptr, "", nullptr, nullptr, 0);
}
} // namespace

// ---- goal credit of a removed piece

void RemoveManager::RenwuNewFly(Obj* _obj, int crushindex) {
    if (!_obj) return;
    const BoardHud& hud = BoardHud::Get();
    const LevelSession& session = LevelSession::Current();
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    const int row = int(_obj->data.pos.x), col = int(_obj->data.pos.y);
    // data.pos keeps the row in x and the column in y. The cell may by now hold another piece than
    // _obj, or none, so the two are kept apart.
    Obj* standing = grid ? grid->PieceAt(row, col) : nullptr;
    // The end-of-level bonus: one plain flight, no goal credit.
    if (hud.Present() && session.bwinsendskill && !session.isSkip) {
        // This stands before the crushindex test, so a removal with -1 still gets its bonus
        // flight. With an empty cell the flight starts from the picture of _obj itself.
        if (FlyGenervelmoraation* fly = Fly())
            fly->NewFlyObj(levelmanagersCandy::levelsType, PictureAt(standing ? *standing : *_obj), nullptr, "", nullptr, _obj,
                           crushindex);
        return;
    }
    // A crushindex of -1 ends here, before a launcher, a lock or a target hears of the removal.
    if (crushindex == -1 || !levelmanagersCandy::checkNew() || !hud.Present()) return;
    const std::string key = _obj->data.clearkey;
    // A launcher that takes the key, else a colour lock waiting for it; the targets count it too.
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    // A missing level or grid leaves this false, so the locks are still asked.
    const bool launched = level && level->isWJJ && grid && grid->WJJfly(key, row, col);
    if (!launched)
        if (TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__)) covers->topflytop(key, row, col);
    for (int i = 0; i < hud.TargetCount(); ++i) {
        const std::optional<BoardHud::Target> target = hud.TargetAt(i);
        // A target with 0 left is passed over, but one for NGB is still served at 0. The walk goes
        // on after a match, so two targets with the same key are both served.
        if (!target || target->key != key || (target->numberint <= 0 && key != "NGB")) continue;
        // The boxes pay their own tokens; a generator counts the credit itself; an open trap sends its
        // own token, a closed one takes nothing. Every other piece flies from its cell while the cell
        // holds it.
        if (key == "NE" && _obj->objscr) {
            // Only a piece that has its script comes here; the same key without one drops through
            // to the plain flight below. The next three kinds work the same way.
            _obj->objscr->open(_obj, *target);
            continue;
        }
        if (key == "NGT" && _obj->objGt) {
            _obj->objGt->open(_obj, *target);
            continue;
        }
        if (key == "NNG" && _obj->objNG) {
            _obj->objNG->open(_obj, *target);
            continue;
        }
        if ((key == "NHDJ1" || key == "NHDJ2") && _obj->objHdj) {
            if (_obj->objHdj->openstate) _obj->objHdj->open(_obj, *target);
            continue;
        }
        // Read again for each target, since the calls made so far may have changed the cell. Every
        // target would start from this same cell, so an empty one ends the walk.
        standing = grid ? grid->PieceAt(row, col) : nullptr;
        if (!standing) break;
        if (FlyGenervelmoraation* fly = Fly())
            fly->NewFlyObj(levelmanagersCandy::levelsType, PictureAt(*standing), nullptr, key, &*target, _obj, crushindex);
    }
}

// ---- goal pieces that leave

bool RemoveManager::DesDownAndCollect(int row, int col) {
    DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__);
    if (!downs || !downs->DownAt(row, col)) return false;
    // The result speaks of the tile alone: when the tile survives, the answer is false even if the
    // collectable leaves.
    const bool gone = downs->DesDownObj(row, col);
    if (!levelmanagersCandy::_affect && !levelmanagersCandy::_iceDown) return gone;
    const GridvelmoraGeneration* floor = engine::Expect(GridvelmoraGeneration::instance, __func__);
    const CollectObj* buried = floor && floor->collectArray.Has(row, col) ? floor->collectArray.at(row, col).TryGet() : nullptr;
    // Asked after the hit, so the answer takes in what the hit has just done to the tile.
    if (buried && buried->PD_IsClear()) DesCollectObj(row, col);
    return gone;
}

void RemoveManager::DesCollectObj(int row, int col) {
    GridvelmoraGeneration* floor = engine::Expect(GridvelmoraGeneration::instance, __func__);
    CollectObj* buried = floor && floor->collectArray.Has(row, col) ? floor->collectArray.at(row, col).TryGet() : nullptr;
    // A piece found here also proves that floor exists, which is why the code below uses it
    // untested.
    if (!buried) return;
    AudioManage::Play3DME("quoltobj_animal_out");
    const engine::GameObject* picture = buried->gameObject().FindChild("Img");
    const auto* renderer = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
    // The picture's position is added to that of the object, unlike in PictureAt, which takes a
    // piece's picture position as it is.
    const Vec2 start = (buried->GetImgPostion() + buried->transform().position()).xy();
    if (FlyGenervelmoraation* fly = Fly())
        fly->NewFlyObj(LevelsType::_2, start, renderer ? renderer->sprite() : nullptr, "", nullptr, nullptr, 0);
    // One collectable can be entered under several cells. All its entries are emptied before it is
    // destroyed: one that fills a 2x2 block loses four, and a later hit on any of them finds
    // nothing to collect.
    for (int r = 0; r < floor->collectArray.rows(); ++r)
        for (int c = 0; c < floor->collectArray.cols(); ++c)
            if (floor->collectArray.at(r, c).TryGet() == buried) floor->collectArray.at(r, c).Reset();
    engine::GameObject::Destroy(&buried->gameObject());
}

Obj* RemoveManager::LeavingPiece(int row, int col) const {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    return grid ? grid->PieceAt(row, col) : nullptr;
}

// The piece must not be null and the grid must exist; a piece obtained from LeavingPiece meets
// both. The object is destroyed and not handed to the pool.
void RemoveManager::Leave(Obj* piece) {
    ObjGevelmoraneration& grid = *ObjGevelmoraneration::instance;
    const int row = int(piece->data.pos.x), col = int(piece->data.pos.y);
    // The cell is emptied only while it still holds this piece, so another piece that has taken
    // the place stays.
    if (grid.PieceAt(row, col) == piece) grid.objArray.at(row, col).Reset();
    engine::GameObject::Destroy(&piece->gameObject());
}

void RemoveManager::DesJObj(int row, int col) {
    Obj* piece = LeavingPiece(row, col);
    if (!piece) return;
    AudioManage::Play3DME("quoltobj_cherry_out");
    FlyFrom(*piece, LevelsType::_3);
    Leave(piece);
}

void RemoveManager::DesHObj(int row, int col) {
    Obj* piece = LeavingPiece(row, col);
    if (!piece) return;
    AudioManage::Play3DME("quoltobj_waffle_collect");
    // The position is worked out now, while the piece lives. The routine is started on this
    // manager, so it does not depend on the object that Leave destroys next.
    StartRoutine(FlyGenervelmoraation::Wait(LevelsType::_4, PictureAt(*piece), nullptr));
    Leave(piece);
}

void RemoveManager::DesS4Obj(int row, int col) {
    Obj* piece = LeavingPiece(row, col);
    if (!piece) return;
    FlyFrom(*piece, LevelsType::_5);
    Leave(piece);
}

void RemoveManager::DesYUObj(int row, int col) {
    Obj* piece = LeavingPiece(row, col);
    if (!piece) return;
    AudioManage::Play3DME("quoltobj_fish_out");
    FlyFrom(*piece, LevelsType::_7);
    Leave(piece);
}

void RemoveManager::DesMBObj(int row, int col) {
    Obj* piece = LeavingPiece(row, col);
    if (!piece) return;
    FlyFrom(*piece, LevelsType::_8);
}

void RemoveManager::DesXNObj(int row, int col, const std::string& NXNkey) {
    Obj* piece = LeavingPiece(row, col);
    if (!piece) return;
    AudioManage::Play3DME("quoltqecrush");
    const BoardHud& hud = BoardHud::Get();
    for (int i = 0; i < hud.TargetCount(); ++i) {
        const std::optional<BoardHud::Target> target = hud.TargetAt(i);
        if (!target || target->numberint <= 0 || target->key != NXNkey) continue;
        if (FlyGenervelmoraation* fly = Fly())
            fly->NewFlyObj(levelmanagersCandy::levelsType, PictureAt(*piece), nullptr, NXNkey, &*target, nullptr, 0);
        // Counted inside the walk, so an NXN piece adds 1 for each matching target that still
        // needs some, and nothing when there is none.
        if (NXNkey == "NXN" && levelmanagersCandy::instance) levelmanagersCandy::instance->DropXn += 1;
    }
    // The piece goes whether or not a target wanted it.
    Leave(piece);
}

} // namespace game
