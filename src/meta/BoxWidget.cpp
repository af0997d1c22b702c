/*
 * Builds a small chest on a given place, with a canvas of its own, a fill bar and an open button,
 * and hands back pointers to these parts. SetLight later uses the same canvas to lift the whole
 * widget above the map's mask and to put it back.
 */
#include "meta/BoxWidget.h"

#include "shell/UiBuild.h"

namespace game {

namespace {
constexpr int kOrder = 10, kLitOrder = 1000;
} // namespace

BoxWidget BoxWidget::Build(engine::GameObject& place, const std::string& sprite, bool tappable) {
    BoxWidget w;
    w.canvas = place.AddComponent<engine::Canvas>();
    w.canvas->SetSortingOrder(kOrder);
    engine::Image* chest = ui::MakeImage(&place, place.name() + "Chest", sprite, {96, 96}, {0, -2});
    // Only a tappable chest gets a button; otherwise w.chest is not set here and the picture lets
    // taps through.
    if (tappable) w.chest = chest->gameObject().AddComponent<engine::Button>();
    else chest->SetRaycastTarget(false);
    w.fillObj = ui::MakeRect(&place, "fillObj", {108, 30}, {0, -50});
    ui::MakeImage(w.fillObj, "Back", "bar_back", {108, 30})->SetRaycastTarget(false);
    w.fill = ui::MakeImage(w.fillObj, "fill", "bar_fill", {98, 20});
    w.fill->SetRaycastTarget(false);
    w.fill->SetFillMethod(engine::FillMethod::Horizontal);
    w.text = ui::MakeText(w.fillObj, "text", "", {100, 28}, {0, 1}, 22);
    w.text->SetBestFit(true);
    // Lies where the fill bar lies, so only one of the two should be shown.
    w.openBt = ui::MakeButton(&place, place.name() + "_openBt", "Open", {112, 44}, {0, -50});
    engine::Text* label = ui::LabelOf(w.openBt);
    label->SetBestFit(true);
    ui::Translate(place, {label});
    w.openBt->gameObject().SetActive(false);
    return w;
}

void BoxWidget::SetLight(engine::Canvas* canvas, bool on) {
    if (!canvas) return;
    canvas->SetOverrideSorting(on);  // drawn with the map unless lifted above its mask
    canvas->SetSortingOrder(on ? kLitOrder : kOrder);
}

} // namespace game
