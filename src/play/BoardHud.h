#pragma once
// What the board's rules ask of the board's display and of the services above the board: the level's
// display (the targets and their icons, the moves, the clock, the praise, the assist labels, the bonus
// counter, the loss), the out-of-moves offer, the armed booster, the tutorial, the hint settings and
// the debug switch. The board interface implements it and installs it when the game boots; until one
// is installed a silent one answers (no display, nothing armed, no tutorial). Calls keep the names the
// display has for them.
#include <functional>
#include <optional>
#include <string>

#include "data/PropsSkillType.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class BoardHud {
public:
    // A target icon of a multi-target level: its key and the count still to collect.
    struct Target {
        int index = 0;  // its place in the display's list
        std::string key = "";
        int numberint = 0;
    };
    // The parts of the single target's icon that the level controller shows its count and icon on.
    struct SingleTarget {
        engine::Ref<engine::Text> count;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::GameObject> skeleton;  // holds the skeletal icon of level types 2 and 4
    };

    virtual ~BoardHud() = default;

    // A board layer counts one target of a key at once, without a flight (a tile or a cover hit):
    // RefreshTargetNumber_FlyEnd of the installed display, heard first by reportWatch when one is set.
    static void Report(const std::string& key);
    static inline std::function<void(const std::string&)> reportWatch;

    // The installed display, or the silent one.
    static BoardHud& Get();
    // Installs the display the rules talk to (nullptr: the silent one again).
    static void Install(BoardHud* hud);

    // ---- the level's display
    // A display is on the board scene.
    virtual bool Present() const { return false; }
    // The display of the level just loaded (the level controller calls it once the board is built);
    // throws, showing nothing, for a level the display cannot show.
    virtual void Init() {}
    virtual void RefreshMoveStep() {}
    // One collected piece of a target key has reached the display (or was collected without a flight).
    virtual void RefreshTargetNumber_FlyEnd(const std::string& key) {}
    // One cut of a key's target: a box that pays its last token, a generator that shuts (levels of types
    // 9 to 11).
    virtual void rongcuo(const std::string& key) {}
    // The target of a key grows by count (tiles laid during play that count for it).
    virtual void TargetAdd(const std::string& key, int count) {}
    // Where a flight to the single target lands (world x, y); counts one piece as flying there.
    virtual engine::Vec2 GetTargetPos() { return {}; }
    // The multi-target icons, in order: how many, one (none when it has gone), where one is (world).
    virtual int TargetCount() const { return 0; }
    virtual std::optional<Target> TargetAt(int index) const { return std::nullopt; }
    virtual engine::Vec3 TargetWorldPos(int index) const { return {}; }
    // Of the display built on that canvas (before the display has woken).
    virtual SingleTarget SingleTargetIcon(engine::GameObject& display) const { return {}; }
    // Starts the display's once-per-move routine (the pieces in flight forgotten, fish topped up).
    virtual void Clear() {}
    virtual void PlayGoods(const std::string& clip) {}
    // The assist labels: the meter, the gain per move; whether both are shown.
    virtual void ShowAssistMeter(const std::string& text) {}
    virtual void ShowAssistGain(const std::string& text) {}
    virtual bool ShowsAssist() const { return false; }
    // After each move, with the pointer's position in window pixels: the advert bubble may show.
    virtual void PD_AdFreeCSkillIsShow(engine::Vec2 pos) {}
    // The clock of a timed level.
    virtual void ShowClock(int seconds) {}
    virtual void Lose() {}
    // A lost board that no shuffle helps is counted for the selected level.
    virtual void CountDeadBoardLoss() {}
    virtual void WinNextOpenPlay() {}

    // ---- the end-of-level bonus
    // Where bonus coins fly to (world), none without a counter.
    virtual std::optional<engine::Vec3> BonusCounterPos() const { return std::nullopt; }
    // The last coin flight ends `ms` from now.
    virtual void SetWinflytime(int ms) {}
    // A coin has reached the counter.
    virtual void BonusCoinLanded() {}

    // ---- the out-of-moves offer
    virtual void OpenOutOfMovesOffer() {}
    // The level's first offer is the cheapest.
    virtual void ResetOfferPrice() {}

    // ---- the armed booster
    // The booster the banner shows armed (PropsSkill_0: no banner).
    virtual PropsSkillType ArmedBooster() const { return PropsSkillType::PropsSkill_0; }
    virtual void CloseLastPropsSkill() {}
    // A plane's landing hit (the phone bridge's hook).
    virtual void PlaneHit() {}

    // ---- the tutorial
    virtual bool isGuideIng() const { return false; }
    virtual int GuideStep() const { return 0; }
    virtual std::string GuideType() const { return ""; }
    // The step's cells: whether it has any, and one ("0" off its grid).
    virtual bool GuideHasCells() const { return false; }
    virtual std::string GuideCell(int row, int col) const { return "0"; }
    virtual void ClickNextStep() {}
    virtual void GuideWait() {}
    virtual void ClearGridHightLayer() {}

    // ---- settings of the services above
    // The developer keys act (the debug switch is on).
    virtual bool DebugKeys() const { return false; }
    // The hint: its kind (frames shown for 2) and how long after the last move it comes.
    virtual int HintType() const { return 2; }
    virtual float HintSeconds() const { return 2.0f; }
};

} // namespace game
