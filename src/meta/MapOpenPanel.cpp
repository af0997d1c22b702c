/*
 * Builds the map list and the template its buttons are copied from. The template has to be
 * registered under kButtonPath before Build looks it up, and Build sets Content and MapOpenBtnObj,
 * which Start needs to make the buttons. If either is empty, create stays true and Start just
 * redraws the buttons already in btnlist.
 */
#include "meta/MapOpenPanel.h"

#include "platform/core/Statics.h"
#include "platform/io/Resources.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("MapOpenPanel", [] { MapOpenPanel::action.Reset(); });

constexpr engine::Vec2 kCard{560, 230};
} // namespace

void MapOpenPanel::Start() {
    action = this;
    if (create && MapOpenBtnObj && Content) {
        create = false;
        for (int i = 0; i < kMaps; ++i) {
            engine::GameObject* copy = MapOpenBtnObj->Instantiate(Content.Get());
            // The template's root is inactive, so a copy has to be switched on.
            copy->SetActive(true);
            // Cards stand 260 apart, a height of 230 and a gap of 30: y is 260, 0 and -260.
            engine::RectTransform::Ensure(*copy).SetAnchoredPosition({0, float(1 - i) * (kCard.y + 30)});
            if (auto* button = copy->GetComponent<MapOpenBtn>()) {
                // This also draws the button, so a new one needs no resBtn call here.
                button->initmapbtn(i);
                btnlist.emplace_back(button);
            }
        }
        return;
    }
    for (const engine::Ref<MapOpenBtn>& button : btnlist)
        if (button) button->resBtn();
}

MapOpenPanel* MapOpenPanel::Build(engine::GameObject* page) {
    engine::Text* title = ui::MakeText(page, "Title", "MapWorlds", {560, 80}, {0, 430}, 52);
    title->SetBestFit(true);
    ui::Translate(*page, {title});
    // 3 * 230 + 60 = 750 holds three cards and the two gaps between them.
    engine::GameObject* content = ui::MakeRect(page, "MapOpenPanel", {kCard.x, 3 * kCard.y + 60}, {0, -20});
    auto* panel = content->AddComponent<MapOpenPanel>();
    panel->Content = content;
    panel->MapOpenBtnObj = engine::Templates::Find(kButtonPath);
    return panel;
}

void MapOpenPanel::BuildButtonTemplate(engine::GameObject& root) {
    engine::Image* card = ui::MakeImage(&root, "Card", "map_card", kCard);
    engine::RectTransform::Ensure(root).SetSizeDelta(kCard);
    engine::RectTransform::Ensure(card->gameObject()).StretchToParent();
    auto* button = root.AddComponent<engine::Button>();
    auto* item = root.AddComponent<MapOpenBtn>();
    const engine::Ref<MapOpenBtn> ref = item;
    button->AddListener([ref] {
        if (ref) ref->clickMapbtn();
    });
    item->MapIcon = ui::MakeImage(&root, "MapIcon", "", {190, 190}, {-150, 0});
    item->MapIcon->SetRaycastTarget(false);
    engine::Image* lock = ui::MakeImage(&root, "suoObj", "slot_lock", {84, 96}, {-80, -50});
    lock->SetRaycastTarget(false);
    item->suoObj = &lock->gameObject();
    // Sprite names count from 1 but the lists from 0: button 0 shows map_icon1. Both lists must
    // keep the same order, as resBtn uses one index for either.
    for (int i = 1; i <= kMaps; ++i) {
        item->MapIconList.push_back(engine::Resources::LoadSprite("map_icon" + std::to_string(i)));
        item->MapNOList.push_back(engine::Resources::LoadSprite("map_icon" + std::to_string(i) + "_locked"));
    }
    // The map's stretch of levels, on the right of the card.
    engine::Image* strip = ui::MakeImage(&root, "Path", "map_card_path", {280, 150}, {110, 0});
    strip->SetRaycastTarget(false);
    root.SetActive(false);
}

} // namespace game
