/*
 * Introduces one booster: Show checks its argument, records the unlock, grants the gift and fills
 * in the icon and name that BuildTemplate left blank. Both the OK and the close button end in
 * Close, which on the board goes on to PlayPanel.
 */
#include "meta/UnlockPanel.h"

#include <any>

#include "board_ui/PlayPanel.h"
#include "data/DataMathLangauge.h"
#include "data/RewardControl.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
// The booster's name, a key of the language table.
const char* NameOf(PropsSkillType type) {
    switch (type) {
    case PropsSkillType::PropsSkill_0: return "Hammer";
    case PropsSkillType::PropsSkill_1: return "Column Clear";
    case PropsSkillType::PropsSkill_2: return "Row Clear";
    case PropsSkillType::PropsSkill_3: return "Shuffle";
    }
    return "";
}
} // namespace

void UnlockPanel::Show(const UIArgs& objs) {
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, so an
    // argument of another type is refused just like a missing one.
    const PropsSkillType* type = objs.empty() ? nullptr : std::any_cast<PropsSkillType>(&objs[0]);
    // Refusing comes before the base Show and the stored changes, so a bad call unlocks and grants
    // nothing.
    if (!type) return Refuse("the booster to introduce is missing");
    MyUIBase::Show(objs);
    // Kept in the field because Close needs the type again.
    currentPropsSkillType = *type;
    UserData::DB_PropsSkill_OpenState_UI(currentPropsSkillType, true, true);
    UserData::DB_PropsSkill_OpenState(currentPropsSkillType, true, true);
    UserData::DB_PropsSkill(currentPropsSkillType, true, kGift);
    if (image && MyResources::instance) image->SetSprite(MyResources::instance->GetRewardPropsSkillSprite(currentPropsSkillType));
    if (titletext) titletext->SetText(DataMathLangauge::Instance().GetKeyAndType(NameOf(currentPropsSkillType)));
}

void UnlockPanel::Close() {
    MyUIBase::Close();
    // A bundle of three is prepared here and handed to nothing: the opening already gave five.
    RewardControl bundle;
    bundle.Add(int(Ulti::PropsToRewardType(currentPropsSkillType)), 3);
    // Elsewhere than on the board, closing opens no further panel.
    if (Transition::currentSceneType == SceneType::velmoragamein) MyUiManager::OpenUI<PlayPanel>();
}

void UnlockPanel::BuildTemplate(engine::GameObject& root) {
    constexpr engine::Vec2 kSize{600, 640};
    const auto [panel, content] = ui::MakeDialogPanel<UnlockPanel>(root, kSize);
    // Both button callbacks hold this Ref and do nothing once the panel is gone.
    const engine::Ref<UnlockPanel> ref = panel;
    engine::Text* title = ui::MakeRibbonTitle(content, kSize, "New booster!");
    ui::MakeImage(content, "Burst", "unlock_burst", {320, 320}, {0, 110})->SetRaycastTarget(false);
    engine::Image* icon = ui::MakeImage(content, "image", "", {170, 170}, {0, 110});
    icon->SetRaycastTarget(false);
    icon->SetPreserveAspect(true);
    panel->image = icon;
    panel->titletext = ui::MakeText(content, "titletext", "", {440, 60}, {0, -80}, 40, ui::kPanelInk);
    // Built from the same constant that Show grants, so the number shown and the amount given
    // change together.
    ui::MakeText(content, "Gift", "+" + std::to_string(kGift), {200, 60}, {0, -140}, 44, ui::kPanelInk);
    engine::Button* ok = ui::MakeButton(content, "OK", "OK", {260, 100}, {0, -235});
    ok->AddListener([ref] {
        if (!ref) return;
        AudioManage::Bt();
        ref->Close();
    });
    ui::MakeCloseButton(content, kSize, [ref] {
        if (ref) ref->Close();
    });
    // titletext is left out because Show looks its text up in the language table itself.
    ui::Translate(root, {title, ui::LabelOf(ok)});
}

} // namespace game
