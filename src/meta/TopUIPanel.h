#pragma once
// The top bar with the player's coins and lives, one per process: opened on the first frame of the map
// and of the board, then only shown, hidden, raised above the open panels and lowered again. It owns
// the lives' refill tick: while lives are missing it recomputes the stored count from the stored full
// time once a second, and while infinite lives run it counts them down.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"
#include "shell/TopBar.h"

namespace game {

class TopUIPanel : public MyUIBase, public TopBar {
public:
    static constexpr const char* kUIName = TopBar::kUIName;
    static constexpr const char* kMapIdKey = "Velmoraiselectmapid";
    static inline engine::Ref<TopUIPanel> instance;

    void Show(const UIArgs& objs) override;
    void InitUI();
    // The lives' display starts again (after a change of the lives).
    void InitLoveTime();
    void RefreshLive();
    void Refresh() override;
    // The coin text counts from what it shows to the balance over f seconds.
    void RefreshAnim(float f) override;
    void ShowTop() override;
    void HideTop() override;
    void ShowTop_H() override;
    void ClearTop_defsortingOrder() override;
    // Called by a coin's landing and by two debug actions; they do nothing.
    void FlyCoinEndShakeAnim() {}
    void RefreshYuAnim(float) {}
    void resfishcoin() {}
    // The icons of the current and the next map, from the stored map id.
    void iniImage();

    // The buttons: the coin and lives shops, and the level button (the current level's start panel,
    // on the map with no panel open).
    void ClickAddCoin();
    void ClickAddLove();
    void ClickAddFish();

    // The texts the lives' display writes.
    static std::string LiveTimeText(int seconds);      // mm:ss
    static std::string InfiniteTimeText(int seconds);  // hh:mm:ss, the hours with the days in them

    static void BuildTemplate(engine::GameObject& root);

    // Set on the template.
    engine::Ref<engine::GameObject> ui;      // the visible bar; hiding the bar hides it
    engine::Ref<engine::Canvas> canvas;      // its order: -1 under the open panels, 1 above them
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::GameObject> coinTarget;  // where flying coins land
    engine::Ref<engine::GameObject> LoveObj;     // children "LoveText" and "Full"
    engine::Ref<engine::Text> LiveTime;
    engine::Ref<engine::GameObject> LoveInfiniteObj;
    engine::Ref<engine::Text> liveInfiniteTime;
    engine::Ref<engine::GameObject> addobj;
    engine::Ref<engine::Image> ThisImage, NextImage;
    std::vector<engine::SpriteRef> mapiconImage;
    // State.
    int sortingOrder = -1;  // 1 while it must stand above an open panel
    int LoveFullTime = 0;   // seconds to the next life, for the display
    engine::RoutineHandle cor1, cor2;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void LoadLove();
    void CalcTime();
    void LoadTime();
    void LoadLoveInfiniteTime();
    engine::Routine UpdateViewLove();
    engine::Routine UpdateLoveInfinite();
    void SetSortingOrder(int order);
    engine::Text* LoveText() const;
    engine::GameObject* Full() const;
};

} // namespace game
