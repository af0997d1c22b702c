/*
 * Draws a booster button and turns its taps into arming, a shuffle prompt or the shop.
 * RefreshCount reads the saved stock and opened flag and settles on locked, free or stocked.
 * PlayAnim and ClickPropsSkill rely on what it leaves behind, the active state of lockObj and the
 * isUn flag, so it has to run before them; Start sees to that. GameUI answers whether a tap armed
 * the booster, and the clip and the glow follow that answer.
 */
#include "board_ui/PropsSkill.h"

#include "board_ui/BuySkillPanel.h"
#include "board_ui/GameUI.h"
#include "board_ui/GuideUI.h"
#include "board_ui/Skill4Panel.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "play/LevelControl.h"
#include "play/board/DatavelmoraManager.h"
#include "shell/MyResources.h"
#include "shell/MyUiManager.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
// Reads the object's own active flag; an unset reference counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }
void ShowImage(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->gameObject().SetActive(on);
}
void ShowText(const engine::Ref<engine::Text>& text, bool on) {
    if (text) text->gameObject().SetActive(on);
}
} // namespace

void PropsSkill::Start() { RefreshCount(); }

// ---- display

void PropsSkill::RefreshCount() {
    if (image && MyResources::instance) image->SetSprite(MyResources::instance->GetRewardPropsSkillSprite(propsSkillType));
    int count = UserData::DB_PropsSkill(propsSkillType, false, 0);
    const int unlock = UserData::GetPropsOpenLevel(propsSkillType);
    const bool unlockLevel = UserData::DB_SelectLevel() == unlock;
    if (!UserData::DB_PropsSkill_OpenState(propsSkillType, false, false)) {
        // With unlock level 10, 8 levels passed, level 9 selected and no stock, the button shows
        // the lock and "Lv.10". With 9 passed and level 10 selected it falls through to the free
        // state and stores nothing.
        if (UserData::DB_PassLevel() < unlock) {
            if (count <= 0 && !unlockLevel) {
                SetActive(redObj, false);
                SetActive(lockObj, true);
                ShowImage(image, false);
                ShowText(lvText, true);
                if (lvText) lvText->SetText("Lv." + std::to_string(unlock));
                return;
            }
            // Stock given before the unlock opens the booster for good; the free unlock level stores nothing.
            if (count > 0) UserData::DB_PropsSkill_OpenState(propsSkillType, true, true);
        } else {
            UserData::DB_PropsSkill_OpenState(propsSkillType, true, true);
            // The stock is read again after the flag is stored, so the badge shows the number as
            // it stands after the opening.
            count = UserData::DB_PropsSkill(propsSkillType, false, 0);
        }
    }
    // The lock goes first, because PlayAnim does nothing while lockObj is active.
    SetActive(lockObj, false);
    ShowText(lvText, false);
    SetActive(fx_Obj, false);
    ShowImage(image, true);
    if (unlockLevel) {
        // Set before PlayAnim, which refuses the active clip at zero stock unless isUn is true.
        isUn = true;
        SetActive(redObj, false);
        SetActive(unObj, true);
        PlayAnim("PropsSkillAnim");
        return;
    }
    isUn = false;
    SetActive(unObj, false);
    SetActive(redObj, true);
    if (countText) countText->SetText(std::to_string(count));
    // At zero stock the plus covers the number, matching the tap, which then leads to the shop.
    SetActive(addObj, count <= 0);
}

void PropsSkill::PlayAnim(const std::string& name) {
    if (Shown(lockObj) || !anim) return;
    // The idle clip needs at least kFewMoves moves left, so it plays at 6 and not at 5. It is also
    // held back on the free level, where the active clip goes on.
    if (name == "PropsSkillIdleAnim" && (DatavelmoraManager::moveStep() < kFewMoves || isUn)) return;
    if (name == "PropsSkillAnim" && UserData::DB_PropsSkill(propsSkillType, false, 0) <= 0 && !isUn) return;
    // The callers' names differ from the clip names; anything but "PropsSkillAnim" ends up as the
    // idle clip.
    anim->Play(name == "PropsSkillAnim" ? "PropsSvelmorakillAnim" : "PropsSvelmorakillIdleAnim");
}

void PropsSkill::ClosePropsClick() {
    RefreshCount();
    PlayAnim("PropsSkillIdleAnim");
    // RefreshCount returns early for a locked button, before it reaches the glow, so the glow is
    // put out here as well.
    SetActive(fx_Obj, false);
}

void PropsSkill::SetHightLayer() {
    if (canvas) canvas->SetOverrideSorting(true);
}

void PropsSkill::ClearHightLayer() {
    if (canvas) canvas->SetOverrideSorting(false);
}

// ---- the tap

bool PropsSkill::Tappable() const {
    // A missing GameUI counts as not won. The button's listener makes this test; ClickPropsSkill
    // does not repeat it, so a direct call skips it.
    const GameUI* ui = GameUI::instance.TryGet();
    return !(ui && ui->isWin) && !LevelControl::BoardLocked();
}

void PropsSkill::ClickPropsSkill() {
    GameUI* ui = GameUI::instance.TryGet();
    if (!ui) return;
    // A tutorial step that shows this booster: the tap arms or disarms it and the step moves on.
    if (GuideUI::isGuideIng && GuideUI::instance && GuideUI::instance->propsIndex == int(propsSkillType)) {
        // This branch comes before the lock and stock tests, so the guided tap works whatever the
        // stock is. Its return keeps the same tap from toggling the booster a second time below.
        const bool armed = ui->ShowProPsSkillUseBG(propsSkillType, this);
        PlayAnim(armed ? "PropsSkillAnim" : "PropsSkillIdleAnim");
        SetActive(fx_Obj, armed);
        GuideUI::ClickNextStep();
        return;
    }
    if (Shown(lockObj)) return;
    if (UserData::DB_PropsSkill(propsSkillType, false, 0) > 0 || isUn) {
        if (propsSkillType == PropsSkillType::PropsSkill_3) {
            if (GuideUI::instance) GuideUI::ClickNextStep();
            // The shuffle needs no cell, so it asks for confirmation instead of arming. No stock
            // is taken here: Skill4Panel takes one after the shuffle has started, and none on the
            // unlock level.
            ui->ShowProPsSkillUseBG2(propsSkillType, this);
            MyUiManager::OpenUI<Skill4Panel>();
            return;
        }
        const bool armed = ui->ShowProPsSkillUseBG(propsSkillType, this);
        if (armed && ui->animaiconGame) ui->animaiconGame->SetActive(false);
        PlayAnim(armed ? "PropsSkillAnim" : "PropsSkillIdleAnim");
        SetActive(fx_Obj, armed);
        return;
    }
    if (ui->animaiconGame) ui->animaiconGame->SetActive(true);
    ui->CloseLastPropsSkill();
    // The shop is told which booster to sell through the matching reward type, not the booster
    // type itself.
    MyUiManager::OpenUI<BuySkillPanel>({Ulti::PropsToRewardType(propsSkillType)});
}

// ---- the button as built

PropsSkill* PropsSkill::Build(engine::GameObject* parent, PropsSkillType type, engine::Vec2 at) {
    const std::string name = "PropsSkill" + std::to_string(int(type));
    engine::Image* frame = ui::MakeImage(parent, name, "slot_bg", {124, 124}, at);
    engine::GameObject* button = &frame->gameObject();
    auto* skill = button->AddComponent<PropsSkill>();
    skill->propsSkillType = type;
    skill->canvas = button->AddComponent<engine::Canvas>();
    skill->canvas->SetSortingOrder(kHighLayer);
    skill->anim = button->AddComponent<engine::LegacyAnimation>();
    skill->anim->SetClips("propsskill");
    // The listener holds a Ref, so a tap after the button is gone does nothing. Tappable is asked
    // at the tap, since the board's state changes while the button stands.
    button->AddComponent<engine::Button>()->AddListener([ref = engine::Ref<PropsSkill>(skill)] {
        if (ref && ref->Tappable()) ref->ClickPropsSkill();
    });
    const auto picture = [button](const std::string& part, const std::string& sprite, engine::Vec2 size, engine::Vec2 p) {
        engine::Image* img = ui::MakeImage(button, part, sprite, size, p);
        // The pictures lie over the frame and would otherwise take the tap meant for its button.
        img->SetRaycastTarget(false);
        return img;
    };
    // Back to front: the armed glow, the icon, the lock with its level, the badges.
    skill->fx_Obj = &picture("fx_Obj", "booster_armed", {164, 164}, {0, 0})->gameObject();
    skill->image = picture("image", "", {92, 92}, {0, 4});
    skill->image->SetPreserveAspect(true);
    skill->lockObj = &picture("lockObj", "slot_lock", {70, 80}, {0, 14})->gameObject();
    skill->lvText = ui::MakeText(button, "lvText", "", {130, 40}, {0, -36}, 26);
    engine::GameObject* red = &picture("redObj", "slot_count", {48, 48}, {42, -42})->gameObject();
    skill->redObj = red;
    skill->countText = ui::MakeText(red, "countText", "0", {50, 50}, {0, 1}, 28);
    // The plus and the number are children of the badge, so hiding redObj, as the locked and free
    // states do, hides both.
    engine::Image* add = ui::MakeImage(red, "addObj", "slot_plus", {50, 50}, {0, 0});
    add->SetRaycastTarget(false);
    skill->addObj = &add->gameObject();
    engine::GameObject* free = &picture("unObj", "booster_free", {96, 44}, {0, -50})->gameObject();
    skill->unObj = free;
    ui::MakeText(free, "text", "Free", {96, 44}, {0, 1}, 26);
    // These parts start hidden; RefreshCount, first called from Start, brings out the ones the
    // state needs.
    for (auto* g : {skill->fx_Obj.Get(), skill->lockObj.Get(), &skill->lvText->gameObject(), skill->addObj.Get(), skill->unObj.Get()})
        g->SetActive(false);
    return skill;
}

} // namespace game
