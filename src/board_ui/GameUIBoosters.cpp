// The booster bar of the board display: arming and releasing the in-level boosters, the banner of the
// armed one, and the buttons' redraws.
#include "board_ui/GameUI.h"
#include "board_ui/PropsSkill.h"
#include "board_ui/PropsSkillBG.h"
#include "play/LevelControl.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
void ShowMascot(GameUI& ui, bool on) {
    if (ui.animaiconGame) ui.animaiconGame->SetActive(on);
}
} // namespace

bool GameUI::ShowProPsSkillUseBG(PropsSkillType propsSkillType, PropsSkill* propsSkill) {
    // The previous button must be released before lastPropsSkill is overwritten below, since that
    // reference is what tells which button was tapped. A second tap on the same button skips this
    // and is settled by the banner test. With no banner that test can't pass, so every tap arms.
    if (PropsSkill* last = lastPropsSkill.TryGet(); last && last != propsSkill) last->ClosePropsClick();
    PropsSkillBG* banner = propsSkillBG.TryGet();
    if (banner && banner->Visible() && banner->PD(propsSkillType)) {
        banner->Hide();
        ShowMascot(*this, true);
        propsSkillReadyIng = false;
        // The button's type has to be read before the Reset. The touched piece is restored here
        // for PropsSkill_2 alone, because arming any other type has already restored it further
        // down.
        if (const PropsSkill* last = lastPropsSkill.TryGet(); last && last->propsSkillType == PropsSkillType::PropsSkill_2)
            CloseGameManagerSelectObj();
        lastPropsSkill.Reset();
        return false;
    }
    propsSkillReadyIng = true;
    if (banner) banner->Show(propsSkillType);
    ShowMascot(*this, false);
    lastPropsSkill = propsSkill;
    if (propsSkillType != PropsSkillType::PropsSkill_2) CloseGameManagerSelectObj();
    return true;
}

// The type goes unused, and this method itself leaves the banner, the mascot and
// propsSkillReadyIng as they are.
void GameUI::ShowProPsSkillUseBG2(PropsSkillType, PropsSkill* propsSkill) {
    if (PropsSkill* last = lastPropsSkill.TryGet(); last && last != propsSkill) last->ClosePropsClick();
    lastPropsSkill = propsSkill;
}

void GameUI::CloseLastPropsSkill() {
    if (PropsSkill* last = lastPropsSkill.TryGet()) last->ClosePropsClick();
    lastPropsSkill.Reset();
    propsSkillReadyIng = false;
    if (PropsSkillBG* banner = propsSkillBG.TryGet()) banner->Hide();
    ShowMascot(*this, true);
    CloseGameManagerSelectObj();
}

void GameUI::CloseGameManagerSelectObj() { LevelControl::ClearTouchedSize(); }

void GameUI::RefreshPropsSkill() {
    for (const engine::Ref<PropsSkill>& button : propsSkills)
        if (PropsSkill* b = button.TryGet()) b->RefreshCount();
}

void GameUI::RefreshPropsSkillAnim() {
    for (const engine::Ref<PropsSkill>& button : propsSkills)
        if (PropsSkill* b = button.TryGet()) b->PlayAnim("PropsSkillAnim");
}

// Needs the GameUI already on the canvas, as Build arranges, or no bar is made. Buttons are
// appended in the order of their types, so a button's place in propsSkills matches its type's
// number; a second call would append four more.
void GameUI::BuildBoosterBar(engine::GameObject& bottom, engine::GameObject& canvas) {
    auto* ui = canvas.GetComponent<GameUI>();
    if (!ui) return;
    const PropsSkillType order[] = {PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1,
                                    PropsSkillType::PropsSkill_2, PropsSkillType::PropsSkill_3};
    engine::GameObject* bar = ui::MakeRect(&bottom, "propsSkills", {540, 150}, {90, 10});
    // The centres fall at x = -198, -66, 66 and 198, symmetric about the bar's middle.
    for (int i = 0; i < 4; ++i)
        ui->propsSkills.emplace_back(PropsSkill::Build(bar, order[i], {-198.0f + 132.0f * float(i), 0}));
    ui->propsSkillBG = PropsSkillBG::Build(&canvas, {0, 330});
}

} // namespace game
