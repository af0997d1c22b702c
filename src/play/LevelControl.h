#pragma once
// The calls of the board's display and panels into the level: the pieces on the board, a drop pass, a
// special fired or a piece taken off by the display's own rules (the bonus, a met target's leftovers),
// the refill's extra keys, the level controller's pause, loss and win records, and what a piece kind
// gives a target (its icon, its level flag). Each call finds the manager of the board scene that
// answers it; without one it does nothing (and answers none), logged as an error.
#include <string>

#include "platform/render/Sprite.h"

namespace engine {
class GameObject;
}

namespace game {

class Obj;
enum class SkilltarvinType : int;

class LevelControl {
public:
    LevelControl() = delete;

    // ---- pieces
    // The piece on a cell, none off the board or on an empty cell.
    static Obj* PieceAt(int row, int col);
    // A cover lies over the cell.
    static bool CoveredAt(int row, int col);
    // Off the board silently: no credit, sound or effect.
    static void KillObj(Obj* piece);
    // A special fires where it stands, as a skill hit of no kind.
    static void FireSpecial(Obj* piece);
    // A bonus special flies from a display object onto a candy.
    static void sendSkillWin(engine::GameObject* from, Obj* piece);
    // A start special of the kind flies from a display object onto a candy (the crown streak's).
    static void sendSkill(engine::GameObject* from, Obj* piece, SkilltarvinType kind);
    // The hats close (the colour goal is met).
    static void closeMaoziAll();
    // One plain idle candy under no cover, chosen at random, becomes a special of the kind (the start
    // specials, the bought moves' plane); none when no candy qualifies.
    static Obj* RangeChangeSkill(SkilltarvinType kind);
    // The board-shuffle booster's shuffle: true when it started (the board refuses while an effect
    // plays, just after a chain-block hit, during a colour-bomb chain or another shuffle).
    static bool xipai();

    // ---- the tutorial's highlight: a cell's layers above the board's mask; every cell back, mask off
    static void SetGridHightLayer(int row, int col);
    static void ClearGridHightLayer();
    static void OpenMask();

    // ---- the drop pass and the refill
    static void StartDetectDrop(bool isPdBz);
    // One more piece of the key for the refill; whether the refill holds one (true without a refill).
    static void AddObjKey(const std::string& key);
    static bool PDCon(const std::string& key);

    // ---- the level controller
    // The board is paused or waits for a move to end: the pause button does nothing.
    static bool BoardLocked();
    // Play goes on after the out-of-moves offer gave moves; the hint starts again.
    static void Unpause();
    // The piece the finger touched returns to its normal size (an armed booster's target).
    static void ClearTouchedSize();
    static void ClearWarn();
    // A level was lost or left; a level was won.
    static void LoseGame();
    static void winclearLose();
    // The crown streak's specials are due on the level about to start (the start panel's hand-over).
    static void PlayCrown(bool due);
    static bool CrownDue();

    // ---- the developer tools (the developer keys and the debug bar)
    // Swaps need no match while on (the controller's free-swap mode).
    static void DebugMove(bool on);
    // The selected level moves by `step` (down only from above 1), then the board loads again at once.
    static void DebugJumpLevel(int step);
    // One move left, and the move count redrawn.
    static void DebugOneMoveLeft();
    // A win for the map alone: the win record of 30 coins, 30 fish, 3 stars and 1 key, the pass level
    // one higher, and the map loaded at once (it credits nothing of the record).
    static void DebugWinToMap();
    // The assist meter lowered by `by`, and its text redrawn where the display shows one.
    static void LowerAssistMeter(float by);

    // ---- piece kinds and the targets
    // The icon of a multi-target key.
    static engine::SpriteRef TargetIcon(const std::string& key);
    // A target of the key raises its kind's level flag.
    static void RaiseTargetFlag(const std::string& key);
};

} // namespace game
