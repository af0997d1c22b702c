#pragma once
// The level controller of the board scene. It starts a level in a fixed order (level data, counters,
// board layers, pieces, removal, the board's display), shows the single target, then opens the board
// for play; it turns the pointer into swaps, taps on specials and booster taps, spends moves and
// raises the assist meter, and holds the busy flags that lock the board, the obstacle lists of the
// level and the end record of the last level, which outlives the scene.
#include <exception>
#include <vector>

#include "data/LevelResult.h"
#include "play/pieces/Obj.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/ClipRect2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class Obj_WJJ;
class obj_deng;
class Obj_EScript;
class obj_GT;

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instance;
    // For the run: the end of the last board visit and its rewards, which the map reads after the board
    // is left (the next level's display clears the rewards), and the losses of the run: the level
    // result, which lives below the board so that the scene change and the bridge read it.
    static inline GameEndState& gameEndState = LevelResult::gameEndState;
    static inline GameEndData& gameEndData = LevelResult::gameEndData;
    static inline bool& isLose = LevelResult::isLose;
    static inline int& isLoseCount = LevelResult::isLoseCount;
    // Handed to the next level by the start panel; the crown's start specials take it (it is cleared
    // by a loss meanwhile).
    static inline bool playCrown = false;  // the crown's start specials are due on this level

    static constexpr const char* kLoseGameKey = "Velmoralosegame";  // levels lost in a row
    static constexpr double kReleaseGuardMs = 400;  // no press is taken this soon after a release
    // A drag longer than this picks the neighbour: pixels of the UI's reference resolution, so that
    // a drag is the same share of a cell in any window.
    static constexpr float kDragPixels = 40;
    // Ahead of the board's display in every phase, so that the level is built before the display's
    // first frame reads it, whichever object the scene made first.
    static constexpr int kExecutionOrder = -100;
    int ExecutionOrder() const override { return kExecutionOrder; }

    // ---- level start (GameManager.cpp)
    // The level data, the counters, the floor, cover, under-tile and candy layers, the removal and the
    // board's display, in this order, in the first frame; 0.3 s later the target's icon and its sound,
    // 0.1 s later StartGame. A level that fails to load or build is logged and the map follows.
    engine::Routine InitAllData();
    bool Starting() const { return startRoutine.Running(); }
    // The board opens for play: the level's first fall-and-refill passes, the hint timer, the clock.
    void StartGame();
    void bosstime();
    // A level was lost or left: the crown streak ends and the losses in a row go up by one.
    void LoseGame();
    // A level was won: no losses in a row any more.
    static void winclearLose();
    static int losegameCount();
    void ShakeCamera();

    // ---- touch (GameManagerTouch.cpp)
    // Fewer than 400 ms since the last release.
    bool CheckQuic() const;
    // The pick and drag of a held pointer; true when the press went to a booster tap.
    bool Finer();
    bool finerskill(Obj* piece);
    void DisXY();
    void GetSelectObj(Obj* piece, int dRow, int dCol);
    // The row booster is armed.
    bool checkSendSkill() const;

    // ---- the move cycle (GameManagerMoves.cpp)
    // One move is spent: by an accepted swap, a tap on a special or a booster tap.
    void ObjWait();
    // The end-of-move check: the last move locks the board and leads to the loss.
    void ClearAllData();
    engine::Routine WaitMoveEndIE(bool isPdBz);
    // The level's first passes queued more: the end-of-move check, with the flag only the unlock.
    void StartWait(bool isPdBz);
    void addskillPower();
    // A special was made: the count of moves without one starts again.
    void ChangeSkill() { NoChangeskill = 0; }
    // A drop pass ended: the hint starts again (unless the level is won).
    void GuideWarn();
    engine::Routine IEmoveStepChangeState();
    engine::Routine IETiao();
    void TestQW();
    void setQWState();
    // The praise of a move's cascade, once the board has settled after it.
    engine::Routine IEPraise();

    // ---- the watch over the board (GameManagerWatch.cpp)
    // The last move was spent: once the board has settled, the out-of-moves offer opens, unless the
    // level was won meanwhile.
    void OpenLoseBuyStepPanel();
    engine::Routine IEOpenLoseBuyStepPanel();
    // The clock of a timed level: one second off every second, the loss at zero, nothing after a win.
    engine::Routine IETIME();
    // Every 2 s, when no plain candy moves, the resting candies go back to their cells' centres.
    engine::Routine IECenter();

    // ---- hints and the dead board (GameManagerHints.cpp)
    // The hint routine: tiptimes seconds after the last move or drop pass, the best move found is
    // framed; a board without any move is shuffled, asked again every 0.5 s while the board refuses.
    engine::Routine tiptishiie();
    // The hint starts again: the frames hidden, the running routine replaced (none during a
    // colour-bomb chain), every piece's hint shake stopped.
    void ClearWarn();
    void closeTip();
    // The search of the hint routine, in the order of preference: two specials side by side, then the
    // swaps that make a colour bomb, a T, a plane, a line special, then a plain line. Sets warnObj1,
    // warnObj2 and warnObjs on a find; `special` tells whether any special is on the board.
    bool FindHint(bool& special);
    // Some move exists: a special beside a piece, or a swap that lines up three.
    bool PD_DeadEnd() const;
    // ---- developer keys (GameManagerDebug.cpp)
    // The keys of this frame, while the debug switch is on.
    void updatedebug();
    // The editing modes all off.
    void DebugModesOff();
    // An accepted pick under an editing mode: destroy mode takes the piece away (its cell stays empty),
    // a special mode makes it that special; true when a mode acted.
    bool DebugEdit(Obj& piece);
    // The debug bar's tools, also the keys' (LevelControl reaches them): a level jump by `step`, one
    // move left, a win for the map alone, the assist meter lowered by `by`.
    static void DebugJumpLevel(int step);
    static void DebugOneMoveLeft();
    static void DebugWinToMap();
    static void LowerAssistMeter(float by);

    // ---- set in the scene
    engine::Ref<engine::Text> targetCountText;   // the single target's count
    engine::Ref<engine::Image> targetCountSpr;   // the single target's icon
    engine::Ref<engine::GameObject> inskeleton;  // holds the skeletal icon of level types 2 and 4
    engine::Ref<engine::Animator> cameraAnim;    // the board camera: "Shake"
    engine::Ref<engine::GameObject> warnKuang1, warnKuang2;  // the hint frames
    engine::Ref<engine::ClipRect2D> piecesClip;  // on the pieces' container: nothing shows above the board

    // ---- the press
    engine::Ref<engine::GameObject> selectObj, nextObj;  // the touched piece and the chosen neighbour
    engine::Vec3 startFingerPos{0, 0, 0}, nowFingerPos{0, 0, 0};  // window pixels
    float xMoveDis = 0, yMoveDis = 0;
    bool jiaohuanstate = false;  // a swap was accepted in this press
    double uptime = engine::Clock::kNeverMs;  // game ms of the last release that was no booster tap
    bool isUseskill = false;     // this press went to a booster tap

    // ---- busy flags: while one is set, the board and its buttons take no touch
    bool wait = false;
    bool skillPlayIng = false;   // a special fires: no piece falls straight down either
    int skillPlayTwoBombIng = 0;  // never set
    bool shufflePlayIng = false;  // the board shuffles: no piece falls straight down either
    bool gamePaused = false;
    bool propsSkillIng = false;   // a booster's effect plays
    // Developer touch modes.
    bool debugMove = false, debugDes = false, debugC_Skill = false, debugH_Skill = false, debugV_Skill = false,
         debugL_Skill = false, debugT_Skill = false, debugX_Skill = false;

    // ---- hints
    engine::RoutineHandle warnCor;
    engine::Ref<Obj> warnObj1, warnObj2;
    ObjList warnObjs;

    // ---- moves and obstacles
    bool tiao = false;      // the frogs' hop routine runs
    int NoChangeskill = 0;  // moves since the last new special
    std::vector<engine::Ref<Obj_WJJ>> allwjj;
    std::vector<engine::Ref<obj_deng>> alldeng;
    std::vector<engine::Ref<Obj_EScript>> allEmail;
    std::vector<engine::Ref<obj_GT>> allGT;

    std::exception_ptr startError;  // why the level did not start, if it did not
    engine::RoutineHandle startRoutine;
    engine::RoutineHandle moveTurnCor;  // the obstacles' turn after the last move, waiting for the effects
    engine::RoutineHandle praiseCor;  // the praise of the last move, waiting for its cascade to end
    int startWaitCalls = 0, guideWarnCalls = 0;  // the drop scheduler's hand-overs, for the board's scenarios

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

private:
    bool InitBoard();
    void ShowTarget();
    void ClipPiecesToBoard();
    void Release();
    // Forgets the piece touched and the neighbour chosen in this press.
    void DropPick();
    // The pick was accepted in this press: only such a pick drags.
    bool pickAccepted_ = false;
    // The out-of-moves offer came back in this press.
    bool offeredThisPress_ = false;
};

} // namespace game
