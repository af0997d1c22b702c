#include "meta/BuyLovePanelUI.h"

#include "meta/StandInDialog.h"
#include "meta/TopUIPanel.h"
#include "platform/core/Statics.h"
#include "shell/Transition.h"

namespace game {

namespace {
engine::StaticReset reset_("BuyLovePanelUI", [] { BuyLovePanelUI::instance.Reset(); });
}

void BuyLovePanelUI::Show(const UIArgs& objs) {
    instance = this;
    MyUIBase::Show(objs);
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->HideTop();
}

void BuyLovePanelUI::Close() {
    instance.Reset();
    MyUIBase::Close();
    if (Transition::currentSceneType == SceneType::velmoragamein) return;
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->ShowTop();
}

void BuyLovePanelUI::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<BuyLovePanelUI>();
    StandInDialog::Build(root, *panel, "Lives", "reward_life", [ref = engine::Ref<BuyLovePanelUI>(panel)] {
        if (ref) ref->Close();
    });
}

} // namespace game
