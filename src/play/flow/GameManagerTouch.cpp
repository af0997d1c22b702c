// The board's touch: once per frame the pointer becomes a swap of two neighbours, a tap on a special
// that fires it, or a booster tap. Window pixels grow downwards; a drag upwards goes to the row above.
#include <cmath>

#include "play/BoardHud.h"
#include "play/LevelSession.h"
#include "play/PlayEvents.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "data/DataGameObj.h"
#include "data/UserData.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/core/Input.h"
#include "platform/ui/EventSystem.h"
#include "shell/MyUiManager.h"

namespace game {

namespace {
Obj* PieceOf(const engine::Ref<engine::GameObject>& obj) {
    engine::GameObject* g = obj.TryGet();
    return g ? g->GetComponent<Obj>() : nullptr;
}

// The object table lets the player move pieces of this key.
bool TableSwappable(const Obj& piece) {
    return DataGameObj::Instance().GetKeyAndType(piece.data.key, DataGameObjType::b_Change) == "1";
}

engine::Vec3 Pointer() {
    const engine::Vec2 p = engine::Input::PointerPosition();
    return {p.x, p.y, 0};
}
} // namespace

void GameManager::Update() {
    if (CheckQuic()) return;
    updatedebug();
    if (engine::Input::PointerDown()) {
        // The pick lives within one press: nothing of an earlier one is kept, not even of a press let
        // go while the board was busy.
        jiaohuanstate = false;
        isUseskill = false;
        pickAccepted_ = false;
        offeredThisPress_ = false;
        selectObj = nextObj = nullptr;
    }
    const LevelSession& session = LevelSession::Current();
    if (wait || gamePaused || shufflePlayIng || skillPlayIng || session.isWin || session.isPaused || session.bsendskilling) {
        // A busy board moves and takes pieces: a pick not yet dragged is dropped, and a finger still
        // down picks again under itself once the board takes touches.
        if (!nextObj && !jiaohuanstate) DropPick();
        return;
    }
    // A press that began on a button or a panel belongs to the UI, whole.
    if (engine::EventSystem::PointerOverUI()) return;
    if (engine::Input::PointerHeld()) {
        // With no move left a press brings the out-of-moves offer back, once per press (each showing
        // is a new, dearer offer), once the effects have ended.
        if (DatavelmoraManager::moveStep() <= 0 && !session.isWin) {
            if (FxGeneration::Playing()) return;
            if (session.bwins && !offeredThisPress_) {
                offeredThisPress_ = true;
                BoardHud::Get().OpenOutOfMovesOffer();
            }
        }
        if (!jiaohuanstate && !isUseskill) isUseskill = Finer();
    } else if (engine::Input::PointerUp()) {
        Release();
    }
}

void GameManager::Release() {
    if (isUseskill) {
        isUseskill = false;
        return;
    }
    uptime = engine::Clock::GameMs();
    if (checkSendSkill()) return;
    // A tap on a special fires it; a piece that is not idle (falling, or already claimed by a
    // combination) is left alone.
    if (Obj* piece = PieceOf(selectObj); piece && !jiaohuanstate && piece->data.skillType != SkilltarvinType::None &&
                                          piece->data.objState() == ObjState::None) {
        if (SkillManager* skills = engine::Expect(SkillManager::insance, __func__)) skills->Skill_ClickPoint(piece);
        selectObj = nullptr;
        ObjWait();
    }
    jiaohuanstate = false;
    pickAccepted_ = false;
    selectObj = nextObj = nullptr;
}

bool GameManager::CheckQuic() const { return engine::Clock::GameMs() - uptime < kReleaseGuardMs; }

bool GameManager::Finer() {
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return false;
    if (!selectObj) {
        selectObj = grid->GetTouchObj(Pointer());
        Obj* piece = PieceOf(selectObj);
        if (!piece) return false;
        if (finerskill(piece)) return true;
        // A refused pick stays touched for the release, but never drags.
        if (!TableSwappable(*piece) || TopvelmoraGeneration::CoverOn(piece->data.pos) || piece->data.objState() != ObjState::None) return false;
        startFingerPos = Pointer();
        pickAccepted_ = true;
    }
    if (isUseskill || !selectObj || nextObj) return false;
    Obj* piece = PieceOf(selectObj);
    if (!piece || TopvelmoraGeneration::CoverOn(piece->data.pos) || !piece->data.b_Change || !pickAccepted_) return false;
    // A picked piece that starts to fall or is taken by a match is no longer the finger's: the next
    // frame picks again under the pointer.
    if (piece->data.objState() != ObjState::None) {
        DropPick();
        return false;
    }
    // An editing mode acts on the pick and uses the press (no move is spent; the mode stays on).
    if (DebugEdit(*piece)) {
        DropPick();
        return true;
    }

    nowFingerPos = Pointer();
    xMoveDis = std::fabs(nowFingerPos.x - startFingerPos.x);
    yMoveDis = std::fabs(nowFingerPos.y - startFingerPos.y);
    DisXY();
    Obj* next = PieceOf(nextObj);
    if (!next) return false;
    BoardHud& hud = BoardHud::Get();
    if (hud.isGuideIng() && hud.GuideHasCells() && hud.GuideCell(int(next->data.pos.x), int(next->data.pos.y)) != "2") {
        nextObj = nullptr;
        return false;
    }
    // A neighbour that may not move, or is not at rest yet (still falling or sliding in, moving, taken
    // by a match): the pick stays, and a drag held onto it swaps once it has come to rest. A swap
    // with a piece in mid-air would leave its partner where that piece was drawn, off its cell.
    if (!next->data.b_Change || next->data.objState() != ObjState::None) {
        nextObj = nullptr;
        return false;
    }
    if (!TableSwappable(*next) || TopvelmoraGeneration::CoverOn(next->data.pos)) {
        DropPick();
        return false;
    }
    if (!grid->DistanceChecker(selectObj.Get(), nextObj.Get())) return false;
    if (grid->RuleChecker(selectObj.Get(), nextObj.Get())) {
        jiaohuanstate = true;
        if (hud.isGuideIng()) hud.ClearGridHightLayer();
        ObjWait();
    } else if (hud.isGuideIng()) {
        // The highlight goes first: cleared after the advance, it would hide the step just shown (its
        // text and its next button), and the player could not go on.
        hud.ClearGridHightLayer();
        hud.ClickNextStep();
    }
    return false;
}

void GameManager::DisXY() {
    Obj* piece = PieceOf(selectObj);
    if (!piece) return;
    const float reach = kDragPixels * MyUiManager::ReferenceScale();  // in window pixels
    int dRow = 0, dCol = 0;
    if (xMoveDis > yMoveDis) {
        const float d = nowFingerPos.x - startFingerPos.x;
        if (d > reach) dCol = 1;
        else if (d < -reach) dCol = -1;
        else return;
    } else {
        const float d = startFingerPos.y - nowFingerPos.y;  // upwards on screen
        if (d > reach) dRow = 1;
        else if (d < -reach) dRow = -1;
        else return;
    }
    GetSelectObj(piece, dRow, dCol);
}

void GameManager::GetSelectObj(Obj* piece, int dRow, int dCol) {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    const int row = int(piece->data.pos.x) + dRow, col = int(piece->data.pos.y) + dCol;
    if (Obj* target = grid ? grid->PieceAt(row, col) : nullptr) {
        nextObj = &target->gameObject();
        return;
    }
    // Off the board or onto an empty cell: the pick is dropped.
    DropPick();
}

void GameManager::DropPick() {
    selectObj = nextObj = nullptr;
    pickAccepted_ = false;
}

bool GameManager::checkSendSkill() const {
    return LevelSession::Current().propsSkillReadyIng && BoardHud::Get().ArmedBooster() == PropsSkillType::PropsSkill_2;
}

bool GameManager::finerskill(Obj* piece) {
    BoardHud& hud = BoardHud::Get();
    if (!hud.Present() || !LevelSession::Current().propsSkillReadyIng) return false;
    if (!piece->data.b_RemoveBySkill) {
        selectObj = nextObj = nullptr;
        return true;
    }
    if (hud.isGuideIng() && hud.GuideType() == "6" && hud.GuideCell(int(piece->data.pos.x), int(piece->data.pos.y)) == "1")
        hud.ClickNextStep();
    SkillManager* skills = engine::Expect(SkillManager::insance, __func__);
    const PropsSkillType type = hud.ArmedBooster();
    // A booster is free on the level that unlocks it.
    const auto spend = [](PropsSkillType t) {
        if (UserData::DB_SelectLevel() != UserData::GetPropsOpenLevel(t)) UserData::DB_PropsSkill(t, true, -1);
    };
    const engine::Ref<Obj> target = piece;
    switch (type) {
    case PropsSkillType::PropsSkill_2:
        PlayEvents::BoosterUsed();
        if (skills) skills->StartRoutine(skills->Skill_LittleHV_PropsSkillUse(target, true));
        selectObj = nullptr;
        spend(type);
        hud.CloseLastPropsSkill();
        break;
    case PropsSkillType::PropsSkill_1:
        if (skills) skills->StartRoutine(skills->Skill_LittleHV_PropsSkillUse(target, false));
        selectObj = nullptr;
        spend(type);
        hud.CloseLastPropsSkill();
        PlayEvents::BoosterUsed();
        break;
    case PropsSkillType::PropsSkill_0:
        if (skills) skills->StartRoutine(skills->Skill_PointRemove(target));
        selectObj = nullptr;
        spend(type);
        hud.CloseLastPropsSkill();
        break;
    default: return false;
    }
    // The booster costs no move, but its move goes through the whole move cycle.
    DatavelmoraManager::moveStep(DatavelmoraManager::moveStep() + 1);
    ObjWait();
    if (type == PropsSkillType::PropsSkill_0) PlayEvents::BoosterUsed();
    return true;
}

} // namespace game
