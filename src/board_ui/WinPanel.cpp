#include "board_ui/WinPanel.h"

#include "board_ui/GameUI.h"
#include "bridge/velmorasdk.h"
#include "data/LevelResult.h"
#include "data/UserData.h"
#include "play/board/levelmanagersCandy.h"
#include "platform/core/Statics.h"
#include "shell/AudioManage.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("WinPanel", [] { WinPanel::action.Reset(); });

using ui::kPanelInk;
const engine::Color kStarOff(0.35f, 0.3f, 0.4f, 1);
} // namespace

void WinPanel::Show(const UIArgs& objs) {
    UserData::DB_BraskStarBoxCount(UserData::DB_BraskStarBoxCount() + 3);
    MyUIBase::Show(objs);
    action = this;
    if (overtext) overtext->SetText("");
    AudioManage::Play3DME("quoltcheer");
    const int coin = LevelResult::gameEndData.coin;
    if (coinText) coinText->SetText(std::to_string(UserData::DB_Coin()));
    if (reward1text) reward1text->SetText("+" + std::to_string(coin));
    for (size_t i = 0; i < stars.size(); ++i)
        if (auto* img = stars[i] ? stars[i]->GetComponent<engine::Image>() : nullptr)
            img->SetColor(int(i) < LevelResult::gameEndData.star ? engine::Color::White() : kStarOff);
    clickcontine = false;
    if (continuebtn) continuebtn->SetActive(true);
    const int pass = UserData::DB_PassLevel();
    if (pass <= 5 || pass == 10 || pass == 20 || pass == 50) velmorasdk::googleeventone("prynd" + std::to_string(pass));
}

void WinPanel::clickcontinue() {
    if (clickcontine) return;
    clickcontine = true;
    const int coin = LevelResult::gameEndData.coin;
    if (overtext) overtext->SetText("+" + std::to_string(coin));
    if (continuebtn) continuebtn->SetActive(false);
    FlyCoin(coin);
}

void WinPanel::FlyCoin(int coin) {
    UserData::DB_Coin(UserData::DB_Coin() + coin);
    if (coinText) coinText->SetText(std::to_string(UserData::DB_Coin()));
    StartRoutine(IEClose());
}

engine::Routine WinPanel::IEClose() {
    co_await engine::WaitSeconds(3);
    myclose();
}

void WinPanel::myclose() {
    Close();
    if (GameUI* ui = GameUI::instance.TryGet()) levelmanagersCandy::level(ui->nowplaylevel + 1);
    Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, true);
}

void WinPanel::BuildTemplate(engine::GameObject& root) {
    engine::RectTransform::Ensure(root).StretchToParent();
    auto* panel = root.AddComponent<WinPanel>();
    const ui::Dialog dialog = ui::MakeDialog(root, *panel, {600, 560});
    dialog.frame->SetRaycastTarget(false);
    engine::GameObject* content = dialog.content;
    ui::MakeText(content, "Title", "Level complete!", {540, 90}, {0, 210}, 52, kPanelInk);
    for (int i = 0; i < 3; ++i) {
        engine::Image* star = ui::MakeImage(content, "star" + std::to_string(i + 1), "hud_star", {96, 96},
                                            {-120.0f + 120.0f * float(i), 100});
        star->SetRaycastTarget(false);
        panel->stars.push_back(&star->gameObject());
    }
    ui::MakeImage(content, "coinIcon", "reward_coin", {56, 56}, {-110, -10})->SetRaycastTarget(false);
    panel->coinText = ui::MakeText(content, "coinText", "", {200, 60}, {10, -10}, 40, kPanelInk);
    panel->reward1text = ui::MakeText(content, "reward1text", "", {200, 60}, {0, -80}, 40, kPanelInk);
    panel->overtext = ui::MakeText(content, "overtext", "", {200, 60}, {170, -10}, 36, kPanelInk);
    engine::Ref<WinPanel> ref = panel;
    engine::Button* cont = ui::MakeButton(content, "continuebtn", "Continue", {280, 100}, {0, -190});
    cont->AddListener([ref] {
        if (ref) ref->clickcontinue();
    });
    panel->continuebtn = &cont->gameObject();
}

} // namespace game
