/*
 * Each time the piggy bank opens, it reads the saved coins and derives its whole look from one
 * test against kOpenCoins: text, lock and animation. Buying only starts the payment; Reward is the
 * separate step that empties the bank, refreshes the map and closes the panel.
 */
#include "meta/BuyJingZhuPanel.h"

#include "bridge/velmorapaymanagers.h"
#include "data/DataMathLangauge.h"
#include "data/DataShop.h"
#include "data/UserData.h"
#include "meta/JingZhuIcon.h"
#include "meta/LevelSceneUI.h"
#include "shell/AnimSkeleton.h"
#include "shell/AudioManage.h"
#include "shell/UiBuild.h"

namespace game {

void BuyJingZhuPanel::Show(const UIArgs& objs) {
    MyUIBase::Show(objs);
    // The skeleton is made at the first Show and kept. Its name is taken from the object's name,
    // so BuildTemplate must go on naming that object kSkeleton.
    if (!anim && animObj) anim = AnimSkeleton::AddToObject_UI(*animObj, animObj->name());
    const std::string price = velmorapaymanagers::GetPrice(DataShop::Instance().GetKeyAndType(kShopKey, DataShopType::GooglePay));
    for (auto& t : text)
        if (t) t->SetText(price);
    const int saved = UserData::DB_JingZhuCoinCount();
    if (coinText) coinText->SetText(std::to_string(saved) + "/" + std::to_string(JingZhuIcon::kCapacity));
    // 4499 saved coins still count as locked, 4500 as full, although the bar counts up to the
    // larger kCapacity.
    const bool full = saved >= kOpenCoins;
    if (contenttext) {
        const DataMathLangauge& language = DataMathLangauge::Instance();
        std::string about = language.GetKeyAndType(full ? kFullText : kSaveText);
        // Only the first star is replaced, and a text without one stays as it is: "Save at least *
        // coins" becomes "Save at least 4500 coins".
        if (const size_t star = about.find('*'); star != std::string::npos) about.replace(star, 1, std::to_string(kOpenCoins));
        contenttext->SetText(about);
    }
    if (unlockObj) unlockObj->SetActive(!full);
    if (anim) {
        // The appear animation plays once, then the looping stand queued behind it on the same
        // track takes over.
        anim->SetAnimation(0, full ? "jinzhu_appear_full" : "jinzhu_appear", false);
        anim->AddAnimation(0, full ? "jinzhu_stand_full" : "jinzhu_stand", true, 0);
    }
}

void BuyJingZhuPanel::ClickBuy() {
    AudioManage::Bt();
    // The 4500-coin rule is not tested here; it is kept by the lock that Show lays over the
    // button.
    velmorapaymanagers::Pay(kShopKey);
}

void BuyJingZhuPanel::ClickUnlock() { AudioManage::Bt(); }

void BuyJingZhuPanel::Reward() {
    // Emptied before the map refreshes, so that a count read during the refresh is already 0.
    UserData::DB_JingZhuCoinCount(0);
    if (LevelSceneUI* map = LevelSceneUI::instance.TryGet()) map->RefreshBox();
    Close();
}

void BuyJingZhuPanel::BuildTemplate(engine::GameObject& root) {
    constexpr engine::Vec2 kSize{620, 820};
    const auto [panel, content] = ui::MakeDialogPanel<BuyJingZhuPanel>(root, kSize);
    const engine::Ref<BuyJingZhuPanel> ref = panel;
    engine::Text* title = ui::MakeRibbonTitle(content, kSize, "Piggy Bank");
    panel->animObj = ui::MakeRect(content, kSkeleton, {340, 300}, {0, 170});
    ui::MakeImage(content, "BarBack", "bar_back", {420, 56}, {0, -20});
    panel->coinText = ui::MakeText(content, "coinText", "0/6000", {400, 48}, {0, -20}, 32);
    panel->contenttext = ui::MakeText(content, "contenttext", "", {520, 120}, {0, -120}, 28, ui::kPanelInk);
    panel->contenttext->SetWrap(true);
    engine::Button* buy = ui::MakeButton(content, "BuyBt", "", {300, 104}, {0, -280}, "button_orange");
    buy->AddListener([ref] {
        if (ref) ref->ClickBuy();
    });
    engine::Text* price = ui::MakeText(&buy->gameObject(), "Price", "...", {260, 60}, {}, 40);
    // Show writes the price into each entry of this list, so a further price label only has to be
    // added here.
    panel->text.emplace_back(price);
    // The lock lies over the buy button while the piggy bank is not full; its own button only clicks.
    engine::Button* lock = ui::MakeButton(content, "unlockObj", "", {320, 116}, {0, -280}, "piggy_lock");
    lock->AddListener([ref] {
        if (ref) ref->ClickUnlock();
    });
    panel->unlockObj = &lock->gameObject();
    ui::MakePanelCloseButton(content, kSize, *panel);
    ui::Translate(root, {title});
}

} // namespace game
