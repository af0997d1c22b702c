/*
 * Builds a fixed help dialog with a title, three crowns, a text and a close button; nothing in it
 * depends on the player's streak.
 */
#include "board_ui/VictoryGiftPanel.h"

#include "shell/UiBuild.h"

namespace game {

void VictoryGiftPanel::BuildTemplate(engine::GameObject& root) {
    constexpr engine::Vec2 size{600, 560};
    const auto [panel, content] = ui::MakeDialogPanel<VictoryGiftPanel>(root, size);
    engine::Text* title = ui::MakeText(content, "Title", "Win streak", {500, 80}, {0, 200}, 48, ui::kPanelInk);
    // Crowns 1 to 3 stand at x -170, 0 and 170, using the sprites "crown_1" to "crown_3".
    for (int c = 1; c <= 3; ++c)
        ui::MakeImage(content, "crown" + std::to_string(c), "crown_" + std::to_string(c), {130, 108},
                      {-170.0f + 170.0f * float(c - 1), 70})->SetRaycastTarget(false);
    engine::Text* text = ui::MakeText(content, "Text", "Win levels in a row to earn crowns. Each crown puts a special candy on the board when a level starts.",
                                      {520, 190}, {0, -100}, 30, ui::kPanelInk);
    text->SetWrap(true);
    // The close button keeps a Ref, so it does nothing once the panel is gone.
    const engine::Ref<VictoryGiftPanel> ref = panel;
    ui::MakeCloseButton(content, size, [ref] {
        if (ref) ref->Close();
    });
    ui::Translate(root, {title, text});
}

} // namespace game
