/*
 * Forwards calls to the managers of the board scene and keeps no state of its own. Most functions
 * look up a manager's `instance` through engine::Expect, passing their own name, and act only when
 * one is there; otherwise the call falls through to a neutral answer. ClearGridHightLayer looks
 * quietly instead, and the calls to static members of GameManager and PieceKinds need no instance.
 * Nothing is cached between calls, so each one works on the manager that is current at that
 * moment.
 */
#include "play/LevelControl.h"

#include "play/board/DropManager.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/PoolManager.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/GameManager.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/PieceKinds.h"
#include "platform/core/Expect.h"

namespace game {

// ---- pieces

Obj* LevelControl::PieceAt(int row, int col) {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    return grid ? grid->PieceAt(row, col) : nullptr;
}

bool LevelControl::CoveredAt(int row, int col) {
    const TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__);
    // With no cover layer the cell counts as uncovered.
    return covers && covers->TopObjAt(row, col);
}

void LevelControl::KillObj(Obj* piece) {
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->KillObj(piece);
}

void LevelControl::FireSpecial(Obj* piece) {
    if (SkillManager* skills = engine::Expect(SkillManager::insance, __func__))
        skills->RemoveObj(piece, nullptr, SkilltarvinType::None, "0");
}

void LevelControl::sendSkillWin(engine::GameObject* from, Obj* piece) {
    if (FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__)) fly->sendSkillWin(from, piece);
}

void LevelControl::sendSkill(engine::GameObject* from, Obj* piece, SkilltarvinType kind) {
    if (FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__)) fly->sendSkill(from, piece, kind);
}

void LevelControl::closeMaoziAll() {
    if (ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__)) grid->closeMaoziAll();
}

Obj* LevelControl::RangeChangeSkill(SkilltarvinType kind) {
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    return grid ? grid->RangeChangeSkill(kind) : nullptr;
}

bool LevelControl::xipai() {
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    // False stands both for a refused shuffle and for a missing grid, so the caller cannot tell
    // the two apart.
    return grid && grid->xipai();
}

// ---- the tutorial's highlight

void LevelControl::SetGridHightLayer(int row, int col) {
    if (GridvelmoraGeneration* grid = engine::Expect(GridvelmoraGeneration::instance, __func__)) grid->SetGridHightLayer(row, col);
}

void LevelControl::ClearGridHightLayer() {
    // TryGet rather than Expect: clearing the highlight when there is no board is a normal case
    // here, not an error. Both objects are needed, the level for the size and the grid for the
    // cells.
    GridvelmoraGeneration* grid = GridvelmoraGeneration::instance.TryGet();
    const levelmanagersCandy* level = levelmanagersCandy::instance.TryGet();
    if (!grid || !level) return;
    // Nothing records which cells were raised, so the whole visible board is walked: a 9 x 9 board
    // takes 81 calls, and cells that were not raised get one too.
    for (int row = 0; row < level->GribVisibleSize.height; ++row)
        for (int col = 0; col < level->GribVisibleSize.width; ++col) grid->ClearGridHightLayer(row, col);
    grid->CloseMask();
}

void LevelControl::OpenMask() {
    if (GridvelmoraGeneration* grid = engine::Expect(GridvelmoraGeneration::instance, __func__)) grid->OpenMask();
}

// ---- the drop pass and the refill

void LevelControl::StartDetectDrop(bool isPdBz) {
    if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(isPdBz);
}

void LevelControl::AddObjKey(const std::string& key) {
    if (PoolManager* pool = engine::Expect(PoolManager::instance, __func__)) pool->AddObjKey(key);
}

bool LevelControl::PDCon(const std::string& key) {
    const PoolManager* pool = engine::Expect(PoolManager::instance, __func__);
    // A missing pool answers true, unlike the other queries here, which answer none or false. A
    // caller that wants to know whether a key still has to be added is then told no.
    return !pool || pool->PDCon(key);
}

// ---- the level controller

void LevelControl::ClearTouchedSize() {
    const GameManager* manager = engine::Expect(GameManager::instance, __func__);
    // The manager, the touched object and the Obj component on that object may each be absent, and
    // any of these gaps ends the call with nothing changed.
    engine::GameObject* touched = manager ? manager->selectObj.TryGet() : nullptr;
    if (Obj* piece = touched ? touched->GetComponent<Obj>() : nullptr) piece->ClearSize();
}

bool LevelControl::BoardLocked() {
    const GameManager* manager = engine::Expect(GameManager::instance, __func__);
    // Either flag is enough to lock the board, and without a controller the board counts as
    // unlocked.
    return manager && (manager->gamePaused || manager->wait);
}

void LevelControl::Unpause() {
    // Only gamePaused is cleared. If `wait` is still set, BoardLocked goes on answering true until
    // that flag falls too.
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->gamePaused = false;
}

void LevelControl::ClearWarn() {
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->ClearWarn();
}

void LevelControl::LoseGame() {
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->LoseGame();
}

// Static on the controller, so unlike LoseGame it also works when no controller is in the scene.
void LevelControl::winclearLose() { GameManager::winclearLose(); }

// The flag is static and so does not depend on a controller object: it can be set before the
// board's controller exists and read afterwards through CrownDue. Reading it there does not clear
// it.
void LevelControl::PlayCrown(bool due) { GameManager::playCrown = due; }

bool LevelControl::CrownDue() { return GameManager::playCrown; }

// ---- the developer tools

void LevelControl::DebugMove(bool on) {
    // The mode belongs to the controller object, so it needs a live one; the four calls below go
    // to static functions and do not.
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->debugMove = on;
}

void LevelControl::DebugJumpLevel(int step) { GameManager::DebugJumpLevel(step); }
void LevelControl::DebugOneMoveLeft() { GameManager::DebugOneMoveLeft(); }
void LevelControl::DebugWinToMap() { GameManager::DebugWinToMap(); }
void LevelControl::LowerAssistMeter(float by) { GameManager::LowerAssistMeter(by); }

// ---- piece kinds and the targets

engine::SpriteRef LevelControl::TargetIcon(const std::string& key) { return PieceKinds::TargetIcon(key); }

void LevelControl::RaiseTargetFlag(const std::string& key) { PieceKinds::RaiseTargetFlag(key); }

} // namespace game
