// The board shuffle: when no move is left (or the player asks for it) the movable pieces are dealt
// anew on their own cells. One move is planted first: three pieces of one colour and one other piece
// on a junction, one swap away from a line of three; the rest are dealt where they line nothing up if
// they can. A board where no junction fits, or no colour has three movable pieces, is lost.
#include <algorithm>

#include "play/BoardHud.h"
#include "play/LevelSession.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameManager.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"

namespace game {

namespace {

constexpr double kChainBlockQuietMs = 500;  // no shuffle this soon after a chain block went
constexpr float kDealLasts = 0.6f;          // the pieces' moves take 0.5 s

// The pieces of one colour, in pool order.
struct Group {
    int type = 0;
    std::vector<engine::Ref<Obj>> pieces;
};

std::vector<Group> Groups(const std::vector<engine::Ref<Obj>>& pool) {
    std::vector<Group> groups;
    for (const engine::Ref<Obj>& piece : pool) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.type == piece->data.type; });
        if (it == groups.end()) it = groups.insert(groups.end(), Group{piece->data.type, {}});
        it->pieces.push_back(piece);
    }
    return groups;
}

void Take(std::vector<engine::Ref<Obj>>& pool, const engine::Ref<Obj>& piece) {
    pool.erase(std::find(pool.begin(), pool.end(), piece));
}

void Forget(std::vector<engine::Vec2>& cells, engine::Vec2 cell) {
    cells.erase(std::remove_if(cells.begin(), cells.end(), [&](const engine::Vec2& c) { return c.x == cell.x && c.y == cell.y; }),
                cells.end());
}

} // namespace

bool ObjGevelmoraneration::xipai() {
    if (FxGeneration::Playing()) return false;
    if (engine::Clock::GameMs() - LevelSession::Current().nttime < kChainBlockQuietMs) return false;
    const SkillManager* skills = engine::Expect(SkillManager::insance, __func__);
    if (skills && skills->isCCSillIng) return false;
    // One shuffle at a time: a second one would deal the grid again under the first one's moves.
    const GameManager* manager = engine::Expect(GameManager::instance, __func__);
    if ((manager && manager->shufflePlayIng) || shuffleRoutine.Running()) return false;
    shuffleRoutine = StartRoutine(ShuffleIE());
    return true;
}

std::optional<ShuffleData> ObjGevelmoraneration::FindJunction(const std::vector<engine::Vec2>& cells) {
    for (const engine::Vec2& cell : cells)
        if (std::optional<ShuffleData> junction = Ulti::GetConnectionPos(cell.x, cell.y, cells)) return junction;
    return std::nullopt;
}

engine::Routine ObjGevelmoraneration::ShuffleIE() {
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->shufflePlayIng = true;

    // The pool: uncovered candies and colour bombs, and every special, rows from the bottom.
    std::vector<engine::Ref<Obj>> pool;
    std::vector<engine::Vec2> cells;
    for (int row = 0; row < objArray.rows(); ++row)
        for (int col = 0; col < objArray.cols(); ++col) {
            Obj* piece = PieceAt(row, col);
            if (!piece) continue;
            const bool special = piece->data.skillType != SkilltarvinType::None;
            if (special || (piece->data.type <= 6 && !TopvelmoraGeneration::CoverOn(row, col))) {
                pool.push_back(piece);
                cells.push_back({float(row), float(col)});
            }
        }
    Ulti::UpsetArr(cells);
    shuffleData___ = FindJunction(cells);
    const std::vector<Group> groups = Groups(pool);
    const auto chosen = std::find_if(groups.begin(), groups.end(), [](const Group& g) { return g.pieces.size() >= 3; });
    if (!shuffleData___ || chosen == groups.end()) {
        Lose();
        co_return;
    }
    const ShuffleData junction = *shuffleData___;
    Forget(cells, junction.changePos);
    for (const engine::Vec2& cell : junction.targetPos) Forget(cells, cell);

    // The junction: three pieces of the chosen colour, and a piece of another colour where the swap
    // starts. When every piece has the chosen colour the fourth one stands there (a junction has four
    // cells, so there is one): its line goes with the board test below, and the refill brings others.
    std::vector<engine::Ref<Obj>> targets(chosen->pieces.begin(), chosen->pieces.begin() + 3);
    const auto other = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.type != chosen->type; });
    const engine::Ref<Obj> change = other != groups.end() ? other->pieces.front() : chosen->pieces.at(3);
    for (const engine::Ref<Obj>& piece : targets) Take(pool, piece);
    Take(pool, change);
    const auto place = [this](const engine::Ref<Obj>& piece, engine::Vec2 cell) {
        objArray.at(int(cell.x), int(cell.y)) = piece;
        piece->data.pos = cell;
        piece->CloseShuffleAnim(DatavelmoraManager::GetPositionByRowCol(int(cell.x), int(cell.y)));
    };
    place(change, junction.changePos);
    for (size_t i = 0; i < targets.size(); ++i) place(targets[i], junction.targetPos[i]);

    // The deal: each cell takes the first piece that lines nothing up there, else the last one. The
    // choice sees the grid as it stands: the junction dealt, every other cell still as it was.
    std::vector<std::pair<engine::Ref<Obj>, engine::Vec2>> deal;
    deal.reserve(cells.size());
    for (const engine::Vec2& cell : cells) {
        auto pick = std::find_if(pool.begin(), pool.end(), [&](const engine::Ref<Obj>& p) { return !PD_CanRemove(p.Get(), cell, 2); });
        if (pick == pool.end()) pick = pool.end() - 1;
        deal.emplace_back(*pick, cell);
        pool.erase(pick);
    }
    for (const auto& [piece, cell] : deal) place(piece, cell);

    co_await engine::WaitSeconds(kDealLasts);
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->RefreshRemoveObj();
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->shufflePlayIng = false;
}

void ObjGevelmoraneration::Lose() {
    BoardHud& hud = BoardHud::Get();
    hud.CountDeadBoardLoss();
    hud.Lose();
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->wait = true;
}

} // namespace game
