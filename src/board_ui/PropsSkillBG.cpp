/*
 * Reuses one banner for the boosters by swapping its icon and two texts, with the object's own
 * active flag as the only record of whether it is showing. Build leaves it hidden until Show.
 */
#include "board_ui/PropsSkillBG.h"

#include "shell/MyResources.h"
#include "shell/UiBuild.h"

namespace game {

void PropsSkillBG::Show(PropsSkillType type) {
    gameObject().SetActive(true);
    // Stored before the switch, so PD also answers for a type that has no texts.
    currentPropsSkillType = type;
    if (image && MyResources::instance) image->SetSprite(MyResources::instance->GetRewardPropsSkillSprite(type));
    const char* title = nullptr;
    const char* what = nullptr;
    switch (type) {
    case PropsSkillType::PropsSkill_0: title = "Hammer", what = "Remove any obstacle!"; break;
    case PropsSkillType::PropsSkill_1: title = "Anchor", what = "Clear a column of obstacles!"; break;
    case PropsSkillType::PropsSkill_2: title = "Torpedo", what = "Clear a row of obstacles!"; break;
    default: return;
    }
    if (titletext) titletext->SetText(title);
    if (text) text->SetText(what);
}

bool PropsSkillBG::Visible() const { return gameObject().activeSelf(); }

// The type is kept after hiding, so PD can still be true for a hidden banner; ask Visible too when
// that matters.
void PropsSkillBG::Hide() { gameObject().SetActive(false); }

PropsSkillBG* PropsSkillBG::Build(engine::GameObject* parent, engine::Vec2 at) {
    engine::Image* frame = ui::MakeImage(parent, "propsSkillBG", "booster_banner", {640, 134}, at);
    // The banner takes no taps, so they pass through its frame.
    frame->SetRaycastTarget(false);
    engine::GameObject* root = &frame->gameObject();
    auto* banner = root->AddComponent<PropsSkillBG>();
    banner->image = ui::MakeImage(root, "image", "", {100, 100}, {-244, 2});
    banner->image->SetRaycastTarget(false);
    banner->image->SetPreserveAspect(true);
    banner->titletext = ui::MakeText(root, "titletext", "", {460, 56}, {60, 30}, 40);
    banner->text = ui::MakeText(root, "text", "", {460, 48}, {60, -28}, 30, engine::Color(1.0f, 0.92f, 0.7f, 1));
    banner->text->SetBestFit(true);
    root->SetActive(false);
    return banner;
}

} // namespace game
