/*
 * Shows the star count stored in UserData as text and as a bar, and swaps the bar for the open
 * button once the threshold is reached. Build creates the widget and wires its taps, Start
 * publishes it and draws it for the first time, and a tap opens StarBoxPanel.
 */
#include "meta/StarBox.h"

#include "data/UserData.h"
#include "meta/BoxWidget.h"
#include "meta/LevelSceneUI.h"
#include "meta/StarBoxPanel.h"
#include "platform/core/Statics.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"

namespace game {

namespace {
engine::StaticReset reset_("StarBox", [] {
    StarBox::instance.Reset();
    StarBox::openStarCount = 20;
});
} // namespace

void StarBox::Start() {
    instance = this;
    Refresh();
}

void StarBox::Refresh() {
    const int count = UserData::DB_BraskStarBoxCount();
    if (countText) countText->SetText(std::to_string(count) + "/" + std::to_string(openStarCount));
    const bool full = count >= openStarCount;
    if (openBt) openBt->SetActive(full);
    if (fillObj) fillObj->SetActive(!full);
    // The cast keeps the fraction: 15 of 20 moves the bar to 0.75, where integer division would
    // give 0.
    if (fillImg) engine::Tweens::Fill(fillImg.Get(), float(count) / float(openStarCount), 0.2f);
}

void StarBox::ClickStarReward() {
    AudioManage::Bt();
    if (LevelSceneUI* map = LevelSceneUI::instance.TryGet(); map && map->isAnimIng) return;
    MyUiManager::OpenUI<StarBoxPanel>();
    CloseLight();
}

void StarBox::SetLight() {
    Guide = true;
    BoxWidget::SetLight(canvas.TryGet(), true);
}

void StarBox::CloseLight() {
    // Each tap ends here through ClickStarReward, so without this check an ordinary tap would also
    // close the map's mask.
    if (!Guide) return;
    Guide = false;
    BoxWidget::SetLight(canvas.TryGet(), false);
    if (LevelSceneUI* map = LevelSceneUI::instance.TryGet()) map->CloseMask();
}

StarBox* StarBox::Build(engine::GameObject& place) {
    const BoxWidget w = BoxWidget::Build(place, "box_widget_star", true);
    auto* box = place.AddComponent<StarBox>();
    box->countText = w.text;
    box->fillObj = w.fillObj;
    box->fillImg = w.fill;
    box->openBt = &w.openBt->gameObject();
    box->canvas = w.canvas;
    // The listeners hold a Ref instead of the raw pointer, so a tap after the widget is gone does
    // nothing.
    const engine::Ref<StarBox> ref = box;
    for (engine::Button* b : {w.chest, w.openBt})
        b->AddListener([ref] {
            if (ref) ref->ClickStarReward();
        });
    return box;
}

} // namespace game
