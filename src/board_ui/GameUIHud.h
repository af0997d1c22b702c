#pragma once
// The board's display as the board's rules see it: every call of the rules into the display, the
// tutorial, the out-of-moves offer and the booster banner, answered by GameUI and its panels, and the
// hint settings and debug switch of the bridge. Installed when the game boots.
#include "play/BoardHud.h"

namespace game {

class GameUIHud : public BoardHud {
public:
    bool Present() const override;
    void Init() override;
    void RefreshMoveStep() override;
    void RefreshTargetNumber_FlyEnd(const std::string& key) override;
    void rongcuo(const std::string& key) override;
    void TargetAdd(const std::string& key, int count) override;
    engine::Vec2 GetTargetPos() override;
    int TargetCount() const override;
    std::optional<Target> TargetAt(int index) const override;
    engine::Vec3 TargetWorldPos(int index) const override;
    SingleTarget SingleTargetIcon(engine::GameObject& display) const override;
    void Clear() override;
    void PlayGoods(const std::string& clip) override;
    void ShowAssistMeter(const std::string& text) override;
    void ShowAssistGain(const std::string& text) override;
    bool ShowsAssist() const override;
    void PD_AdFreeCSkillIsShow(engine::Vec2 pos) override;
    void ShowClock(int seconds) override;
    void Lose() override;
    void CountDeadBoardLoss() override;
    void WinNextOpenPlay() override;

    std::optional<engine::Vec3> BonusCounterPos() const override;
    void SetWinflytime(int ms) override;
    void BonusCoinLanded() override;

    void OpenOutOfMovesOffer() override;
    void ResetOfferPrice() override;

    PropsSkillType ArmedBooster() const override;
    void CloseLastPropsSkill() override;
    void PlaneHit() override;

    bool isGuideIng() const override;
    int GuideStep() const override;
    std::string GuideType() const override;
    bool GuideHasCells() const override;
    std::string GuideCell(int row, int col) const override;
    void ClickNextStep() override;
    void GuideWait() override;
    void ClearGridHightLayer() override;

    bool DebugKeys() const override;
    int HintType() const override;
    float HintSeconds() const override;
};

} // namespace game
