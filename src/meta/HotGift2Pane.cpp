#include "meta/HotGift2Pane.h"

#include "board_ui/GameUI.h"
#include "board_ui/PlayPanel.h"
#include "meta/StandInDialog.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"

namespace game {

void HotGift2Pane::Close() {
    MyUIBase::Close();
    GameUI* ui = GameUI::instance.TryGet();
    if (ui && ui->loseshowbuy) {
        ui->loseshowbuy = false;
        ui->Lose();
    } else if (Transition::currentSceneType == SceneType::velmoragamein) {
        MyUiManager::OpenUI<PlayPanel>();
    }
}

void HotGift2Pane::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<HotGift2Pane>();
    StandInDialog::Build(root, *panel, "Special offer", "gift_box", [ref = engine::Ref<HotGift2Pane>(panel)] {
        if (ref) ref->Close();
    });
}

} // namespace game
