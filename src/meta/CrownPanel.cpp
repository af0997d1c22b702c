/*
 * Shows a streak count on a bar, first as it was last shown and then sliding to the current value.
 * Show paints the remembered count at once and starts Refresh, which waits, overwrites the
 * remembered count with the current one and animates to it. FillValue and SetMarkers turn a count
 * into a bar position and a marker. BuildTemplate places the step pictures from the same
 * fillValues, so bar and pictures line up.
 */
#include "meta/CrownPanel.h"

#include <algorithm>

#include "data/UserData.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
constexpr engine::Vec2 kSize{640, 620};
constexpr float kBarWidth = 530;
} // namespace

// Counts outside the table are clamped before indexing: -1 gives 0 and 9 gives the full 1.0.
float CrownPanel::FillValue(int c) const { return fillValues[size_t(std::clamp(c, 0, 4))]; }

void CrownPanel::SetMarkers(int c) {
    // A marker's index is its crown count minus one: 0 gives -1, which matches no marker, while 3
    // and 5 both give 2, the last one.
    const int on = std::min(c, 3) - 1;
    for (size_t i = 0; i < backObjs.size(); ++i)
        if (backObjs[i]) backObjs[i]->SetActive(int(i) == on);
}

void CrownPanel::Show(const UIArgs& objs) {
    MyUIBase::Show(objs);
    const int c = UserData::DB_BraskLastCrownNumber();
    // Set without notifying listeners, since this is just the starting position for the slide in
    // Refresh.
    if (slider) slider->SetValueWithoutNotify(FillValue(c));
    if (fill) fill->SetFillAmount(FillValue(c));
    SetMarkers(c);
    StartRoutine(Refresh());
}

engine::Routine CrownPanel::Refresh() {
    co_await engine::WaitSeconds(0.5f);
    // The remembered count is overwritten before it is read back, so c below is already the
    // current count, and the next Show starts from it.
    UserData::DB_BraskLastCrownNumber(UserData::DB_BraskCrownNumber());
    const int c = UserData::DB_BraskLastCrownNumber();
    if (slider) engine::Tweens::SliderValue(slider.Get(), FillValue(c), 0.3f);
    if (fill) engine::Tweens::Fill(fill.Get(), FillValue(c), 0.3f);
    SetMarkers(c);
}

void CrownPanel::BuildTemplate(engine::GameObject& root) {
    const auto [panel, content] = ui::MakeDialogPanel<CrownPanel>(root, kSize);
    const engine::Color white = engine::Color::White();
    ui::MakeImage(content, "ribbon", "panel_ribbon", {500, 126}, {0, kSize.y / 2 - 6})->SetRaycastTarget(false);
    engine::Text* title = ui::MakeText(content, "Title", "Win streak", {400, 76}, {0, kSize.y / 2 + 4}, 44, white);
    title->SetBestFit(true);
    engine::Text* about = ui::MakeText(content, "About",
                                       "Win levels in a row to earn crowns. Each crown puts a special candy on the "
                                       "board when a level starts.",
                                       {540, 170}, {0, 180}, 30, ui::kPanelInk);
    about->SetWrap(true);

    // The bar, with the four steps above it: no crown, then one, two and three jewels lit.
    const float barY = -70;
    ui::MakeImage(content, "Back", "bar_back", {kBarWidth + 16, 48}, {0, barY})->SetRaycastTarget(false);
    engine::Image* fill = ui::MakeImage(content, "fill", "bar_fill", {kBarWidth, 34}, {0, barY});
    fill->SetRaycastTarget(false);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    panel->fill = fill;
    auto* slider = content->AddComponent<engine::Slider>();
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetInteractable(false);
    panel->slider = slider;
    for (int step = 0; step < 4; ++step) {
        // Turns a fill fraction into an offset from the bar's centre: step 1 gives -265 + 530 *
        // 0.19 = -164.3, which is where the fill ends for one crown.
        const float x = -kBarWidth / 2 + kBarWidth * panel->fillValues[size_t(step)];
        // Step 0 gets no marker, so backObjs[0] belongs to step 1, as the index in SetMarkers
        // expects.
        if (step > 0) {
            engine::Image* marker = ui::MakeImage(content, "backObj" + std::to_string(step - 1), "crown_marker",
                                                  {130, 130}, {x, barY + 84});
            marker->SetRaycastTarget(false);
            marker->gameObject().SetActive(false);
            panel->backObjs.emplace_back(&marker->gameObject());
        }
        ui::MakeImage(content, "crown" + std::to_string(step), "crown_" + std::to_string(step), {90, 74},
                      {x, barY + 84})
            ->SetRaycastTarget(false);
        ui::MakeImage(content, "tick" + std::to_string(step), "crown_step", {26, 26}, {x, barY})->SetRaycastTarget(false);
    }

    const engine::Ref<CrownPanel> ref = panel;
    engine::Button* ok = ui::MakeButton(content, "OK", "OK", {260, 100}, {0, -210});
    ok->AddListener([ref] {
        if (!ref) return;
        AudioManage::Bt();
        ref->Close();
    });
    ui::Translate(root, {title, about, ui::LabelOf(ok)});
    ui::MakeCloseButton(content, kSize, [ref] {
        if (ref) ref->Close();
    });
}

} // namespace game
