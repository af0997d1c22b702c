#pragma once
// The board scene's display: the level number, the moves left or the clock, the level's targets with
// their counts, the star bar, the mascot, the pause menu and the win display. It counts collected
// pieces off the targets, tells the refill how many collectables are still to come, and leads a lost or
// left level to the loss panel and the map.
#include <map>
#include <string>
#include <vector>

#include "data/PropsSkillType.h"
#include "play/LevelSession.h"
#include "play/pieces/SkilltarvinType.h"
#include "play/board/levelmanagersCandy.h"
#include "platform/anim/Animator.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class GameStarTop;
class PropsSkill;
class PropsSkillBG;
class TargetItem;

class GameUI : public engine::Component {
public:
    static inline engine::Ref<GameUI> instance;
    static inline int lookads = 0;                      // extra-move adverts asked for in this level (reset by Start)
    // For the run: the loss counts of the level being replayed; retries add to them, another level
    // starts them anew (KeepLevel in Init).
    static inline std::map<int, int> level_LoseCount;   // losses of a board no shuffle could help, by level
    static inline std::map<int, int> level_Lose5Count;  // extra-move offers declined, by level
    static constexpr int kTargetIcons = 5;              // multi-target icons: the longest target list
    static constexpr int kClockFontSize = 48;           // the timed level's clock, as long as it fits

    // ---- level start
    // The display of the level just loaded; the level controller calls it once the board is built.
    // Throws LevelDataError, showing nothing, for a level whose targets the display cannot show.
    void Init();
    void RefreshMoveStep();
    // The timed level's clock shows the seconds left, as minutes and seconds ("01:56"), inside its box.
    void ShowClock(int seconds);
    static std::string ClockText(int seconds);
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
    // flights to the display land (ui::UiToWorld).
    static engine::Vec3 UiToWorld(engine::GameObject& hud);

    // ---- score
    void AddScore(int score);
    void RefreshScore();

    // ---- win (GameUIWin.cpp)
    bool checkwinstate();
    // Every 1.5 s from the first frame until the win starts: the test, and the win's start.
    engine::Routine checkwin();
    // The win starts (once): 1 s later its display, the saving and the bonus.
    void TargetEnd();
    engine::Routine IEWin();
    void Win();
    void SetUserData();
    void winGold();
    // The bonus: the moves left become specials that fire row by row; every removed piece is a coin.
    engine::Routine WinSkillingIE();
    // The last coin flight ends `time` ms from now.
    void SetWinflytime(int time);
    // The skip button, and the bonus's own end: coins counted, the win panel next.
    void ClickSkip();
    void WinNextOpenPlay();

    // ---- loss, pause and exit
    void Lose();
    void LoseData();
    void Exit();
    void ReStart();
    void ClickPaused();
    // The pause menu's exit: the exit prompt, and the menu closes.
    void ClickBack();
    // The pause menu's music and effects switches, and its two developer buttons (developer mode only).
    void ClickE();
    void ClickS();
    void clickdebugshow1();
    void clikdebugide1();

    // ---- mascot and praise
    void AnimaiconHappy();
    void AnimaiconBu();
    void AnimaiconLose();
    void Animawin();
    void PlayGoods(const std::string& str);

    // ---- start specials, booster bar and tutorial
    // The specials placed at once at the level's start: a colour bomb for the start panel's advert,
    // one for each running timed booster and each pre-level booster chosen.
    void sendSelectInskill();
    // The crown streak's specials for this level (consumed with the crown flag); lowers the assist meter.
    std::vector<SkilltarvinType> GetSendSkill();
    // They fly from the display onto random plain candies (GameUIStartSpecials.cpp); SendSkill starts it.
    engine::Routine IESendSkill();
    void SendSkill();
    // 1.4 s after the first frame the tutorial's object wakes (the tutorial or, without one, the crown specials).
    engine::Routine GuideIE();
    // The tutorial lifts the single target's icon above its mask, and lowers it again.
    void SetTargetHightLayer();
    void ClearHightLayer();
    // Lifts booster button `index` above the tutorial's mask and answers its point (none: the origin).
    engine::Vec2 SetPropsHightLayer(int index);

    // ---- advert bubble and screen fit (GameUIAdvert.cpp)
    // After each move, with the pointer's screen position: at exactly 10 moves left, with a video ready,
    // the bubble offering a colour bomb grows out of that point.
    void PD_AdFreeCSkillIsShow(engine::Vec2 pos);
    void ShowAdFreeC_SkillObj(engine::Vec2 pos);
    void ClickAdFreeC_Skill();
    void AdFreeC_SkillReward();
    bool AdFreeC_SkillShown() const;
    void shipei();
    static constexpr float kTallTopBarDrop = 50;  // canvas units the top bar moves down on a tall screen

    // ---- the booster bar (GameUIBoosters.cpp)
    // A booster button was tapped: true when its booster is now armed (banner shown), false when the
    // tap disarmed it. Another button tapped before is released.
    bool ShowProPsSkillUseBG(PropsSkillType propsSkillType, PropsSkill* propsSkill);
    // The board shuffle's button was tapped (it has no banner): it becomes the last one tapped.
    void ShowProPsSkillUseBG2(PropsSkillType propsSkillType, PropsSkill* propsSkill);
    // The booster use ends: the button released, the banner hidden, the mascot back.
    void CloseLastPropsSkill();
    // The touched board piece returns to its normal size.
    void CloseGameManagerSelectObj();
    // Every button redraws its count; every button plays its active clip.
    void RefreshPropsSkill();
    void RefreshPropsSkillAnim();
    // The bar of four buttons under the board (hammer, column, row, shuffle) and the banner above it.
    static void BuildBoosterBar(engine::GameObject& bottom, engine::GameObject& canvas);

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
    engine::Ref<engine::GameObject> pausedERed, pausedSRed;  // "off" marks of music and effects
    engine::Ref<engine::GameObject> debug1, debug2;          // developer buttons of the pause menu
    engine::Ref<PropsSkillBG> propsSkillBG;                  // the armed booster's banner
    // The booster buttons by index: 0 hammer, 1 column, 2 row, 3 shuffle (PropsSkill_3).
    std::vector<engine::Ref<PropsSkill>> propsSkills;
    engine::Ref<PropsSkill> lastPropsSkill;                  // the button tapped last, while its use lasts
    // The crown streak's specials before they fly: up to three icons in a frame, whose background
    // fits one, two or three of them.
    std::vector<engine::Ref<engine::GameObject>> SendSkillObj;
    std::vector<engine::Ref<engine::Image>> SendSkillObjBG;
    std::vector<engine::SpriteRef> BgSp1, BgSp2, BgSp3;
    engine::Ref<engine::GameObject> SendSkillObjX;
    engine::Ref<engine::LegacyAnimation> gameUIAnim;         // the display's own clips
    engine::Ref<engine::GameObject> AdFreeC_SkillObj, adFreeC_SkillAnimObj;  // the advert bubble
    engine::Ref<engine::GameObject> GuideUIObj;              // the tutorial, inactive until GuideIE
    engine::Ref<engine::GameObject> bgimage;                 // holds the board's background

    // ---- the level's session flags, which the board's rules read (see LevelSession)
    bool& isWin = LevelSession::Current().isWin;
    bool& bwins = LevelSession::Current().bwins;
    bool& bwinsendskill = LevelSession::Current().bwinsendskill;
    bool& isSkip = LevelSession::Current().isSkip;
    bool& isWinMoveEnd = LevelSession::Current().isWinMoveEnd;
    bool& isPaused = LevelSession::Current().isPaused;
    bool& isLost = LevelSession::Current().isLost;
    bool& bsendskilling = LevelSession::Current().bsendskilling;
    bool& propsSkillReadyIng = LevelSession::Current().propsSkillReadyIng;
    bool& wjjing = LevelSession::Current().wjjing;
    double& nttime = LevelSession::Current().nttime;

    // ---- state
    bool loseshowbuy = false;
    int currentCountLs = 0;  // single target: still to collect minus the pieces flying to it
    bool winstates = false;  // a forced win
    bool winSkill = false;       // the win's display and saving have run
    bool winUi = false;          // the win panel has been opened
    bool CLickauto = false;      // the bonus ended by itself
    engine::RoutineHandle winCor;
    int winLeftStep = 0;         // moves left when the bonus began converting
    double winflytime = engine::Clock::kNeverMs;  // game ms at which the last announced coin flight ends
    int NewTargetWinNumber = 10;
    bool debugstate = false;
    int nowplaylevel = 0;
    bool is5 = false, aniwin = false;
    bool showtime = true;
    bool rongcuontgh = false;

protected:
    void Awake() override;
    void Start() override;

private:
    void InitTargets();
    // Parts of the display built in their own files.
    static void BuildStartSpecials(engine::GameObject& bottom, GameUI& gui);
    static void BuildAdvertBubble(engine::GameObject& canvas, GameUI& gui);
    void InitTargetList();
    int RandomHappy() const;
    // The out-of-moves offer goes, if it shows.
    void CloseOffer();
    int CountPieces(bool (*match)(const std::string& pieceKey, const std::string& wanted),
                    const std::string& wanted) const;

    bool shown_ = false;  // Init has shown a level
    bool targetEnded_ = false;  // TargetEnd has started the win
    bool converted_ = false;    // the bonus reached its conversion of moves
};

} // namespace game
