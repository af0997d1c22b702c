#include "meta/HotGift1Pane.h"

#include "board_ui/GameUI.h"
#include "board_ui/PlayPanel.h"
#include "meta/StandInDialog.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"

namespace game {

void HotGift1Pane::Close() {
    MyUIBase::Close();
    LeadOn();
}

void HotGift1Pane::LeadOn() {
    GameUI* ui = GameUI::instance.TryGet();
    if (ui && ui->loseshowbuy) {
        ui->loseshowbuy = false;
        ui->Lose();
    } else if (Transition::currentSceneType == SceneType::velmoragamein) {
        MyUiManager::OpenUI<PlayPanel>();
    }
}

void HotGift1Pane::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<HotGift1Pane>();
    StandInDialog::Build(root, *panel, "Special offer", "gift_box", [ref = engine::Ref<HotGift1Pane>(panel)] {
        if (ref) ref->Close();
    });
}

} // namespace game
