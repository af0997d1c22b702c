/*
 * Presents the key chest from the stored key count and pays its prizes from a table. Show sets the
 * bar and offers the chest, Reward draws the prizes, ClickOpenBox clears the stored keys after a
 * draw, and Close brings the map's widgets up to date. The base class runs first in each of these
 * four, and the later steps rely on the state it leaves, such as `drawn` and isClosing().
 */
#include "meta/KeyBoxPanel.h"

#include "data/DataKeyBox.h"
#include "data/DataMathLangauge.h"
#include "data/UserData.h"
#include "platform/core/Statics.h"
#include "meta/KeyBox.h"
#include "meta/LevelSceneUI.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("KeyBoxPanel", [] { KeyBoxPanel::instance.Reset(); });
} // namespace

void KeyBoxPanel::Show(const UIArgs& objs) {
    BoxPanelBase::Show(objs);
    instance = this;
    const int count = UserData::DB_BraskKeyBoxCount();
    // The casts matter: 7 keys of 10 fill 0.7 of the bar, where whole-number division would give
    // 0.
    if (fill) fill->SetFillAmount(float(count) / float(KeyBox::openKeyCount));
    if (text) text->SetText(std::to_string(count) + "/" + std::to_string(KeyBox::openKeyCount));
    ShowOpenPanel();  // whatever the count
}

void KeyBoxPanel::ClickOpenBox() {
    BoxPanelBase::ClickOpenBox();
    // Without a draw the keys and the event's time stay stored, so an opening that did not come
    // about costs no keys.
    if (!drawn) return;
    UserData::DB_BraskKeyBoxCount(0);
    UserData::DB_BraskKeyBoxLastTime(0);
}

void KeyBoxPanel::Reward(bool isAdTwo) {
    BoxPanelBase::Reward(isAdTwo);
    DrawAndStart(DrawPrizes);
}

std::vector<BoxPrize> KeyBoxPanel::DrawPrizes() {
    const DataKeyBox& t = DataKeyBox::Instance();
    // The first callback turns a place into the key of a table row, the second builds the prize
    // from that row.
    return Draw([&t](const std::string& pos) { return t.GetDivelmoracKey(t.GetvelmoraPos(pos)); },
                [&t](const std::string& key) {
                    return BoxPrize{t.GetKeyAndType_Int(key, DataKeyBvelmoraoxType::Reward),
                                    t.GetKeyAndType_Int(key, DataKeyBvelmoraoxType::Number),
                                    DataMathLangauge::Instance().GetKeyAndType(
                                        t.GetKeyAnvelmoradType(key, DataKeyBvelmoraoxType::Name))};
                });
}

void KeyBoxPanel::Close() {
    BoxPanelBase::Close();
    // Dropped only once closing has begun, and only if it still points here, so that another
    // panel's registration survives.
    if (isClosing() && instance.Get() == this) instance.Reset();
    if (KeyBox* widget = KeyBox::instance.TryGet()) widget->Refresh();
    if (LevelSceneUI* map = LevelSceneUI::instance.TryGet()) map->RefreshBox();
    AfterClose();
}

void KeyBoxPanel::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<KeyBoxPanel>();
    Built built = BuildPanel(root, *panel, "keybox", "Key Chest");
    panel->skeleton = built.chest;  // the key panel is opened with no values: its chest is its own
    engine::GameObject* bar = ui::MakeRect(built.content, "keys", {420, 48}, {0, -268});
    ui::MakeImage(bar, "Back", "bar_back", {420, 48})->SetRaycastTarget(false);
    engine::Image* keys = ui::MakeImage(bar, "fill", "bar_fill", {404, 34});
    keys->SetRaycastTarget(false);
    // Filling along the width lets the amount set in Show read as progress.
    keys->SetFillMethod(engine::FillMethod::Horizontal);
    panel->fill = keys;
    ui::MakeImage(bar, "icon", "box_key", {70, 70}, {-225, 4})->SetRaycastTarget(false);
    panel->text = ui::MakeText(bar, "text", "", {200, 44}, {0, 2}, 32);
    Translate(root, built.translated);
}

} // namespace game
