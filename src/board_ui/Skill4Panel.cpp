#include "board_ui/Skill4Panel.h"

#include "board_ui/GameUI.h"
#include "data/UserData.h"
#include "play/LevelControl.h"
#include "play/PlayEvents.h"
#include "shell/UiBuild.h"

namespace game {

void Skill4Panel::ClickOKUseSKill() {
    // The board refuses a shuffle while an effect plays, just after a chain-block hit, during a
    // colour-bomb chain or another shuffle: then nothing is spent or counted.
    if (LevelControl::xipai()) {
        PlayEvents::BoosterUsed();  // the pet's task
        if (UserData::DB_SelectLevel() != UserData::GetPropsOpenLevel(PropsSkillType::PropsSkill_3))
            UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3, true, -1);
    }
    if (GameUI* ui = GameUI::instance.TryGet()) ui->CloseLastPropsSkill();
    Close();
}

void Skill4Panel::BuildTemplate(engine::GameObject& root) {
    const auto [panel, content] = ui::MakeDialogPanel<Skill4Panel>(root, {600, 520});
    engine::Text* title = ui::MakeText(content, "Title", "Shuffle the board?", {520, 80}, {0, 180}, 46, ui::kPanelInk);
    title->SetBestFit(true);
    ui::MakeImage(content, "icon", "booster_shuffle", {150, 150}, {0, 40})->SetRaycastTarget(false);
    const engine::Ref<Skill4Panel> ref = panel;
    engine::Button* cancel = ui::MakeButton(content, "Cancel", "Cancel", {220, 96}, {-125, -150}, "button_red");
    cancel->AddListener([ref] {
        if (ref) ref->Close();
    });
    engine::Button* ok = ui::MakeButton(content, "OK", "Shuffle", {220, 96}, {125, -150});
    ok->AddListener([ref] {
        if (ref) ref->ClickOKUseSKill();
    });
    ui::Translate(root, {title, ui::LabelOf(cancel), ui::LabelOf(ok)});
}

} // namespace game
