/*
 * Shows on the map how far the level chest is, and leads a tap to its panel. Build wires the
 * widget's parts to this component, Start draws it first, and Refresh redraws it from the stored
 * values whenever it is called, as after the panel closes.
 */
#include "meta/LevelBox.h"

#include "data/UserData.h"
#include "meta/BoxWidget.h"
#include "meta/LevelBoxPanel.h"
#include "meta/LevelSceneUI.h"
#include "platform/core/Statics.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"

namespace game {

namespace {
engine::StaticReset reset_("LevelBox", [] { LevelBox::instance.Reset(); });
} // namespace

void LevelBox::Refresh() {
    UserData::DB_BraskLevelBoxNumber(UserData::DB_PassLevel());  // kept at most at the goal
    // Read back after the write above, so the stored limit applies: at level 25 with goal 10 this
    // is 10, and the bar is exactly full. At 7 of 10 the bar stands at 0.7 and the open button is
    // hidden.
    const int progress = UserData::DB_BraskLevelBoxNumber(), goal = UserData::DB_BraskLevelBoxPassNumber();
    if (text) text->SetText("Lv " + std::to_string(progress) + "/" + std::to_string(goal));
    if (image) image->SetFillAmount(float(progress) / float(goal));
    const bool full = progress >= goal;
    if (openBt) openBt->SetActive(full);
    if (fillObj) fillObj->SetActive(!full);
    if (!full && animator) animator->SetBool("Shake", false);
}

void LevelBox::Click() {
    AudioManage::Bt();
    // A tap while the map animates still clicks audibly but opens nothing.
    if (LevelSceneUI* map = LevelSceneUI::instance.TryGet(); map && map->isAnimIng) return;
    MyUiManager::OpenUI<LevelBoxPanel>();
    CloseLight();
}

void LevelBox::SetLight() {
    Guide = true;
    BoxWidget::SetLight(canvas.TryGet(), true);
}

void LevelBox::CloseLight() {
    // Guide makes this harmless on every tap: unless SetLight lifted the widget, neither its
    // canvas nor the map's mask is touched.
    if (!Guide) return;
    Guide = false;
    BoxWidget::SetLight(canvas.TryGet(), false);
    if (LevelSceneUI* map = LevelSceneUI::instance.TryGet()) map->CloseMask();  // the map may be gone
}

LevelBox* LevelBox::Build(engine::GameObject& place) {
    const BoxWidget w = BoxWidget::Build(place, "box_widget_level", true);
    auto* box = place.AddComponent<LevelBox>();
    box->text = w.text;
    box->fillObj = w.fillObj;
    box->image = w.fill;
    box->openBt = &w.openBt->gameObject();
    box->canvas = w.canvas;
    box->animator = place.AddComponent<engine::Animator>();
    box->animator->SetController("boxwidget");
    // The listeners hold a reference they test first, so a tap after the component is gone does
    // nothing.
    const engine::Ref<LevelBox> ref = box;
    for (engine::Button* b : {w.chest, w.openBt})
        b->AddListener([ref] {
            if (ref) ref->Click();
        });
    return box;
}

} // namespace game
