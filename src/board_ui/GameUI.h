#pragma once
// The board scene's display: the level number, the moves left or the clock, the level's targets with
// their counts, the star bar, the mascot, the pause menu and the win display. It counts collected
// pieces off the targets, tells the refill how many collectables are still to come, and leads a lost or
// left level to the loss panel and the map.
#include <map>
#include <string>
#include <vector>

#include "board/levelmanagersCandy.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class GameStarTop;
class TargetItem;

class GameUI : public engine::Component {
public:
    static inline engine::Ref<GameUI> instance;
    static inline int lookads = 0;                      // extra-move adverts asked for in this level
    static inline std::map<int, int> level_LoseCount;   // losses of a board no shuffle could help, by level
    static inline std::map<int, int> level_Lose5Count;  // extra-move offers declined, by level
    static constexpr int kTargetIcons = 5;              // multi-target icons: the longest target list

    // ---- level start
    // The display of the level just loaded; the level controller calls it once the board is built.
    // Throws LevelDataError, showing nothing, for a level whose targets the display cannot show.
    void Init();
    void RefreshMoveStep();
    // The single target of level types 1 to 8 (none on the other types).
    LevelObject* currentTarget() const;

    // ---- targets
    // One collected piece of a target key has reached the display (or was collected without a flight).
    void RefreshTargetNumber_FlyEnd(const std::string& key);
    void TargetCut(const std::string& key);
    void TargetAdd(const std::string& key, int count);
    void rongcuo(const std::string& key);
    void rongcuo1(const std::string& key);
    // Where a flight to the single target lands (world x, y); counts one piece as flying there.
    engine::Vec2 GetTargetPos();
    // Started once per move: 0.5 s later the flying pieces are forgotten and fish are topped up.
    engine::Routine Clear();
    // The refill's budgets of collectable kinds still to come.
    void CalcDown();
    int CalcFuncTion(const std::string& GameUIkey1, const std::string& gamekey) const;
    void VNewObj();
    void YUBuild();
    // The world point under a HUD object (its pivot on screen, through the board camera), z 0: where
    // flights to the display land.
    static engine::Vec3 UiToWorld(engine::GameObject& hud);

    // ---- score
    void AddScore(int score);
    void RefreshScore();

    // ---- win
    bool checkwinstate();
    // STAND-IN until the win routine lands: the periodic win check ends at once; the start of the win
    // and the skip button do nothing.
    engine::Routine checkwin();
    void TargetEnd() {}
    void ClickSkip() {}

    // ---- loss, pause and exit
    void Lose();
    void LoseData();
    void Exit();
    void ReStart();
    void ClickPaused();
    // The pause menu's exit: the level is left as lost (the exit dialog is still to come).
    void ClickBack();

    // ---- mascot and praise
    void AnimaiconHappy();
    void AnimaiconBu();
    void AnimaiconLose();
    void Animawin();
    void PlayGoods(const std::string& str);

    // ---- start specials, booster bar and tutorial. STAND-IN until they land: nothing is sent or
    // armed, no tutorial runs, the screen needs no fit.
    void sendSelectInskill() {}
    void GuideIE() {}
    void shipei() {}
    void CloseLastPropsSkill() {}
    bool PD_AdFreeCSkillIsShow() const { return false; }

    // Builds the display on the board scene's canvas.
    static void Build(engine::GameObject& canvas);

    // ---- set in the scene
    engine::Ref<engine::Text> nd;              // optional: the assist gain per move
    engine::Ref<engine::Text> DropCreateSkill; // optional: the assist meter
    engine::Ref<GameStarTop> gameStarTop;
    engine::Ref<engine::LegacyAnimation> winAnim;
    engine::Ref<engine::GameObject> winlogo, winlaba;
    engine::Ref<TargetItem> targetItemTemplate;
    engine::Ref<engine::Text> levelText, stepText, timetext;
    engine::Ref<engine::GameObject> bosstimeobj, BaseMoveObj;
    engine::Ref<engine::LegacyAnimation> animation_Good;
    engine::Ref<engine::Animator> pausedAnim;  // on the pause menu
    engine::Ref<engine::LegacyAnimation> skipAnim;
    engine::Ref<engine::GameObject> animaiconGame;
    engine::Ref<engine::SkeletonGraphic> animaiconAnim;
    engine::Ref<engine::GameObject> NewTargetListObj, NewTargetWin, NewTargetWinGB;
    engine::Ref<engine::Text> NewTargetWinText;
    std::vector<engine::Ref<TargetItem>> newtargetObjList;
    engine::Ref<engine::RectTransform> toptrs;

    // ---- state
    bool loseshowbuy = false;
    bool propsSkillReadyIng = false;
    int currentCountLs = 0;  // single target: still to collect minus the pieces flying to it
    bool isPaused = false;
    bool isWin = false;
    bool winstates = false;  // a forced win
    bool bwins = true;
    bool bwinsendskill = false;
    bool isSkip = false;
    int NewTargetWinNumber = 10;
    bool debugstate = false;
    bool bsendskilling = false;
    int nowplaylevel = 0;
    bool is5 = false, aniwin = false;
    bool showtime = true;
    bool rongcuontgh = false;
    bool wjjing = false;
    double nttime = 0;

    // Requests to the board's refill and pieces. STAND-IN until the drop scheduler and the piece pool
    // land: kept here, in order, instead of being sent.
    struct BoardRequests {
        std::vector<std::string> spawnKeys;  // PoolManager::AddObjKey: keys the next spawned pieces take
        int dropPasses = 0;                  // DropManager::StartDetectDrop(false)
        int closeHats = 0;                   // ObjGevelmoraneration::closeMaoziAll
    };
    BoardRequests boardRequests;
    void AddObjKey(const std::string& key) { boardRequests.spawnKeys.push_back(key); }
    bool PDCon(const std::string& text) const;
    void StartDetectDrop() { boardRequests.dropPasses++; }
    void closeMaoziAll() { boardRequests.closeHats++; }

protected:
    void Awake() override;
    void Start() override;

private:
    void InitTargets();
    void InitTargetList();
    int RandomHappy() const;
    int CountPieces(bool (*match)(const std::string& pieceKey, const std::string& wanted),
                    const std::string& wanted) const;

    bool shown_ = false;  // Init has shown a level
};

} // namespace game
