// The developer keys: while the debug switch is on, keys jump to other levels, win at once, leave one
// move, make a special, and switch the next picks into editing modes (destroy a piece, make it a
// chosen special, swap pieces freely). Keypad and top-row digits act alike.
#include "play/BoardHud.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/UserData.h"
#include "play/flow/GameManager.h"
#include "platform/core/Expect.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "shell/SceneType.h"

namespace game {

namespace {
bool Pressed(const char* key) { return engine::Input::KeyDown(key); }
} // namespace

// The selected level moves by `step` (down only from above 1), then the board loads again at once.
void GameManager::DebugJumpLevel(int step) {
    const int level = levelmanagersCandy::level();
    if (step > 0 || level > 1) levelmanagersCandy::level(level + step);
    engine::SceneManager::LoadScene(SceneName(SceneType::velmoragamein));
}

void GameManager::DebugOneMoveLeft() {
    DatavelmoraManager::moveStep(1);
    BoardHud::Get().RefreshMoveStep();
}

void GameManager::DebugWinToMap() {
    gameEndState = GameEndState::Win;
    gameEndData.coin = 30;
    gameEndData.fish = 30;
    gameEndData.star = 3;
    gameEndData.key = 1;
    UserData::DB_PassLevel(UserData::DB_PassLevel() + 1);
    engine::SceneManager::LoadScene(SceneName(SceneType::velmoraditu));
}

void GameManager::DebugModesOff() {
    debugMove = debugDes = debugC_Skill = debugH_Skill = debugV_Skill = debugL_Skill = debugT_Skill = debugX_Skill = false;
}

void GameManager::updatedebug() {
    if (!BoardHud::Get().DebugKeys()) return;
    if (Pressed("y")) DebugModesOff();
    if (Pressed("n"))
        if (ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__)) grid->RangeChangeSkill(SkilltarvinType::L_SKILL);
    if (Pressed("escape")) DebugModesOff();
    static constexpr struct {
        const char* key;
        int step;
    } kJumps[] = {{"1", 1}, {"2", -1}, {"4", 10}, {"5", -10}, {"7", 100}, {"8", -100}};
    for (const auto& jump : kJumps)
        if (Pressed(jump.key)) DebugJumpLevel(jump.step);
    if (Pressed("0")) DebugOneMoveLeft();
    if (Pressed("w")) DebugWinToMap();
    // A mode key turns the others off and its own on; pressed while its mode is on it does nothing.
    const struct {
        const char* key;
        bool& mode;
    } modes[] = {{"a", debugMove},    {"d", debugDes},     {"h", debugH_Skill}, {"v", debugV_Skill},
                 {"t", debugT_Skill}, {"l", debugL_Skill}, {"c", debugC_Skill}, {"x", debugX_Skill}};
    for (const auto& m : modes)
        if (Pressed(m.key) && !m.mode) {
            DebugModesOff();
            m.mode = true;
        }
    if (Pressed("m")) DebugOneMoveLeft();
}

bool GameManager::DebugEdit(Obj& piece) {
    if (debugDes) {
        if (ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__)) {
            const int row = int(piece.data.pos.x), col = int(piece.data.pos.y);
            if (grid->PieceAt(row, col) == &piece) grid->objArray.at(row, col).Reset();
        }
        engine::GameObject::Destroy(&piece.gameObject());
        return true;
    }
    static constexpr struct {
        bool GameManager::*mode;
        SkilltarvinType kind;
    } kKinds[] = {{&GameManager::debugC_Skill, SkilltarvinType::C_SKILL}, {&GameManager::debugH_Skill, SkilltarvinType::H_SKILL},
                  {&GameManager::debugV_Skill, SkilltarvinType::V_SKILL}, {&GameManager::debugL_Skill, SkilltarvinType::L_SKILL},
                  {&GameManager::debugT_Skill, SkilltarvinType::T_SKILL}, {&GameManager::debugX_Skill, SkilltarvinType::X_SKILL}};
    for (const auto& k : kKinds)
        if (this->*k.mode) {
            piece.ChangevelmoraToSkill(k.kind, true, 1, false, false);
            return true;
        }
    return false;
}

} // namespace game
