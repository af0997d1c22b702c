// The crown streak's specials: after the tutorial (or at once without one) up to three specials show
// in a frame on the display and fly one by one onto random plain candies; while they are on their way
// the board takes no touch. Also the tutorial's start and its highlight of the target icon.
#include <algorithm>
#include <charconv>

#include "board_ui/BoardPieces.h"
#include "board_ui/GameUI.h"
#include "board_ui/PropsSkill.h"
#include "board_ui/TargetItem.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "play/LevelControl.h"
#include "play/board/levelmanagersCandy.h"
#include "platform/core/Expect.h"
#include "platform/io/Resources.h"
#include "platform/ui/RectTransform.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"
#include "shell/UiBuild.h"

namespace game {

namespace {

// L_SKILL and T_SKILL share one picture. A missing resource holder, an empty list or an unlisted
// kind gives a null sprite rather than an error.
engine::SpriteRef IconOf(SkilltarvinType kind) {
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    if (!res) return nullptr;
    const auto first = [](const MyResources::Sprites& list) { return list.empty() ? nullptr : list[0]; };
    switch (kind) {
    case SkilltarvinType::X_SKILL: return first(res->skillSprites_X);
    case SkilltarvinType::C_SKILL: return res->skillSprites_C;
    case SkilltarvinType::H_SKILL: return first(res->skillSprites_H);
    case SkilltarvinType::V_SKILL: return first(res->skillSprites_V);
    case SkilltarvinType::T_SKILL:
    case SkilltarvinType::L_SKILL: return first(res->skillSprites_T);
    default: return nullptr;
    }
}

void Place(const engine::Ref<engine::GameObject>& icon, engine::Vec3 at) {
    if (icon) icon->transform().SetLocalPosition(at);
}

} // namespace

std::vector<SkilltarvinType> GameUI::GetSendSkill() {
    const int streak = UserData::DB_BraskCrownNumber();
    if (streak <= 0 || !LevelControl::CrownDue()) return {};
    LevelControl::PlayCrown(false);
    std::vector<SkilltarvinType> kinds = {SkilltarvinType::V_SKILL};
    levelmanagersCandy::DropCreateSkill -= 0.1f;
    if (streak >= 2) {
        kinds.push_back(SkilltarvinType::L_SKILL);
        levelmanagersCandy::DropCreateSkill -= 0.15f;
    }
    if (streak >= 3) {
        kinds.push_back(SkilltarvinType::C_SKILL);
        levelmanagersCandy::DropCreateSkill -= 0.2f;
    }
    // The unqualified name is this display's text label; the qualified one is the number. to_chars
    // writes no terminating zero, so the string is built up to the returned end.
    if (DropCreateSkill) {
        char buf[32];
        const auto end = std::to_chars(buf, buf + sizeof buf, levelmanagersCandy::DropCreateSkill).ptr;
        DropCreateSkill->SetText(std::string(buf, end));
    }
    return kinds;
}

void GameUI::SendSkill() { StartRoutine(IESendSkill()); }

engine::Routine GameUI::IESendSkill() {
    const std::vector<SkilltarvinType> kinds = GetSendSkill();
    if (kinds.empty()) co_return;
    // Held as references because the routine sleeps between picking the pieces and using them;
    // TryGet later tells whether a piece still exists.
    std::vector<engine::Ref<Obj>> candidates;
    boardpieces::ForUncoveredPieces([&candidates](Obj& piece) {
        if (boardpieces::PlainIdleCandy(piece)) candidates.emplace_back(&piece);
    });
    if (candidates.empty()) co_return;
    Ulti::UpsetArr(candidates);
    // The shortest list decides: 3 kinds with only 2 plain candies send 2, and the last kind is
    // dropped. Below n, one index is valid in kinds, candidates and SendSkillObj alike.
    const size_t n = std::min({kinds.size(), candidates.size(), SendSkillObj.size()});
    candidates.resize(n);

    for (size_t j = 0; j < n; ++j)
        if (engine::GameObject* icon = SendSkillObj[j].TryGet()) {
            icon->SetActive(true);
            if (auto* image = icon->GetComponent<engine::Image>()) image->SetSprite(IconOf(kinds[j]));
        }
    // Three icons keep the places BuildStartSpecials gave them, x -78, 2 and 82. One or two are
    // moved towards the middle, with a background to match.
    const std::vector<engine::SpriteRef>* background = &BgSp3;
    if (n == 1) {
        Place(SendSkillObj[0], {0, 52, 0});
        background = &BgSp1;
    } else if (n == 2) {
        Place(SendSkillObj[0], {-32, 52, 0});
        Place(SendSkillObj[1], {45, 52, 0});
        background = &BgSp2;
    }
    if (!SendSkillObjBG.empty() && SendSkillObjBG[0] && !background->empty()) SendSkillObjBG[0]->SetSprite((*background)[0]);

    // Raised only after the early exits above, so a level with nothing to send never sets it. Any
    // new exit from here on has to clear it again.
    bsendskilling = true;
    if (SendSkillObjX) SendSkillObjX->SetActive(true);
    AudioManage::Play3DME("quoltobj_fish_out");
    if (gameUIAnim) gameUIAnim->Play("gamestartsendskill");
    // With three specials they leave at 1.0, 1.2 and 1.4 seconds, and the frame closes at 1.9.
    co_await engine::WaitSeconds(0.8f);
    for (size_t i = 0; i < n; ++i) {
        co_await engine::WaitSeconds(0.2f);
        AudioManage::Play3DME("quoltobj_portal");
        // The icon is hidden even when its candy is gone, so the frame empties in step; sendSkill
        // still receives the hidden object.
        engine::GameObject* icon = SendSkillObj[i].TryGet();
        if (icon) icon->SetActive(false);
        // The candy may have gone meanwhile (a cascade of the first drops): its special is not sent.
        if (Obj* piece = candidates[i].TryGet(); piece && icon) LevelControl::sendSkill(icon, piece, kinds[i]);
    }
    co_await engine::WaitSeconds(0.5f);
    AudioManage::Play3DME("quoltobj_fish_out");
    bsendskilling = false;
    if (SendSkillObjX) SendSkillObjX->SetActive(false);
}

// When there is a tutorial object this only shows it and starts no specials; SendSkill is the
// separate entry that starts them.
engine::Routine GameUI::GuideIE() {
    co_await engine::WaitSeconds(1.4f);
    if (GuideUIObj) GuideUIObj->SetActive(true);
    else StartRoutine(IESendSkill());
}

// A hidden icon is not raised, whereas ClearHightLayer resets the icon whether it is visible or
// not.
void GameUI::SetTargetHightLayer() {
    if (targetItemTemplate && targetItemTemplate->gameObject().activeSelf()) targetItemTemplate->SetHightLayer();
}

// An index outside the list, or a button that is gone, raises nothing and returns a default Vec2.
engine::Vec2 GameUI::SetPropsHightLayer(int index) {
    PropsSkill* button = index >= 0 && index < int(propsSkills.size()) ? propsSkills[size_t(index)].TryGet() : nullptr;
    if (!button) return {};
    button->SetHightLayer();
    return button->transform().position().xy();
}

void GameUI::ClearHightLayer() {
    if (targetItemTemplate) targetItemTemplate->ClearHightLayer();
    for (const engine::Ref<PropsSkill>& button : propsSkills)
        if (button) button->ClearHightLayer();
}

} // namespace game

namespace game {

void GameUI::BuildStartSpecials(engine::GameObject& bottom, GameUI& gui) {
    engine::GameObject* frame = ui::MakeRect(&bottom, "SendSkillObjX", {280, 150}, {40, 70});
    gui.SendSkillObjX = frame;
    engine::Image* bg = ui::MakeImage(frame, "SendSkillObjBG", "sendskill_bg3", {280, 120}, {0, 52});
    bg->SetRaycastTarget(false);
    gui.SendSkillObjBG.emplace_back(bg);
    for (const char* name : {"sendskill_bg1", "sendskill_bg2", "sendskill_bg3"}) {
        // Index 12 is the digit that follows the twelve letters of "sendskill_bg", so each sprite
        // lands in the set for that number of icons.
        std::vector<engine::SpriteRef>& set = name[12] == '1' ? gui.BgSp1 : name[12] == '2' ? gui.BgSp2 : gui.BgSp3;
        set.push_back(engine::Resources::LoadSprite(name));
    }
    const float xs[] = {-78, 2, 82};
    for (int i = 0; i < 3; ++i) {
        engine::Image* icon = ui::MakeImage(frame, "SendSkillObj" + std::to_string(i), "", {76, 76}, {xs[i], 52});
        icon->SetRaycastTarget(false);
        icon->SetPreserveAspect(true);
        icon->gameObject().SetActive(false);
        gui.SendSkillObj.emplace_back(&icon->gameObject());
    }
    // The frame and its icons start hidden; IESendSkill shows as many icons as it sends and then
    // the frame.
    frame->SetActive(false);
}

} // namespace game
