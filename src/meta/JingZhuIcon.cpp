/*
 * Shows the piggy bank's savings and opens its panel on a tap. The text and the visibility come
 * from saved data at each Refresh, so a change in the coins shows only after the next one.
 */
#include "meta/JingZhuIcon.h"

#include "data/UserData.h"
#include "platform/core/GameObject.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"
#include "shell/UiBuild.h"

namespace game {

void JingZhuIcon::Click() {
    AudioManage::Bt();
    MyUiManager::OpenUI("BuyJingZhuPanel");
}

void JingZhuIcon::PlayPar() {
    if (par) par->Play();
    Refresh();
}

void JingZhuIcon::Refresh() {
    if (text) text->SetText(std::to_string(UserData::DB_JingZhuCoinCount()) + "/" + std::to_string(kCapacity));
    if (icon) icon->SetActive(UserData::DB_PassLevel() >= UserData::JingZhuOpenLevel());
}

JingZhuIcon* JingZhuIcon::Build(engine::GameObject& place) {
    auto* piggy = place.AddComponent<JingZhuIcon>();
    engine::Button* button = ui::MakeButton(&place, "JingZhuBt", "", {110, 110}, {0, 10}, "piggy_icon");
    const engine::Ref<JingZhuIcon> ref = piggy;
    button->AddListener([ref] {
        if (ref) ref->Click();
    });
    // The button is what gets hidden, not the place that holds this component, so a later Refresh
    // can show it again. The text is the button's child and goes with it.
    piggy->icon = &button->gameObject();
    ui::MakeImage(&button->gameObject(), "TextBack", "hot_time", {126, 36}, {0, -56})->SetRaycastTarget(false);
    piggy->text = ui::MakeText(&button->gameObject(), "text", "0/6000", {120, 32}, {0, -56}, 22);
    piggy->text->SetBestFit(true);
    return piggy;
}

} // namespace game
