// The piece's fall: planning the whole of it at once (straight down, diagonal slides, pass-through
// holes and portals), playing it, and the landing.
#include <algorithm>
#include <string>

#include "play/LevelSession.h"
#include "play/board/DropManager.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "play/flow/ObjAnimManager.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"
#include "platform/core/Random.h"
#include "shell/AudioManage.h"

namespace game {

namespace {
constexpr float kLandingWait = 0.15f;

// Planning needs the grid, the floor and the level to exist already, since these helpers
// dereference their instances directly.
ObjGevelmoraneration& Grid() { return *ObjGevelmoraneration::instance; }
const GridvelmoraGeneration& Floor() { return *GridvelmoraGeneration::instance; }
Obj* PieceAt(int row, int col) { return Grid().PieceAt(row, col); }
bool Portals() { return levelmanagersCandy::_portal; }
int Height() { return levelmanagersCandy::instance->GribVisibleSize.height; }
int Width() { return levelmanagersCandy::instance->GribVisibleSize.width; }


// A special fires or the board shuffles: nothing falls straight down.
bool BoardBusy() {
    const GameManager* manager = engine::Expect(GameManager::instance, __func__);
    // A missing manager counts as not busy, so falls go on without one.
    return manager && (manager->skillPlayIng || manager->shufflePlayIng);
}

bool BonusSkipped() { return LevelSession::Current().isSkip; }

// A piece that can fall, as the slide tests see it.
bool Falls(const Obj* piece) { return piece && piece->data.drop; }
} // namespace

// ---- planning

bool Obj::FindAllDropPath() {
    // The planner calls itself again after each step it finds, so these refusals also end a plan
    // under way: once IsPortal sets portalDropIng, nothing more is added.
    if (SkillManager::PlaneInFlight() || data.portalDropIng) return false;
    const int row = int(data.pos.x), col = int(data.pos.y);
    if (const TopObj* cover = TopvelmoraGeneration::CoverOn(row, col); cover && cover->top.Key != "NHTOP" && cover->top.Key != "NWK")
        data.drop = false;  // until the cover breaks
    const ObjState state = data.objState();
    if (!data.drop || BonusSkipped() || state == ObjState::ReMoveIng || state == ObjState::WaitRemove) return false;
    // A jump that starts here also gives false: IsPortal has already moved the piece in the grid
    // and told the animation component, so no planned cells remain for DropPath.
    if (Portals() && (data.portalPos.x >= 0 || IsPortal())) return false;
    if (FindDrop()) return true;
    // With drop2 off the piece falls straight only. Otherwise the right slide is tried first and
    // wins when both sides are open.
    if (!data.drop2) return false;
    if (RightDownMove()) return true;
    return LeftDownMove();
}

bool Obj::IsPortal() {
    // A piece still playing a fall does not jump; DropEnd takes it out of this state, and a later
    // pass can then use the portal.
    if (data.objState() == ObjState::Drop) return false;
    const int row = int(data.pos.x), col = int(data.pos.y);
    engine::Vec2 end{-1, -1};
    if (!Floor().PD_IsPortal(row, col, end)) return false;
    data.portalPos = end;
    // One record never takes the same receiving end twice.
    if (std::find(data.portalEnds.begin(), data.portalEnds.end(), end) != data.portalEnds.end()) {
        // The mark must go back to -1, because FindAllDropPath refuses to plan while portalPos.x
        // is 0 or more and the piece would stay pinned.
        data.portalPos = {-1, -1};
        return false;
    }
    data.portalDropIng = true;
    ObjGevelmoraneration& grid = Grid();
    grid.objArray.at(int(end.x), int(end.y)) = this;
    if (grid.PieceAt(row, col) == this) grid.objArray.at(row, col).Reset();
    data.pos = end;
    dropPath.clear();
    if (animManager) animManager->DropPortal();
    data.portalEnds.push_back(end);
    return true;
}

bool Obj::FindDrop() {
    // This holds back the straight fall alone; FindAllDropPath still goes on to the slides.
    if (BoardBusy()) return false;
    const int landing = FindDownObj();
    if (landing < 0) return false;
    RefreshPos(landing, int(data.pos.y));
    // Plans on from the landing cell, so a slide or a further fall joins the same path. The result
    // is ignored because the piece has moved already, and the recursion ends since each fall or
    // slide lowers the row.
    FindAllDropPath();
    return true;
}

int Obj::FindDownObj() const {
    const int col = int(data.pos.y);
    const GridvelmoraGeneration& floor = Floor();
    int landing = -1;
    for (int row = int(data.pos.x) - 1; row >= 0; --row) {
        if (PieceAt(row, col)) break;
        if (Portals() && floor.PD_portal_B(row, col)) break;  // the piece stays on the sending end
        if (floor.CheckFloorNull(row, col)) {
            // A pass-through hole is crossed but never becomes the landing. From row 5, with row 4
            // free, row 3 such a hole, row 2 free and a piece in row 1, landing goes 4, then 2,
            // and 2 is returned.
            if (floor.CheckFloorIs_MoveDown(row, col)) continue;
            break;
        }
        landing = row;
    }
    return landing;
}

// Holds a slide back only when the piece's column is fed from above and the cell beside it, in its
// own row, is open.
bool Obj::MayTrySlide(int row, int col, int dir) const {
    const GridvelmoraGeneration& floor = Floor();
    const int H = Height(), W = Width();
    if (row + 1 > H - 1 || col < 0 || col > W - 1) return true;
    const Obj* above = PieceAt(row + 1, col);
    const Obj* twoAbove = PieceAt(row + 2, col);
    // An empty top-row cell counts as a feed. On a board 9 high, a piece in row 7 under an empty
    // row 8 may not slide right while the cell to its right is open.
    const bool fedFromAbove = (above && above->data.drop) || (!above && row + 1 == H - 1) ||
                              (!above && twoAbove && twoAbove->data.objState() == ObjState::Drop);
    if (!fedFromAbove || floor.CheckFloorNull(row + 1, col)) return true;
    const int beside = col + dir;
    const bool besideOpen = beside >= 0 && beside < W && !PieceAt(row, beside) && !floor.CheckFloorNull(row, beside);
    return !besideOpen;
}

// End stops the walk but keeps the cells accepted before it, while Cancel makes SlideDown discard
// them all.
Obj::SlideStep Obj::SlideCandidate(int row, int col) const {
    const GridvelmoraGeneration& floor = Floor();
    const int H = Height(), W = Width();
    if (row < 0 || col < 0 || col > W - 1) return SlideStep::End;
    if (Portals())
        for (int r = row; r < H; ++r)
            if (floor.PD_portal_A(r, col) && !floor.PD_portal_B_UpObjCanDrop(r, col)) return SlideStep::End;
    if (PieceAt(row, col) || floor.CheckFloorNull(row, col)) return SlideStep::End;

    // Open column: nothing above the candidate stops the refill from the top, so the column fills
    // from above and the slide is not wanted. A non-falling piece, a hole that pieces do not pass
    // through, or a sending end above the cell closes it.
    bool closed = false;
    // Running off the top without meeting a stop leaves the column open. With a non-falling piece
    // in row 6 over a candidate in row 3, the column is closed, and if rows 4 and 5 are empty
    // floor the slide is accepted; a falling piece in row 5 would cancel it below.
    for (int r = row; r < H && !closed; ++r) {
        if (Portals() && floor.PD_portal_B(r, col)) closed = true;
        else if (const Obj* piece = PieceAt(r, col)) closed = !Falls(piece);
        else closed = floor.CheckFloorNull(r, col) && !floor.CheckFloorIs_MoveDown_(r, col);
    }
    if (!closed) return SlideStep::End;

    // Feed: a piece above the candidate that will fall into it cancels the whole slide.
    for (int r = row; r < H; ++r) {
        if (Portals() && floor.PD_portal_B(r, col)) {
            if (floor.PD_portal_A(r - 1, col)) return SlideStep::Cancel;
            break;
        }
        const Obj* piece = PieceAt(r, col);
        if (!piece) {
            if (floor.CheckFloorNull(r, col)) break;
            continue;
        }
        if (Falls(piece)) return SlideStep::Cancel;
        break;
    }
    return SlideStep::Accept;
}

bool Obj::SlideDown(int dir) {
    const int row = int(data.pos.x), col = int(data.pos.y);
    if (!MayTrySlide(row, col, dir)) return false;
    int toRow = -1, toCol = -1;
    // Follows the diagonal while the accepted cell rests on a piece. From (5, 2) to the right, (4,
    // 3) is accepted; if (3, 3) is occupied, (3, 4) is tried next. Only the last accepted cell
    // enters dropPath.
    for (int r = row - 1, c = col + dir;; --r, c += dir) {
        const SlideStep step = dir > 0 ? FindDownRightObj(r, c) : FindDownLeftObj(r, c);
        if (step == SlideStep::End) break;
        if (step == SlideStep::Cancel) {
            toRow = -1;
            break;
        }
        toRow = r;
        toCol = c;
        if (!PieceAt(r - 1, c)) break;  // it falls straight down from here
    }
    // The grid is untouched up to here, so a cancelled slide has nothing to undo.
    if (toRow < 0) return false;
    RefreshPos(toRow, toCol);
    FindAllDropPath();
    return true;
}

// Keeps the path, the grid and data.pos in step, so pieces planned later see the old cell free and
// the new one taken.
void Obj::RefreshPos(int row, int col) {
    dropPath.push_back({float(row), float(col), transform().position().z});
    ObjGevelmoraneration& grid = Grid();
    grid.objArray.at(row, col) = this;
    const int oldRow = int(data.pos.x), oldCol = int(data.pos.y);
    // The old cell is emptied only if it still holds this piece; another piece may have been
    // entered there, and a step onto the same cell must not erase it.
    if ((oldRow != row || oldCol != col) && grid.PieceAt(oldRow, oldCol) == this) grid.objArray.at(oldRow, oldCol).Reset();
    data.pos = {float(row), float(col)};
}

// ---- playing and landing

void Obj::DropPath(bool isNew) {
    // The frog's pending jump is called off even when the call returns below without playing
    // anything.
    data.qwTiao = false;
    const ObjState state = data.objState();
    if (state == ObjState::ReMoveIng || state == ObjState::WaitRemove || state == ObjState::Drop || data.buildNotDrop ||
        dropPath.empty())
        return;
    // A landing test still waiting belongs to a landing this fall leaves behind.
    dropEndWait.Stop();
    if (animManager) animManager->IEDrop_Path(dropPath, isNew);
    dropPath.clear();
}

void Obj::DropEnd() {
    AudioManage::Play3DME("fall_hit_" + std::to_string(engine::Random::Range(1, 3)));
    // The setter ignores None for a piece in WaitRemove, so a landing cannot bring back one that
    // is due to go.
    data.objState(ObjState::None);
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    // Goal pieces get their collection test instead of the match test, and no new pass is started
    // from here.
    if (levelmanagersCandy::levelsType == LevelsType::_4 && data.key == "H") {
        TriggerH();
        return;
    }
    if (level && ((data.key == "NXN" && level->isXN) || (data.key == "NQW" && level->isNQW))) {
        TriggerXN();
        return;
    }
    if (gameObject().activeInHierarchy()) {
        // Keeps a single landing wait per piece, so one landing is not tested twice.
        dropEndWait.Stop();
        dropEndWait = StartRoutine(DropEndIEWait());
    }
}

engine::Routine Obj::DropEndIEWait() {
    co_await engine::WaitSeconds(kLandingWait);
    RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
    // Without a removal manager this counts as no match, so a new fall pass is still asked for.
    const bool matched = removal && removal->CheckObj(this);
    if (!matched)
        if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(false);
}

} // namespace game
