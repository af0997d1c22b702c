/*
 * Sells a shop row as a timed gift and holds the parts that both gift panels share. BuildOffer
 * makes the layout and hands back the pieces to fill, ShowOffer fills in goods and price on each
 * show, and UpdateTime keeps the clock running. LeadOn decides what follows a close. These helpers
 * are static and work only on what they are passed or on global state, so the other panel uses
 * them without an instance of this one.
 */
#include "meta/HotGift1Pane.h"

#include "board_ui/GameUI.h"
#include "board_ui/PlayPanel.h"
#include "bridge/velmorapaymanagers.h"
#include "data/DataShop.h"
#include "meta/HotIcon.h"
#include "meta/RewardItem.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

void HotGift1Pane::Show(const UIArgs& objs) {
    MyUIBase::Show(objs);
    ShowOffer(goods.TryGet(), text1.TryGet(), kShopKey);
    StartRoutine(UpdateTime(timetext));
}

void HotGift1Pane::Close() {
    MyUIBase::Close();
    LeadOn();
}

void HotGift1Pane::Click() {
    AudioManage::Bt();
    velmorapaymanagers::Pay(kShopKey);
}

// The interrupted loss comes first, and only without one does the scene matter. Anywhere but on
// the board, closing leads to nothing further.
void HotGift1Pane::LeadOn() {
    GameUI* ui = GameUI::instance.TryGet();
    if (ui && ui->loseshowbuy) {
        // Cleared before Lose runs, so that the same loss is not picked up again by a later close.
        ui->loseshowbuy = false;
        ui->Lose();
    } else if (Transition::currentSceneType == SceneType::velmoragamein) {
        MyUiManager::OpenUI<PlayPanel>();
    }
}

// The text is taken by value because a coroutine keeps its parameters across waits, and it is
// tested on each pass. The loop has no end of its own: at zero the text turns empty and the panel
// stays open.
engine::Routine HotGift1Pane::UpdateTime(engine::Ref<engine::Text> timetext) {
    while (true) {
        if (timetext) timetext->SetText(HotIcon::TimeText(HotIcon::SecondsLeft()));
        co_await engine::WaitSeconds(1);
    }
}

void HotGift1Pane::ShowOffer(engine::GameObject* goods, engine::Text* price, const std::string& shopKey) {
    if (price) price->SetText(velmorapaymanagers::GetPrice(DataShop::Instance().GetKeyAndType(shopKey, DataShopType::GooglePay)));
    if (!goods) return;
    // Removes the tiles of an earlier show before new ones are added, so showing the panel again
    // does not pile them up.
    for (engine::GameObject* old : goods->children()) engine::GameObject::Destroy(old);
    const RewardControl bundle = velmorapaymanagers::GetRewardList(shopKey);
    const int n = int(bundle.ltype.size());
    constexpr float kStep = 120;
    for (int i = 0; i < n; ++i) {
        // Four tiles to a row, each row centred on its own count. With 6 goods the first row sits
        // at -180, -60, 60 and 180; tile 5 is row 1, column 1 of 2, so x = (1 - 0.5) * 120 = 60
        // and y = -130.
        const int row = i / 4, col = i % 4, inRow = std::min(4, n - row * 4);
        const engine::Vec2 at{(float(col) - (float(inRow) - 1) / 2) * kStep, -float(row) * 130};
        engine::GameObject* tile = ui::MakeRect(goods, "Goods" + std::to_string(i), {110, 120}, at);
        engine::Image* icon = ui::MakeImage(tile, "Icon", "", {88, 88}, {0, 14});
        icon->SetRaycastTarget(false);
        icon->SetPreserveAspect(true);
        // Without the resources the tile keeps an empty icon but still gets its amount.
        if (MyResources::instance) icon->SetSprite(MyResources::instance->GetRewardSprite(bundle.ltype[size_t(i)]));
        const int count = bundle.lnum[size_t(i)];
        ui::MakeText(tile, "Count", RewardItem::IsTimed(bundle.ltype[size_t(i)]) ? RewardItem::TimeText(count) : RewardItem::AmountText(count),
                     {110, 36}, {0, -42}, 28, ui::kPanelInk);
    }
}

// The goods area stays empty and the price reads "..." until ShowOffer runs. What the buy button
// does is left to the caller.
HotGift1Pane::Offer HotGift1Pane::BuildOffer(engine::GameObject& root, MyUIBase& panel, const std::string& title,
                                            std::function<void()> buy) {
    constexpr engine::Vec2 kSize{640, 860};
    engine::RectTransform::Ensure(root).StretchToParent();
    const ui::Dialog dialog = ui::MakeDialog(root, panel, kSize);
    dialog.frame->SetRaycastTarget(false);
    engine::GameObject* content = dialog.content;
    Offer offer;
    engine::Text* heading = ui::MakeRibbonTitle(content, kSize, title);
    ui::MakePanelCloseButton(content, kSize, panel);
    ui::MakeImage(content, "Gift", "gift_box", {220, 200}, {0, 220})->SetRaycastTarget(false);
    ui::MakeImage(content, "TimeBack", "hot_time", {260, 56}, {0, 90})->SetRaycastTarget(false);
    offer.time = ui::MakeText(content, "timetext", "", {240, 48}, {0, 90}, 32);
    offer.goods = ui::MakeRect(content, "goods", {560, 260}, {0, -20});
    offer.buy = ui::MakeButton(content, "BuyBt", "", {300, 104}, {0, -320}, "button_orange");
    offer.buy->AddListener(std::move(buy));
    offer.price = ui::MakeText(&offer.buy->gameObject(), "Price", "...", {260, 60}, {}, 40);
    // Only the heading is translated here, as the price and the time are filled in later.
    ui::Translate(root, {heading});
    return offer;
}

void HotGift1Pane::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<HotGift1Pane>();
    const engine::Ref<HotGift1Pane> ref = panel;
    const Offer offer = BuildOffer(root, *panel, "Special offer", [ref] {
        if (ref) ref->Click();
    });
    panel->text1 = offer.price;
    panel->timetext = offer.time;
    panel->goods = offer.goods;
}

} // namespace game
