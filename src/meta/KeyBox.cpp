/*
 * Shows the saved key count as text and as a fill, and swaps the fill for an open button once
 * enough keys are there. Nothing here watches the count, so whoever changes it must call Refresh.
 */
#include "meta/KeyBox.h"

#include "data/UserData.h"
#include "meta/BoxWidget.h"
#include "meta/KeyBoxPanel.h"
#include "meta/LevelSceneUI.h"
#include "platform/core/Statics.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"

namespace game {

namespace {
// Both are statics and outlive any single widget, so they are put back to their starting values
// here.
engine::StaticReset reset_("KeyBox", [] {
    KeyBox::instance.Reset();
    KeyBox::openKeyCount = 10;
});
} // namespace

void KeyBox::Refresh() {
    const int c = UserData::DB_BraskKeyBoxCount();
    if (text) text->SetText(std::to_string(c) + "/" + std::to_string(openKeyCount));
    // The cast keeps the fraction: 7 of 10 keys fill 0.7, where whole-number division would give
    // 0.
    if (image) image->SetFillAmount(float(c) / float(openKeyCount));
    const bool full = c >= openKeyCount;
    if (openBt) openBt->SetActive(full);
    if (fillObj) fillObj->SetActive(!full);
    // Refresh only ever stops the shake; a full chest keeps whatever state it has.
    if (!full && animator) animator->SetBool("Shake", false);
}

void KeyBox::Click() {
    AudioManage::Bt();
    // While the map plays an animation the tap makes its sound but opens nothing.
    if (LevelSceneUI* map = LevelSceneUI::instance.TryGet(); map && map->isAnimIng) return;
    MyUiManager::OpenUI<KeyBoxPanel>();
}

KeyBox* KeyBox::Build(engine::GameObject& place) {
    const BoxWidget w = BoxWidget::Build(place, "box_widget_key", false);  // only its open button opens it
    auto* box = place.AddComponent<KeyBox>();
    box->text = w.text;
    box->fillObj = w.fillObj;
    box->image = w.fill;
    box->openBt = &w.openBt->gameObject();
    box->animator = place.AddComponent<engine::Animator>();
    box->animator->SetController("boxwidget");
    const engine::Ref<KeyBox> ref = box;
    w.openBt->AddListener([ref] {
        if (ref) ref->Click();
    });
    return box;
}

} // namespace game
