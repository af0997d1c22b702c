#pragma once
// The top bar with the player's coins and lives, one per process, opened on the first frame of the map
// and of the board; it owns the lives' refill tick (once a second while lives are missing).
// STAND-IN of the top bar: a coin and a life read-out with the time to the next life; no infinite-lives
// view and no shop buttons.
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"
#include "shell/TopBar.h"

namespace game {

class TopUIPanel : public MyUIBase, public TopBar {
public:
    static constexpr const char* kUIName = TopBar::kUIName;
    static inline engine::Ref<TopUIPanel> instance;

    void Show(const UIArgs& objs) override;
    void InitUI();
    // The lives' display starts again (after a change of the lives).
    void RefreshLive();
    void Refresh() override;
    // The coin text counts from what it shows to the balance over f seconds.
    void RefreshAnim(float f) override;
    void ShowTop() override;
    void HideTop() override;
    void ShowTop_H() override;
    void ClearTop_defsortingOrder() override;

    static void BuildTemplate(engine::GameObject& root);

    static constexpr int kRootOrder = 100;  // the panel root's canvas
    engine::Ref<engine::GameObject> ui;     // the visible bar; hiding the bar hides it
    engine::Ref<engine::Canvas> canvas;     // its order: -1 under the open panels, 1 above them
    engine::Ref<engine::Text> coinText, LoveText, LiveTime;
    int sortingOrder = -1;  // 1 while it must stand above an open panel
    int LoveFullTime = 0;   // seconds to the next life

protected:
    void OnDestroy() override;

private:
    void CalcTime();
    void SetSortingOrder(int order);
    engine::Routine UpdateViewLove();
    engine::RoutineHandle cor1_;
};

} // namespace game
