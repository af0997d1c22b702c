#include "board_ui/LoseBuyStepPanel.h"

#include "board_ui/GameUI.h"
#include "data/LevelResult.h"
#include "data/UserData.h"
#include "play/LevelControl.h"
#include "play/board/DatavelmoraManager.h"
#include "platform/core/Statics.h"
#include "shell/AudioManage.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("LoseBuyStepPanel", [] { LoseBuyStepPanel::showCount = 0; });
} // namespace

int LoseBuyStepPanel::Price(int k, int passLevel) {
    if (passLevel > 100) return 100 * k + 300;
    if (passLevel > 50) return 100 * k + 200;
    return 100 * k + 100;
}

void LoseBuyStepPanel::Show(const UIArgs& objs) {
    MyUIBase::Show(objs);
    AudioManage::Play3DME("quoltnomove");
    showCount += 1;
    coin = Price(showCount, UserData::DB_PassLevel());
    if (MycoinTexts) MycoinTexts->SetText(std::to_string(UserData::DB_Coin()));
    for (const engine::Ref<engine::Text>& label : coinTexts)
        if (label) label->SetText(std::to_string(coin));
}

void LoseBuyStepPanel::ClickBuyStep() {
    if (UserData::DB_Coin() < coin) return;
    UserData::DB_Coin(UserData::DB_Coin() - coin);
    Reward();
}

void LoseBuyStepPanel::Reward() {
    DatavelmoraManager::moveStep(DatavelmoraManager::moveStep() + kMoves);
    Close();
    LevelControl::Unpause();
    if (GameUI* ui = GameUI::instance.TryGet()) ui->RefreshMoveStep();
    // The hint starts again as after a move: a board left without moves gets its shuffle.
    LevelControl::ClearWarn();
}

void LoseBuyStepPanel::ClickClose() {
    LevelResult::gameEndState = GameEndState::Lose;
    Close();
    const int level = UserData::DB_SelectLevel();
    if (auto it = GameUI::level_Lose5Count.find(level); it != GameUI::level_Lose5Count.end()) it->second += 1;
    if (GameUI* ui = GameUI::instance.TryGet()) ui->Lose();
}

void LoseBuyStepPanel::BuildTemplate(engine::GameObject& root) {
    engine::RectTransform::Ensure(root).StretchToParent();
    auto* panel = root.AddComponent<LoseBuyStepPanel>();
    panel->canEesClose = false;  // the back key does not give up for the player
    const ui::Dialog dialog = ui::MakeDialog(root, *panel, {600, 560});
    dialog.frame->SetRaycastTarget(false);
    engine::GameObject* content = dialog.content;
    ui::MakeText(content, "Title", "Out of moves!", {540, 90}, {0, 210}, 52, ui::kPanelInk);
    ui::MakeText(content, "Offer", "+" + std::to_string(kMoves) + " moves", {540, 80}, {0, 110}, 46, ui::kPanelInk);
    ui::MakeImage(content, "coinIcon", "reward_coin", {56, 56}, {-110, 20})->SetRaycastTarget(false);
    panel->MycoinTexts = ui::MakeText(content, "MycoinTexts", "", {200, 60}, {10, 20}, 40, ui::kPanelInk);
    engine::Ref<LoseBuyStepPanel> ref = panel;
    engine::Button* buy = ui::MakeButton(content, "BuyStep", "", {280, 100}, {0, -80});
    buy->AddListener([ref] {
        if (ref) ref->ClickBuyStep();
    });
    ui::MakeImage(&buy->gameObject(), "coinIcon", "reward_coin", {48, 48}, {-60, 0})->SetRaycastTarget(false);
    panel->coinTexts.push_back(ui::MakeText(&buy->gameObject(), "coinText", "", {140, 60}, {30, 0}, 40));
    ui::MakeButton(content, "GiveUp", "Give up", {220, 80}, {0, -200})->AddListener([ref] {
        if (ref) ref->ClickClose();
    });
}

} // namespace game
