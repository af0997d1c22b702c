/*
 * Builds a small dialog with a title, a picture and a wrapped line of text, dismissed by either
 * the OK button or the close button. The level named in the text is a literal here, not read from
 * any game rule.
 */
#include "meta/CatWarnPanel.h"

#include "shell/AudioManage.h"
#include "shell/UiBuild.h"

namespace game {

void CatWarnPanel::BuildTemplate(engine::GameObject& root) {
    constexpr engine::Vec2 kSize{600, 560};
    const auto [panel, content] = ui::MakeDialogPanel<CatWarnPanel>(root, kSize);
    // The click handlers run after this function has returned, so they keep this handle and test
    // it before touching the panel.
    const engine::Ref<CatWarnPanel> ref = panel;
    engine::Text* title = ui::MakeText(content, "Title", "MapPet", {480, 70}, {0, 220}, 44, ui::kPanelInk);
    ui::MakeImage(content, "Pet", "pet_portrait", {220, 220}, {0, 70})->SetRaycastTarget(false);
    engine::Text* about = ui::MakeText(content, "About", "Pass level 20 to meet your pet!", {520, 110}, {0, -100}, 32,
                                       ui::kPanelInk);
    about->SetWrap(true);
    engine::Button* ok = ui::MakeButton(content, "OK", "OK", {240, 90}, {0, -210});
    ok->AddListener([ref] {
        if (!ref) return;
        AudioManage::Bt();
        ref->Close();
    });
    ui::MakeCloseButton(content, kSize, [ref] {
        if (ref) ref->Close();
    });
    ui::Translate(root, {title, about, ui::LabelOf(ok)});
}

} // namespace game
