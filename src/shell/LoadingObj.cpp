/*
 * Builds the loading canvas and animates its bar, percentage and opacity through tweens.
 * BuildTemplate links the parts to the component, Init makes it the current instance and shows
 * zero progress, and FillAnim and ShowHide then drive it. Parts that are not set are skipped.
 */
#include "shell/LoadingObj.h"

#include <string>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/core/Statics.h"
#include "platform/tween/Tweens.h"
#include "shell/MyUiManager.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("LoadingObj", [] { LoadingObj::instance.Reset(); });
} // namespace

void LoadingObj::Init() {
    instance = this;
    if (fillText) fillText->SetText("0%");
    if (fillImg) fillImg->SetFillAmount(0);
}

void LoadingObj::FillAnim(float value, float seconds) {
    if (fillImg) engine::Tweens::Fill(fillImg.Get(), value, seconds);
    engine::Ref<LoadingObj> self(this);
    // The number starts from currentValue, so a later call counts on from the last value shown. A
    // value of 0.5 ends at 50%; the cast drops any fraction of a percent. It takes the same
    // seconds as the bar, so both arrive together.
    engine::Tweens::Int(
        this, [self] { return self->currentValue; },
        [self](int v) {
            // Stored on every step, because the getter above reads it back as the tween's start.
            self->currentValue = v;
            if (self->fillText) self->fillText->SetText(std::to_string(v) + "%");
        },
        int(value * 100), seconds);
}

void LoadingObj::ShowHide(float alpha) {
    if (canvasGroup) engine::Tweens::Alpha(canvasGroup.Get(), alpha, 0.2f);
}

void LoadingObj::BuildTemplate(engine::GameObject& root) {
    // The canvas covers everything, starts transparent and takes every touch while it shows.
    engine::RectTransform::Ensure(root);
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(5000);
    root.AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(MyUiManager::CanvasMatch());
    auto* group = root.AddComponent<engine::CanvasGroup>();
    // Transparent until ShowHide raises the alpha, which takes 0.2 seconds.
    group->SetAlpha(0);
    auto* screen = ui::MakeImage(&root, "Background", "", {720, 1280}, {},
                                 kBackground);
    engine::RectTransform::Ensure(screen->gameObject()).StretchToParent();
    ui::MakeText(&root, "Title", "Candy Puzzle", {640, 120}, {0, 260}, 72);
    ui::MakeImage(&root, "BarBack", "", {520, 44}, {0, -360}, kBarBack);
    auto* fill = ui::MakeImage(&root, "BarFill", "", {500, 30}, {0, -360}, kBarFill);
    // Horizontal fill lets the bar grow by its fill amount while its rectangle keeps its size.
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    auto* text = ui::MakeText(&root, "Percent", "0%", {300, 60}, {0, -430}, 40);

    auto* lo = root.AddComponent<LoadingObj>();
    lo->fillImg = fill;
    lo->fillText = text;
    lo->canvasGroup = group;
}

} // namespace game
