#include "meta/TopUIPanel.h"

#include <charconv>
#include <cstdio>

#include "data/DataMathLangauge.h"
#include "data/UserData.h"
#include "platform/core/Screen.h"
#include "platform/core/Statics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("TopUIPanel", [] { TopUIPanel::instance.Reset(); });

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
} // namespace

void TopUIPanel::Show(const UIArgs& objs) {
    instance = this;
    TopBar::Install(this);
    MyUIBase::Show(objs);
    UserData::RefreshLiveHook = [] {
        if (TopUIPanel* bar = instance.TryGet()) bar->RefreshLive();
    };
    InitUI();
    if (ui && float(engine::Screen::height()) / float(engine::Screen::width()) > 2.0f)
        if (auto* rt = ui->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, -30});
}

void TopUIPanel::OnDestroy() {
    if (TopBar::Current() == this) TopBar::Install(nullptr);
}

void TopUIPanel::InitUI() {
    Refresh();
    RefreshLive();
}

void TopUIPanel::RefreshLive() {
    if (cor1_) cor1_.Stop();
    CalcTime();
    cor1_ = StartRoutine(UpdateViewLove());
}

// The refill tick: the lives due by now, the time to the next one, and the read-out.
void TopUIPanel::CalcTime() {
    LoveFullTime = UserData::RefillLoveCount();
    if (LoveText) LoveText->SetText(std::to_string(UserData::GetUserLoveCount()));
    if (!LiveTime) return;
    if (LoveFullTime <= 0) {
        LiveTime->SetText(DataMathLangauge::Instance().GetKeyAndType("Full"));
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", LoveFullTime / 60 % 60, LoveFullTime % 60);
    LiveTime->SetText(text);
}

engine::Routine TopUIPanel::UpdateViewLove() {
    while (true) {
        co_await engine::WaitSeconds(1);
        CalcTime();
    }
}

void TopUIPanel::Refresh() {
    if (coinText) coinText->SetText(std::to_string(UserData::DB_Coin()));
}

void TopUIPanel::RefreshAnim(float f) {
    if (!coinText) return;
    int from = 0;
    const std::string& s = coinText->text();
    std::from_chars(s.data(), s.data() + s.size(), from);
    const engine::Ref<engine::Text> text = coinText;
    engine::Tweens::Int(this, from, UserData::DB_Coin(), f, [text](int v) {
        if (text) text->SetText(std::to_string(v));
    });
}

void TopUIPanel::SetSortingOrder(int order) {
    sortingOrder = order;
    // Just below or just above the panels of the root's canvas.
    if (canvas) canvas->SetSortingOrder(kRootOrder + order);
}

void TopUIPanel::ShowTop() {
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

void TopUIPanel::BuildTemplate(engine::GameObject& root) {
    engine::RectTransform::Ensure(root).StretchToParent();
    auto* panel = root.AddComponent<TopUIPanel>();
    panel->myUILayer = MyUILayer::_Multiple;
    panel->canEesClose = false;
    // The bar is a child: its tick runs while the bar is hidden.
    engine::GameObject* bar = ui::MakeRect(&root, "ui", {720, 90});
    auto& rect = engine::RectTransform::Ensure(*bar);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, 0});
    panel->ui = bar;
    panel->canvas = bar->AddComponent<engine::Canvas>();
    panel->canvas->SetOverrideSorting(true);
    panel->canvas->SetSortingOrder(kRootOrder - 1);
    const engine::Color white = engine::Color::White();
    ui::MakeImage(bar, "coinPill", "topbar_pill", {230, 64}, {-200, -44})->SetRaycastTarget(false);
    ui::MakeImage(bar, "coinIcon", "reward_coin", {62, 62}, {-290, -44})->SetRaycastTarget(false);
    panel->coinText = ui::MakeText(bar, "coinText", "0", {150, 54}, {-186, -44}, 36, white);
    ui::MakeImage(bar, "LoveObj", "topbar_pill", {230, 64}, {200, -44})->SetRaycastTarget(false);
    ui::MakeImage(bar, "LoveIcon", "reward_life", {68, 62}, {110, -44})->SetRaycastTarget(false);
    panel->LoveText = ui::MakeText(bar, "LoveText", "0", {50, 50}, {110, -42}, 30, white);
    panel->LiveTime = ui::MakeText(bar, "LiveTime", "", {150, 54}, {220, -44}, 32, white);
}

} // namespace game
