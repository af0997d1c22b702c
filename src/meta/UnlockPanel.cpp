#include "meta/UnlockPanel.h"

#include <any>

#include "board_ui/PlayPanel.h"
#include "data/UserData.h"
#include "meta/StandInDialog.h"
#include "shell/MyResources.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"

namespace game {

void UnlockPanel::Show(const UIArgs& objs) {
    const PropsSkillType* type = objs.empty() ? nullptr : std::any_cast<PropsSkillType>(&objs[0]);
    if (!type) return Refuse("the booster to introduce is missing");
    MyUIBase::Show(objs);
    currentPropsSkillType = *type;
    UserData::DB_PropsSkill_OpenState_UI(currentPropsSkillType, true, true);
    UserData::DB_PropsSkill_OpenState(currentPropsSkillType, true, true);
    UserData::DB_PropsSkill(currentPropsSkillType, true, kGift);
    if (image && MyResources::instance) image->SetSprite(MyResources::instance->GetRewardPropsSkillSprite(currentPropsSkillType));
}

void UnlockPanel::Close() {
    MyUIBase::Close();
    if (Transition::currentSceneType == SceneType::velmoragamein) MyUiManager::OpenUI<PlayPanel>();
}

void UnlockPanel::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<UnlockPanel>();
    panel->image = StandInDialog::Build(root, *panel, "New booster!", "", [ref = engine::Ref<UnlockPanel>(panel)] {
        if (ref) ref->Close();
    });
}

} // namespace game
