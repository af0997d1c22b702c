/*
 * Keeps the coin and life displays in step with UserData and offers the buttons beside them. Show
 * registers the bar as the current TopBar and hooks it to life changes, then InitUI draws
 * everything and starts one of two once-a-second loops. One loop serves counted lives and the
 * other infinite lives; each starts the other and ends when the mode changes. RefreshLive stops
 * both and chooses afresh. The loops run on the panel while the visible part is its child, so
 * hiding the bar does not stop them.
 */
#include "meta/TopUIPanel.h"

#include <charconv>
#include <cstdio>

#include "bridge/velmorasdk.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "meta/LevelSceneUI.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Statics.h"
#include "platform/io/Prefs.h"
#include "platform/io/Resources.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"
#include "shell/ShellScenes.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("TopUIPanel", [] { TopUIPanel::instance.Reset(); });

// Two overloads because the fields are Refs while Full() returns a raw pointer; both skip an
// absent object.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
void SetActive(engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}
} // namespace

// ---- showing

void TopUIPanel::Show(const UIArgs& objs) {
    instance = this;
    TopBar::Install(this);
    // The hook captures nothing and looks the bar up on each call, so it does nothing once the bar
    // is gone.
    UserData::RefreshLiveHook = [] {
        if (TopUIPanel* bar = instance.TryGet()) bar->RefreshLive();
    };
    MyUIBase::Show(objs);
    InitUI();
    // Only very tall screens shift the bar down by 30: 2340 by 1080 is about 2.17 and does, 1920
    // by 1080 is about 1.78 and does not.
    if (ui && float(engine::Screen::height()) / float(engine::Screen::width()) > 2.0f)
        if (auto* rt = ui->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, -30});
}

void TopUIPanel::OnDestroy() {
    // Uninstalls only itself, so a bar that was installed later stays current.
    if (TopBar::Current() == this) TopBar::Install(nullptr);
}

void TopUIPanel::InitUI() {
    Refresh();
    InitLoveTime();
}

void TopUIPanel::Refresh() {
    if (coinText) coinText->SetText(std::to_string(UserData::DB_Coin()));
}

void TopUIPanel::RefreshAnim(float f) {
    if (!coinText) return;
    // Stays 0 if the text does not start with a number, and the count then runs up from 0.
    int from = 0;
    const std::string& s = coinText->text();
    std::from_chars(s.data(), s.data() + s.size(), from);
    // The tween holds its own Ref to the text and skips the write if the text has been destroyed.
    const engine::Ref<engine::Text> text = coinText;
    engine::Tweens::Int(this, from, UserData::DB_Coin(), f, [text](int v) {
        if (text) text->SetText(std::to_string(v));
    });
}

void TopUIPanel::iniImage() {
    const int i = engine::Prefs::GetInt(kMapIdKey, 0);
    // An index outside the list yields no sprite, so with three icons a map id of 2 leaves
    // NextImage empty.
    const auto icon = [this](int at) { return at >= 0 && at < int(mapiconImage.size()) ? mapiconImage[size_t(at)] : nullptr; };
    if (ThisImage) ThisImage->SetSprite(icon(i));
    if (NextImage) NextImage->SetSprite(icon(i + 1));
}

// ---- the bar's order and visibility

void TopUIPanel::SetSortingOrder(int order) {
    sortingOrder = order;
    // The bar's own canvas stands just under (-1) or just over (1) the panel root's, where the panels
    // are drawn; every scene's canvas is far below both.
    if (canvas) canvas->SetSortingOrder(ShellScenes::kPanelRootOrder + order);
}

void TopUIPanel::ShowTop() {
    // Also undoes an earlier ShowTop_H, so the bar returns beneath the open panels.
    SetSortingOrder(-1);
    SetActive(ui, true);
    Refresh();
}

void TopUIPanel::HideTop() {
    SetSortingOrder(-1);
    SetActive(ui, false);
}

void TopUIPanel::ShowTop_H() {
    Refresh();
    SetSortingOrder(1);
    SetActive(ui, true);
}

void TopUIPanel::ClearTop_defsortingOrder() { SetSortingOrder(-1); }

// ---- lives

engine::Text* TopUIPanel::LoveText() const {
    // Found by child name, so the names here and in Full() must match those given in
    // BuildTemplate.
    engine::GameObject* obj = LoveObj ? LoveObj->FindChild("LoveText") : nullptr;
    return obj ? obj->GetComponent<engine::Text>() : nullptr;
}

engine::GameObject* TopUIPanel::Full() const { return LoveObj ? LoveObj->FindChild("Full") : nullptr; }

void TopUIPanel::RefreshLive() {
    // Either loop may be the running one, as they start each other. Both are stopped because
    // InitLoveTime starts a new one, and a survivor would tick beside it.
    cor1.Stop();
    cor2.Stop();
    InitLoveTime();
}

void TopUIPanel::InitLoveTime() {
    if (UserData::GetLoveInfinite() > 0) {
        SetActive(LoveInfiniteObj, true);
        SetActive(LoveObj, false);
        SetActive(addobj, false);
        cor2 = StartRoutine(UpdateLoveInfinite());
        return;
    }
    SetActive(LoveInfiniteObj, false);
    SetActive(LoveObj, true);
    SetActive(addobj, true);
    // Drawn before CalcTime, which may return early without writing the count.
    LoadLove();
    CalcTime();
    LoadTime();
    cor1 = StartRoutine(UpdateViewLove());
}

void TopUIPanel::LoadLove() {
    if (engine::Text* text = LoveText()) text->SetText(std::to_string(UserData::GetUserLoveCount()));
}

// The refill tick. The stored count follows from the stored full time (UserData::RefillLoveCount); on
// the tick that completes the refill the time shown keeps its value and the count is left to the
// redraw after the tick.
void TopUIPanel::CalcTime() {
    // Worked out before RefillLoveCount, because that call updates the stored count this test
    // reads.
    const bool completing = UserData::GetUserLoveCount() < UserData::iLoveMaxAll &&
                            UserData::BraskFullLoveTime() < Ulti::GetNowTime();
    const int toNext = UserData::RefillLoveCount();
    if (completing) return;
    LoveFullTime = toNext;
    LoadLove();
}

void TopUIPanel::LoadTime() {
    // Zero or less means no life is being waited for, so "Full" replaces the clock; the two are
    // never shown together.
    const bool full = LoveFullTime <= 0;
    SetActive(Full(), full);
    if (LiveTime) {
        LiveTime->gameObject().SetActive(!full);
        if (!full) LiveTime->SetText(LiveTimeText(LoveFullTime));
    }
}

void TopUIPanel::LoadLoveInfiniteTime() {
    if (liveInfiniteTime) liveInfiniteTime->SetText(InfiniteTimeText(UserData::GetLoveInfinite()));
}

std::string TopUIPanel::LiveTimeText(int seconds) {
    char text[16];
    // Minutes and seconds only: 754 gives 12:34. Hours are dropped, so 3661 gives 01:01.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60 % 60, seconds % 60);
    return text;
}

std::string TopUIPanel::InfiniteTimeText(int seconds) {
    char text[24];
    // Hours are not wrapped at 24: 90061 seconds, a day and an hour more, gives 25:01:01.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

engine::Routine TopUIPanel::UpdateViewLove() {
    // InitLoveTime has just drawn the values, so the first tick can wait a second.
    co_await engine::WaitSeconds(1);
    while (true) {
        CalcTime();
        LoadTime();
        // Needed besides the write inside CalcTime: on the tick that completes the refill CalcTime
        // returns early, and this line shows the new count.
        LoadLove();
        SetActive(LoveInfiniteObj, false);
        SetActive(LoveObj, true);
        // Infinite lives can begin while this loop runs. The other loop takes over, and its handle
        // goes into cor2 so that RefreshLive can stop it.
        if (UserData::GetLoveInfinite() > 0) {
            cor2 = StartRoutine(UpdateLoveInfinite());
            co_return;
        }
        co_await engine::WaitSeconds(1);
    }
}

engine::Routine TopUIPanel::UpdateLoveInfinite() {
    LoadLoveInfiniteTime();
    co_await engine::WaitSeconds(1);
    while (true) {
        SetActive(LoveInfiniteObj, true);
        SetActive(LoveObj, false);
        // Checked before the time is written, so an expired period hands back to the counting loop
        // instead of showing zero or less.
        if (UserData::GetLoveInfinite() <= 0) {
            cor1 = StartRoutine(UpdateViewLove());
            co_return;
        }
        LoadLoveInfiniteTime();
        co_await engine::WaitSeconds(1);
    }
}

// Developer keys: L uses a life, K adds one.
void TopUIPanel::Update() {
    // The keys work only while getDebug() is not 0.
    if (velmorasdk::getDebug() == 0) return;
    if (engine::Input::KeyDown("l")) UserData::DelLoveCount(1);
    if (engine::Input::KeyDown("k")) UserData::AddLoveCount(1);
}

// ---- buttons

void TopUIPanel::ClickAddCoin() {
    AudioManage::Bt();
    MyUiManager::OpenUI("BuyGoldPanel");
}

void TopUIPanel::ClickAddLove() {
    AudioManage::Bt();
    MyUiManager::OpenUI("BuyLovePanelUI");
}

void TopUIPanel::ClickAddFish() {
    // The sound comes before the check, so a tap that opens nothing is still heard.
    AudioManage::Bt();
    if (MyUiManager::GetUICount() > 0 || Transition::currentSceneType != SceneType::velmoraditu) return;
    if (LevelSceneUI* map = LevelSceneUI::instance.TryGet()) map->ClcikOpenPlayUI();
}

// ---- the template

namespace {
template <class F>
void OnClick(engine::Button* button, TopUIPanel* panel, F f) {
    // The listener keeps a Ref, so a tap after the panel's destruction is ignored.
    const engine::Ref<TopUIPanel> ref = panel;
    button->AddListener([ref, f] {
        if (ref) f(*ref);
    });
}
} // namespace

void TopUIPanel::BuildTemplate(engine::GameObject& root) {
    engine::RectTransform::Ensure(root).StretchToParent();
    auto* panel = root.AddComponent<TopUIPanel>();
    panel->myUILayer = MyUILayer::_Multiple;
    panel->canEesClose = false;
    // The bar is a child: the lives' routines and the developer keys run while it is hidden.
    engine::GameObject* bar = ui::MakeRect(&root, "ui", {720, 110});
    auto& rect = engine::RectTransform::Ensure(*bar);
    // Anchored and pivoted at the top centre, so y is an offset from the parent's top edge and the
    // -30 set in Show moves the bar down.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, 0});
    panel->ui = bar;
    panel->canvas = bar->AddComponent<engine::Canvas>();
    panel->canvas->SetOverrideSorting(true);
    // Matches the initial sortingOrder of -1; later changes go through SetSortingOrder.
    panel->canvas->SetSortingOrder(ShellScenes::kPanelRootOrder - 1);
    const engine::Color white = engine::Color::White();
    const auto picture = [](engine::GameObject* parent, const char* name, const char* sprite, engine::Vec2 size,
                            engine::Vec2 at) {
        engine::Image* img = ui::MakeImage(parent, name, sprite, size, at);
        // Lets taps through, so the icons lying on the level button do not block it.
        img->SetRaycastTarget(false);
        return img;
    };

    // Coins, with the coin shop's button.
    engine::GameObject* coins = ui::MakeRect(bar, "Coin", {250, 70}, {-220, -52});
    picture(coins, "Pill", "topbar_pill", {230, 64}, {10, 0});
    panel->coinTarget = &picture(coins, "coinTarget", "reward_coin", {70, 70}, {-95, 0})->gameObject();
    panel->coinText = ui::MakeText(coins, "coinText", "0", {130, 50}, {15, 0}, 34, white);
    OnClick(ui::MakeButton(coins, "AddCoin", "", {54, 54}, {100, 0}, "topbar_add"), panel,
            [](TopUIPanel& p) { p.ClickAddCoin(); });

    // The level button, with the icons of this map and the next.
    engine::Button* level = ui::MakeButton(bar, "TopLevelBt", "", {104, 104}, {0, -54}, "topbar_level");
    panel->ThisImage = picture(&level->gameObject(), "ThisImage", "", {70, 70}, {0, 2});
    panel->NextImage = picture(&level->gameObject(), "NextImage", "", {38, 38}, {36, -34});
    OnClick(level, panel, [](TopUIPanel& p) { p.ClickAddFish(); });
    // The position in this list is the map id iniImage reads: id 0 shows map_icon1 with map_icon2
    // as the next.
    panel->mapiconImage = {engine::Resources::LoadSprite("map_icon1"), engine::Resources::LoadSprite("map_icon2"),
                           engine::Resources::LoadSprite("map_icon3")};

    // Lives: the count and the time to the next one (or "Full"), or the infinite lives' time.
    engine::GameObject* lives = ui::MakeRect(bar, "Lives", {250, 70}, {220, -52});
    picture(lives, "Pill", "topbar_pill", {230, 64}, {-10, 0});
    engine::GameObject* love = ui::MakeRect(lives, "LoveObj", {250, 70});
    panel->LoveObj = love;
    picture(love, "LoveIcon", "reward_life", {74, 68}, {-95, 0});
    ui::MakeText(love, "LoveText", "0", {60, 50}, {-95, 2}, 30, white);
    engine::Text* full = ui::MakeText(love, "Full", "Full", {130, 50}, {0, 0}, 32, white);
    full->SetBestFit(true);
    // "Full" is the bar's only word; the other texts are numbers and times and need no
    // translation.
    ui::Translate(root, {full});
    // Occupies the same place as "Full", which works because LoadTime activates just one of them.
    panel->LiveTime = ui::MakeText(love, "LiveTime", "", {130, 50}, {0, 0}, 32, white);
    engine::GameObject* infinite = ui::MakeRect(lives, "LoveInfiniteObj", {250, 70});
    panel->LoveInfiniteObj = infinite;
    picture(infinite, "LoveIcon", "life_infinite", {74, 68}, {-95, 0});
    panel->liveInfiniteTime = ui::MakeText(infinite, "liveInfiniteTime", "", {150, 50}, {10, 0}, 30, white);
    panel->liveInfiniteTime->SetBestFit(true);
    // The counted view is the starting state; InitLoveTime picks the real one when the bar is
    // shown.
    infinite->SetActive(false);
    engine::Button* add = ui::MakeButton(lives, "AddLove", "", {54, 54}, {100, 0}, "topbar_add");
    panel->addobj = &add->gameObject();
    OnClick(add, panel, [](TopUIPanel& p) { p.ClickAddLove(); });
}

} // namespace game
