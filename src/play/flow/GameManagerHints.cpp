// The hint: a while after the last move or drop pass the best move on the board is framed. A board
// without any move is shuffled, unless a special stands on it (a special can always be fired, even
// one under a cover, whose tap hits the cover).
#include <functional>
#include <utility>
#include <vector>

#include "play/BoardHud.h"
#include "play/LevelSession.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "data/Ulti.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"

namespace game {

namespace {

constexpr double kChainBlockQuietMs = 500;  // no search this soon after a chain block was hit
constexpr float kShuffleRetry = 0.5f;      // a refused shuffle is asked for again this often

bool Special(const Obj& piece) { return piece.data.skillType != SkilltarvinType::None; }

// Every piece with each of its neighbours (below, above, left, right), the pieces by columns from the
// left, each column from the bottom up: the order in which every search of the hint goes.
std::vector<std::pair<Obj*, Obj*>> Pairs(const ObjGevelmoraneration& grid) {
    std::vector<std::pair<Obj*, Obj*>> pairs;
    pairs.reserve(size_t(4 * grid.objArray.rows() * grid.objArray.cols()));
    for (int col = 0; col < grid.objArray.cols(); ++col)
        for (int row = 0; row < grid.objArray.rows(); ++row)
            if (Obj* piece = grid.PieceAt(row, col))
                for (const engine::Ref<Obj>& other : Ulti::GetObjGround_NoType(*piece))
                    if (Obj* o = other.TryGet()) pairs.emplace_back(piece, o);
    return pairs;
}

} // namespace

void GameManager::closeTip() {
    if (engine::GameObject* frame = warnKuang1.TryGet()) frame->SetActive(false);
    if (engine::GameObject* frame = warnKuang2.TryGet()) frame->SetActive(false);
}

void GameManager::ClearWarn() {
    closeTip();
    warnCor.Stop();
    const SkillManager* skills = engine::Expect(SkillManager::insance, __func__);
    if (skills && skills->isCCSillIng) return;
    warnCor = StartRoutine(tiptishiie());
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return;
    for (int row = 0; row < grid->objArray.rows(); ++row)
        for (int col = 0; col < grid->objArray.cols(); ++col)
            if (Obj* piece = grid->PieceAt(row, col)) piece->Close_Shake();
}

bool GameManager::FindHint(bool& special) {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    special = false;
    if (!grid) return false;
    for (int row = 0; row < grid->objArray.rows() && !special; ++row)
        for (int col = 0; col < grid->objArray.cols() && !special; ++col)
            if (const Obj* piece = grid->PieceAt(row, col)) special = Special(*piece);
    const std::vector<std::pair<Obj*, Obj*>> pairs = Pairs(*grid);
    // Most pairs of a board line nothing up: only the square's test is worth asking for them.
    std::vector<char> lines(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) lines[i] = grid->MayLineUp(pairs[i].first, pairs[i].second);
    const auto found = [this](Obj* piece, Obj* other) {
        warnObj1 = piece;
        warnObj2 = other;
        return true;
    };
    // Two specials side by side.
    for (const auto& [piece, other] : pairs)
        if (Special(*piece) && Special(*other) && grid->PD_CanRemoveAndSkill(piece, other, warnObjs, 2))
            return found(piece, other);
    // The swaps that make a special, the most valuable first.
    for (SkilltarvinType kind :
         {SkilltarvinType::C_SKILL, SkilltarvinType::T_SKILL, SkilltarvinType::X_SKILL, SkilltarvinType::H_SKILL})
        for (size_t i = 0; i < pairs.size(); ++i)
            if ((lines[i] || kind == SkilltarvinType::X_SKILL) && grid->PD_CanRemoveSkill(pairs[i].first, pairs[i].second, warnObjs, kind))
                return found(pairs[i].first, pairs[i].second);
    // A plain line (or two specials swapped).
    for (size_t i = 0; i < pairs.size(); ++i) {
        auto [piece, other] = pairs[i];
        if ((lines[i] || (Special(*piece) && Special(*other))) && piece->data.type <= 5 &&
            grid->GetTipList(piece, other, warnObjs, 2))
            return found(piece, other);
    }
    return false;
}

bool GameManager::PD_DeadEnd() const {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return false;
    ObjList scratch;
    for (const auto& [piece, other] : Pairs(*grid))
        if ((Special(*piece) || grid->MayLineUp(piece, other)) && grid->PD_CanRemoveAndSkill(piece, other, scratch, 2))
            return true;
    return false;
}

engine::Routine GameManager::tiptishiie() {
    const std::function<bool()> quiet = [] { return engine::Clock::GameMs() - LevelSession::Current().nttime >= kChainBlockQuietMs; };
    while (!quiet()) co_await engine::WaitSeconds(0.2f);
    warnObj1 = warnObj2 = nullptr;
    co_await engine::WaitSeconds(BoardHud::Get().HintSeconds());
    if (BoardHud::Get().isGuideIng()) co_return;  // a tutorial shows its own moves

    bool special = false;
    const bool hinted = FindHint(special);
    if (LevelSession::Current().isWin) {
        if (BoardHud::Get().HintType() == 2) closeTip();
        if (!warnObjs.empty()) {
            for (const engine::Ref<Obj>& piece : warnObjs)
                if (Obj* p = piece.TryGet()) p->Close_Shake();
            ClearWarn();
        }
        co_return;
    }
    if (!hinted) {
        if (PD_DeadEnd()) co_return;  // a move the hint does not point at
        co_await engine::WaitSeconds(1);
        if (special) co_return;  // a special can be fired: the board is not stuck
        // The board may refuse the shuffle for a while (an effect, a chain block, a colour-bomb
        // chain): ask again until it starts or the level is over.
        for (;;) {
            // Over: won, lost (the win check has stopped: a timed level's clock ran out), or paused
            // for the out-of-moves offer or after a give-up.
            const LevelSession& session = LevelSession::Current();
            if (session.isWin || !session.bwins || wait || gamePaused) co_return;
            ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
            if (!grid || grid->xipai()) co_return;
            co_await engine::WaitSeconds(kShuffleRetry);
        }
    }
    if (BoardHud::Get().HintType() != 2) co_return;
    const std::pair<engine::Ref<engine::GameObject>, engine::Ref<Obj>> frames[] = {{warnKuang1, warnObj1},
                                                                                  {warnKuang2, warnObj2}};
    for (const auto& [frame, piece] : frames) {
        engine::GameObject* f = frame.TryGet();
        const Obj* p = piece.TryGet();
        if (!f || !p) continue;
        f->SetActive(true);
        f->transform().SetLocalPosition(DatavelmoraManager::GetPositionByRowCol(int(p->data.pos.x), int(p->data.pos.y)));
    }
}

} // namespace game
