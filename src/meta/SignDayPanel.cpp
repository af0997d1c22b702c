/*
 * Runs the daily claim dialog with seven day slots, a plain claim and a claim by advert. Both ways
 * end in Claim, which marks the day as claimed, pays the slot that the stored count points to,
 * advances the count and closes the panel. A slot's place in SignList is its day index, so
 * BuildTemplate must add the slots from first to last.
 */
#include "meta/SignDayPanel.h"

#include "bridge/velmorapaymanagers.h"
#include "data/UserData.h"
#include "meta/DayObjInit_Mul.h"
#include "meta/LevelSceneUI.h"
#include "meta/TopUIPanel.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
constexpr engine::Vec2 kSize{660, 1000};
constexpr int kDays = 7;

// Changes only x and keeps the height the template gave; an empty reference is ignored.
void Place(const engine::Ref<engine::GameObject>& obj, float x) {
    if (!obj) return;
    auto& rt = engine::RectTransform::Ensure(*obj);
    rt.SetAnchoredPosition({x, rt.anchoredPosition().y});
}
} // namespace

// Gives null for a panel that is absent, inactive or already closing, so a caller never gets one
// that is on its way out.
SignDayPanel* SignDayPanel::Showing() {
    auto* panel = dynamic_cast<SignDayPanel*>(MyUiManager::GetUI(kUIName));
    return panel && panel->gameObject().activeInHierarchy() && !panel->isClosing() ? panel : nullptr;
}

// Takes an index from 0. The seventh slot holds a DayObjInit_Mul, found here through its base
// type, so Show and Claim can treat all seven alike.
DayObjInit* SignDayPanel::Day(int d) const {
    if (d < 0 || d >= int(SignList.size()) || !SignList[size_t(d)]) return nullptr;
    return SignList[size_t(d)]->GetComponent<DayObjInit>();
}

void SignDayPanel::Show(const UIArgs& objs) {
    MyUIBase::Show(objs);
    for (int i = 0; i < int(SignList.size()); ++i)
        if (DayObjInit* day = Day(i)) day->InitSignDay(i);
    InitSignBtn();
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->ShowTop();
    if (velmorapaymanagers::PD_CanShowVideoAd()) {
        if (SignButtonPanelAds) SignButtonPanelAds->SetActive(true);
        // Both buttons are 280 wide, so centres at -153 and 153 leave a gap of 26. Without an
        // advert the plain claim moves to the middle.
        Place(SignButton, -153);
    } else {
        Place(SignButton, 0);
        // Has to come after InitSignBtn, which turns this button on whenever the claim is open.
        if (SignButtonPanelAds) SignButtonPanelAds->SetActive(false);
    }
}

void SignDayPanel::InitSignBtn() {
    const bool open = !UserData::DB_SignOk();
    if (SignButton) SignButton->SetActive(open);
    if (SignButtonPanelAds) SignButtonPanelAds->SetActive(open);
}

void SignDayPanel::ClickSignBtn() {
    AudioManage::Bt();
    Claim(false);
}

void SignDayPanel::ClickAdsSignBtn() {
    AudioManage::Bt();
    // Nothing is claimed yet; the claim with the advert amounts is made by AdsSignBtnReward.
    velmorapaymanagers::ShowVideoAd(kVideoKey);
}

void SignDayPanel::AdsSignBtnReward() { Claim(true); }

void SignDayPanel::Claim(bool advert) {
    // Set before InitSignBtn runs below, which reads it to hide both buttons.
    UserData::DB_SignOk(true);
    int d = UserData::DB_BraskSignNumber();
    // A claim leaves a count from 1 to 7. At 6 the seventh slot is paid and 7 stored; the next
    // claim reads 7, pays the first slot and stores 1, so the row starts again.
    if (d >= kDays) d = 0;
    if (DayObjInit* day = Day(d)) {
        if (advert) day->RewardAds();
        else day->Reward();
        day->CheckIsSign();
    }
    LevelSceneUI* map = LevelSceneUI::instance.TryGet();
    // Gets the index just paid, not the advanced count stored on the next line.
    if (map) map->HaoPing(d);
    UserData::DB_BraskSignNumber(d + 1);
    InitSignBtn();
    if (!advert) Close();
    if (map) map->RefreshSignRedPoint();
    if (advert) Close();
}

void SignDayPanel::CloseButton() {
    // Holds back only the close button; Claim calls Close directly and passes this test by.
    if (isOpenHap) return;
    AudioManage::Bt();
    Close();
}

void SignDayPanel::Close() { MyUIBase::Close(); }

void SignDayPanel::LastClose() {
    // Counterpart of the ShowTop call in Show. The instance is looked up again, as the top panel
    // may be gone by now.
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->ClearTop_defsortingOrder();
}

// ---- the template

namespace {
// The parts every day slot has: its card, label, claimed mark.
void BuildDayParts(engine::GameObject* slot, DayObjInit& day, engine::Vec2 size, const std::string& card) {
    ui::MakeImage(slot, "bg", card, size)->SetRaycastTarget(false);
    day.DayNumText = ui::MakeText(slot, "DayNumText", "", {size.x - 20, 40}, {0, size.y / 2 - 28}, 28, ui::kPanelInk);
    day.DayNumText->SetBestFit(true);
    // The card's name picks the mark: "sign_day" gets the small one, any other card the one for
    // the wide seventh slot.
    engine::Image* done = ui::MakeImage(slot, "OKobj", card == "sign_day" ? "sign_done" : "sign_done7", size);
    done->SetRaycastTarget(false);
    engine::Image* tick = ui::MakeImage(&done->gameObject(), "Image", "hud_tick", {96, 96}, {0, -6});
    tick->SetRaycastTarget(false);
    day.OKobj = &done->gameObject();
    done->gameObject().SetActive(false);
}

engine::Image* Icon(engine::GameObject* parent, const std::string& name, engine::Vec2 at, float side) {
    engine::Image* icon = ui::MakeImage(parent, name, "", {side, side}, at);
    icon->SetRaycastTarget(false);
    icon->SetPreserveAspect(true);
    return icon;
}
} // namespace

void SignDayPanel::BuildTemplate(engine::GameObject& root) {
    const auto [panel, content] = ui::MakeDialogPanel<SignDayPanel>(root, kSize);
    const engine::Color white = engine::Color::White();
    ui::MakeImage(content, "ribbon", "panel_ribbon", {520, 130}, {0, kSize.y / 2 - 6})->SetRaycastTarget(false);
    engine::Text* title = ui::MakeText(content, "Title", "Daily Reward", {420, 76}, {0, kSize.y / 2 + 4}, 44, white);
    title->SetBestFit(true);
    panel->text = title;

    // Days 1 to 6 in two rows of three, the seventh across the panel below them.
    const engine::Vec2 tile{190, 230};
    for (int i = 0; i < kDays - 1; ++i) {
        // Columns stand at -205, 0 and 205. For i = 4 the column is 1 and the row the lower one,
        // giving {0, 40}. Tiles of 190 by 230 leave gaps of 15 both ways.
        const engine::Vec2 at{(float(i % 3) - 1) * 205, i < 3 ? 285.0f : 40.0f};
        engine::GameObject* slot = ui::MakeRect(content, "Day" + std::to_string(i + 1), tile, at);
        auto* day = slot->AddComponent<DayObjInit>();
        BuildDayParts(slot, *day, tile, "sign_day");
        day->IconImage = Icon(slot, "IconImage", {0, 6}, 112);
        day->IconCountText = ui::MakeText(slot, "IconCountText", "", {170, 46}, {0, -80}, 36, ui::kPanelInk);
        engine::Image* badge = ui::MakeImage(slot, "TimeObj", "reward_time", {120, 52}, {0, -80});
        badge->SetRaycastTarget(false);
        day->TimeObj = &badge->gameObject();
        day->TimeText = ui::MakeText(&badge->gameObject(), "TimeText", "", {90, 44}, {14, 0}, 30, white);
        // BuildDayParts made the mark before the icon and the texts existed, so it is moved to the
        // end to be drawn over them.
        day->OKobj->SetAsLastSibling();
        panel->SignList.emplace_back(slot);
    }
    const engine::Vec2 wide{600, 220};
    // As wide as the three columns together, 600. Its top edge is at -95, which is 20 below the
    // lower row.
    engine::GameObject* seventh = ui::MakeRect(content, "Day7", wide, {0, -205});
    auto* day7 = seventh->AddComponent<DayObjInit_Mul>();
    BuildDayParts(seventh, *day7, wide, "sign_day7");
    for (int i = 0; i < 3; ++i) {
        const float x = float(i - 1) * 180;
        day7->iconImage.emplace_back(Icon(seventh, "iconImage" + std::to_string(i), {x, 4}, 112));
        day7->iconCountText.emplace_back(
            ui::MakeText(seventh, "iconCountText" + std::to_string(i), "", {160, 46}, {x, -76}, 36, ui::kPanelInk));
    }
    day7->OKobj->SetAsLastSibling();
    panel->SignList.emplace_back(seventh);

    // The plain claim, and beside it the claim with the advert amounts.
    const engine::Ref<SignDayPanel> ref = panel;
    engine::Button* sign = ui::MakeButton(content, "SignButton", "Claim", {280, 110}, {0, -400});
    // The Ref is tested at each click, so a button that outlives its panel does nothing.
    sign->AddListener([ref] {
        if (ref) ref->ClickSignBtn();
    });
    panel->SignButton = &sign->gameObject();
    engine::Button* ads = ui::MakeButton(content, "SignButtonPanelAds", "", {280, 110}, {153, -400}, "button_orange");
    ui::MakeImage(&ads->gameObject(), "video", "icon_video", {64, 64}, {-80, 2})->SetRaycastTarget(false);
    engine::Text* adsLabel = ui::MakeText(&ads->gameObject(), "Label", "Claim x2", {170, 64}, {30, 2}, 38, white);
    adsLabel->SetBestFit(true);
    ads->AddListener([ref] {
        if (ref) ref->ClickAdsSignBtn();
    });
    panel->SignButtonPanelAds = &ads->gameObject();
    ui::Translate(root, {title, ui::LabelOf(sign), adsLabel});
    ui::MakeCloseButton(content, kSize, [ref] {
        if (ref) ref->CloseButton();
    });
}

} // namespace game
