/*
 * Opening the coin shop refreshes the payment state, hides the top bar and publishes the panel in
 * `instance`; closing undoes the last two. The content component holds shop keys and price labels
 * in parallel arrays, so one index joins a row's picture, key, label and button. A tap only starts
 * the payment under the pack's key; no coins are granted here.
 */
#include "meta/BuyGoldPanel.h"

#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/DataShop.h"
#include "meta/TopUIPanel.h"
#include "platform/core/Statics.h"
#include "shell/AudioManage.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("BuyGoldPanel", [] { BuyGoldPanel::instance.Reset(); });
}

void BuyGoldPanel_Manager::Buy(int index) {
    AudioManage::Bt();
    // An index outside the key array plays the click and starts no payment.
    if (index >= 0 && index < int(buyKey.size())) velmorapaymanagers::Pay(buyKey[size_t(index)]);
}

void BuyGoldPanel_Manager::WritePrices() {
    // Pay takes the pack key itself, while the price is looked up by the key's GooglePay entry in
    // DataShop.
    for (size_t i = 0; i < buyKey.size(); ++i)
        if (text[i]) text[i]->SetText(velmorapaymanagers::GetPrice(DataShop::Instance().GetKeyAndType(buyKey[i], DataShopType::GooglePay)));
}

void BuyGoldPanel::Show(const UIArgs& objs) {
    MyUIBase::Show(objs);
    velmorasdk::readPay();
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->HideTop();
    instance = this;
}

void BuyGoldPanel::Close() {
    instance.Reset();
    MyUIBase::Close();
    // On the board the top bar stays hidden. From here on only statics are used, nothing of the
    // closed panel.
    if (Transition::currentSceneType == SceneType::velmoragamein) return;
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->ShowTop_H();
}

void BuyGoldPanel::BuildTemplate(engine::GameObject& root) {
    constexpr engine::Vec2 kSize{640, 900};
    const auto [panel, content] = ui::MakeDialogPanel<BuyGoldPanel>(root, kSize);
    const engine::Ref<BuyGoldPanel> ref = panel;
    engine::Text* title = ui::MakeRibbonTitle(content, kSize, "Coins");
    auto* manager = content->AddComponent<BuyGoldPanel_Manager>();
    panel->content = manager;
    const engine::Ref<BuyGoldPanel_Manager> shop = manager;
    const char* piles[] = {"coins_small", "coins_medium", "coin_pile"};
    for (int i = 0; i < 3; ++i) {
        const std::string& key = manager->buyKey[size_t(i)];
        // The rows' centres are at 220, 0 and -220; at 190 high they leave gaps of 30.
        const float y = 220 - 220 * float(i);
        engine::GameObject* row = ui::MakeRect(content, "Pack" + std::to_string(i), {560, 190}, {0, y});
        ui::MakeImage(row, "Back", "row_bg", {560, 190})->SetRaycastTarget(false);
        ui::MakeImage(row, "Coins", piles[i], {150, 130}, {-190, 0})->SetRaycastTarget(false);
        const int coins = velmorapaymanagers::GetRewardList(key).lnum.empty() ? 0 : velmorapaymanagers::GetRewardList(key).lnum[0];
        ui::MakeText(row, "Amount", std::to_string(coins), {180, 60}, {-20, 0}, 44, ui::kPanelInk);
        engine::Button* buy = ui::MakeButton(row, "Buy" + std::to_string(i), "", {190, 90}, {160, 0}, "button_orange");
        buy->AddListener([shop, i] {
            if (shop) shop->Buy(i);
        });
        // The dots stand until the manager's Start writes the real price.
        manager->text[size_t(i)] = ui::MakeText(&buy->gameObject(), "Price", "...", {170, 54}, {}, 34);
    }
    ui::MakePanelCloseButton(content, kSize, *panel);
    ui::Translate(root, {title});
}

} // namespace game
