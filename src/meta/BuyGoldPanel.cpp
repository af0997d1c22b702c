#include "meta/BuyGoldPanel.h"

#include "meta/StandInDialog.h"
#include "meta/TopUIPanel.h"
#include "platform/core/Statics.h"
#include "shell/Transition.h"

namespace game {

namespace {
engine::StaticReset reset_("BuyGoldPanel", [] { BuyGoldPanel::instance.Reset(); });
}

void BuyGoldPanel::Show(const UIArgs& objs) {
    MyUIBase::Show(objs);
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->HideTop();
    instance = this;
}

void BuyGoldPanel::Close() {
    instance.Reset();
    MyUIBase::Close();
    if (Transition::currentSceneType == SceneType::velmoragamein) return;
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->ShowTop_H();
}

void BuyGoldPanel::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<BuyGoldPanel>();
    StandInDialog::Build(root, *panel, "Coins", "coin_pile", [ref = engine::Ref<BuyGoldPanel>(panel)] {
        if (ref) ref->Close();
    });
}

} // namespace game
