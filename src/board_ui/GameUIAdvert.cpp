// The advert bubble: with ten moves left a bubble offers a colour bomb for a rewarded video; it grows
// out of the point the player last touched and settles beside the board. Also the screen fit of the
// board's display for wide and tall screens.
#include "board_ui/GameUI.h"
#include "board_ui/TargetItem.h"
#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "play/LevelControl.h"
#include "play/board/DatavelmoraManager.h"
#include "platform/core/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/AnimSkeleton.h"
#include "shell/AudioManage.h"
#include "shell/UiBuild.h"

namespace game {

void GameUI::PD_AdFreeCSkillIsShow(engine::Vec2 pos) {
    const int moves = DatavelmoraManager::moveStep();
    if (moves == 10 && velmorasdk::checkad()) ShowAdFreeC_SkillObj(pos);
    // From 5 moves left the mascot frets at every move; from then on deliveries make it happy no more.
    if (moves <= 5) AnimaiconBu();
}

bool GameUI::AdFreeC_SkillShown() const { return AdFreeC_SkillObj && AdFreeC_SkillObj->activeSelf(); }

void GameUI::ShowAdFreeC_SkillObj(engine::Vec2 pos) {
    if (!AdFreeC_SkillObj || AdFreeC_SkillShown()) return;
    if (!levelmanagersCandy::checkNew() && targetItemTemplate && targetItemTemplate->numberint < 2) return;
    AdFreeC_SkillObj->SetActive(true);
    if (!AdFreeC_SkillObj->children().empty()) {
        engine::GameObject& bubble = *AdFreeC_SkillObj->children()[0];
        auto& rect = engine::RectTransform::Ensure(bubble);
        // Our canvases overlay the screen: the touched pixel's point on the canvas is where it grows from.
        engine::Vec3 at = engine::Canvas::WindowToWorld(pos);
        at.z = 0;
        bubble.transform().SetPosition(at);
        bubble.transform().SetLocalScale({0, 0, 1});
        engine::Tweens::Kill(&bubble);
        engine::Tweens::Sequence(&bubble)
            .Append(engine::Tweens::Scale(&bubble, 1.5f, 0.3f))
            .Append(engine::Tweens::Scale(&bubble, 1.2f, 0.25f))
            .Append(engine::Tweens::Scale(&bubble, 1.0f, 0.3f))
            .Join(engine::Tweens::AnchoredPosition(&rect, engine::Vec2{0, 0}, 0.3f));
    }
    if (engine::GameObject* holder = adFreeC_SkillAnimObj.TryGet()) {
        engine::SkeletonGraphic* skeleton = holder->GetComponent<engine::SkeletonGraphic>();
        if (!skeleton) skeleton = AnimSkeleton::AddToObject_UI(*holder, holder->name());
        if (skeleton) {
            skeleton->SetAnimation(0, "open", false);
            skeleton->AddAnimation(0, "loop", true, 0);
        }
    }
}

void GameUI::ClickAdFreeC_Skill() {
    AudioManage::Bt();
    velmorapaymanagers::ShowVideoAd("velmoraAdFreeC_Skill");
}

void GameUI::AdFreeC_SkillReward() {
    LevelControl::RangeChangeSkill(SkilltarvinType::C_SKILL);
    if (AdFreeC_SkillObj) AdFreeC_SkillObj->SetActive(false);
}

void GameUI::shipei() {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    if (w <= 0 || h <= 0) return;
    const float r = w / h;
    const float s = r > 0.562f ? (r - 0.562f) * 1.45f + 1 : 1;
    if (bgimage) bgimage->transform().SetLocalScale({s, s, 1});
    // Our top bar is pinned to the screen's top edge: on a tall screen it moves 50 units down, clear of
    // the camera's notch (50 up would push it off the screen).
    if (h / w > 1.86f && toptrs) engine::Tweens::AnchoredPosition(toptrs.Get(), engine::Vec2{0, -kTallTopBarDrop}, 0.01f);
}

void GameUI::BuildAdvertBubble(engine::GameObject& canvas, GameUI& gui) {
    // In the top bar's free right part, under the pause button: off the board and the booster bar.
    engine::GameObject* root = ui::MakeRect(&canvas, "AdFreeC_SkillObj", {160, 160});
    auto& place = engine::RectTransform::Ensure(*root);
    place.SetAnchors({1, 1}, {1, 1});
    place.SetAnchoredPosition({-120, -160});
    gui.AdFreeC_SkillObj = root;
    engine::GameObject* bubble = ui::MakeRect(root, "bubble", {160, 160});
    engine::GameObject* anim = ui::MakeRect(bubble, "adFreeC_SkillAnimObj", {160, 160});
    gui.adFreeC_SkillAnimObj = anim;
    // In the bubble: the colour bomb it offers and the video it costs.
    ui::MakeImage(bubble, "bomb", "special_colorbomb", {88, 88}, {0, 6})->SetRaycastTarget(false);
    ui::MakeImage(bubble, "video", "icon_video", {62, 50}, {46, -48})->SetRaycastTarget(false);
    engine::Button* button = ui::MakeButton(bubble, "ClickAdFreeC_Skill", "", {150, 150}, {}, "");
    button->GetComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0));
    const engine::Ref<GameUI> ref = &gui;
    button->AddListener([ref] {
        if (ref) ref->ClickAdFreeC_Skill();
    });
    root->SetActive(false);
}

} // namespace game
