// The templates of the chest panels and of the reward object that flies out of a chest.
#include "meta/BoxPanelBase.h"
#include "shell/AnimSkeleton.h"
#include "shell/AudioManage.h"
#include "shell/UiBuild.h"

namespace game {

using engine::GameObject;
using engine::Vec2;

namespace {
// Offsets from the middle of the dialog's content, with y growing upwards: the chest sits at the
// top, the slots below it and the buttons at the bottom.
constexpr float kChestY = 200;
constexpr float kSlotsY = -110, kSlotGap = 200;
constexpr float kButtonsY = -380;

// Starts hidden, because Sparkle switches it on when its moment comes, and ignores taps so that it
// never covers a button.
engine::Image* Burst(GameObject* parent, const std::string& name, const std::string& sprite) {
    engine::Image* img = ui::MakeImage(parent, name, sprite, {300, 300});
    img->SetRaycastTarget(false);
    img->gameObject().SetActive(false);
    return img;
}
} // namespace

// BuildObj finds these children by name and skips a name it cannot find, so a renamed child would
// stay blank without an error. Earlier children lie behind later ones: "par" glows behind the
// background, "par2" over everything.
void BoxPanelBase::BuildRewardObjTemplate(GameObject& root) {
    engine::RectTransform::Ensure(root).SetSizeDelta({240, 300});
    Burst(&root, "par", "box_sparkle");
    ui::MakeImage(&root, "bg", "box_reward_bg", {230, 230}, {0, 20})->SetRaycastTarget(false);
    engine::Image* icon = ui::MakeImage(&root, "Img", "", {140, 140}, {0, 24});
    icon->SetRaycastTarget(false);
    icon->SetPreserveAspect(true);
    engine::Text* amount = ui::MakeText(&root, "Text", "", {220, 70}, {0, -78}, 58, ui::kPanelInk);
    amount->SetBestFit(true);
    // Same height as the amount above, since a prize shows either its amount or its minutes.
    ui::MakeImage(&root, "timeimg", "reward_time", {170, 74}, {0, -78})->SetRaycastTarget(false);
    engine::Text* time = ui::MakeText(&root, "timetext", "", {110, 60}, {18, -78}, 44);
    time->SetBestFit(true);
    engine::Text* title = ui::MakeText(&root, "title", "", {260, 56}, {0, -140}, 40, ui::kPanelInk);
    title->SetBestFit(true);
    Burst(&root, "par2", "box_ring");
    // The template itself stays inactive; BuildObj activates each copy it makes.
    root.SetActive(false);
}

// Stores the views, buttons and slots in the panel's own fields, which the handlers switch on and
// off. The chest is only returned, not put into panel.skeleton, so the caller decides where it
// belongs.
BoxPanelBase::Built BoxPanelBase::BuildPanel(GameObject& root, BoxPanelBase& panel, const std::string& chest,
                                             const std::string& title) {
    const engine::Color white = engine::Color::White();
    engine::RectTransform::Ensure(root).StretchToParent();
    const ui::Dialog dialog = ui::MakeDialog(root, panel, kSize);
    dialog.frame->SetRaycastTarget(false);
    GameObject* content = dialog.content;
    ui::MakeImage(content, "ribbon", "panel_ribbon", {500, 126}, {0, kSize.y / 2 - 6})->SetRaycastTarget(false);
    engine::Text* heading = ui::MakeText(content, "Title", title, {400, 76}, {0, kSize.y / 2 + 4}, 44, white);
    heading->SetBestFit(true);

    // The chest, with the rays of its last reward behind it, and the three places of the rewards.
    engine::Image* rays = ui::MakeImage(content, "boxFx", "box_rays", {560, 560}, {0, kChestY});
    rays->SetRaycastTarget(false);
    rays->gameObject().SetActive(false);
    panel.boxFx = &rays->gameObject();
    GameObject* chestObj = ui::MakeRect(content, "skeleton", {360, 360}, {0, kChestY});
    engine::SkeletonGraphic* sk = AnimSkeleton::AddToObject_UI(*chestObj, chest);
    // Gives x = -200, 0 and 200 for i = 0, 1 and 2. The order in poss is the order in which the
    // prizes land.
    for (int i = 0; i < kPlaces; ++i)
        panel.poss.emplace_back(ui::MakeRect(content, "pos" + std::to_string(i), {10, 10},
                                             {kSlotGap * float(i - 1), kSlotsY}));

    // The fill view: how far the chest is from opening.
    GameObject* fillView = ui::MakeRect(content, "panel1", {600, 300}, {0, -170});
    panel.panel1 = fillView;
    GameObject* bar = ui::MakeRect(fillView, "fillObj", {480, 48}, {0, -70});
    ui::MakeImage(bar, "Back", "bar_back", {480, 48})->SetRaycastTarget(false);
    // 16 narrower and 14 lower than its back, which leaves a rim of 8 at the sides and 7 above and
    // below.
    engine::Image* fill = ui::MakeImage(bar, "fill", "bar_fill", {464, 34});
    fill->SetRaycastTarget(false);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    panel.fillObj = bar;

    // The open view: the open button, then the claim button, then the advert's button.
    const engine::Ref<BoxPanelBase> ref = &panel;
    GameObject* openView = ui::MakeRect(content, "panel2", {600, 140}, {0, kButtonsY});
    panel.panel2 = openView;
    // The three buttons of this view lie on the same spot, so the handlers must show no more than
    // one of them at a time.
    engine::Button* open = ui::MakeButton(openView, "btObj", "Open", {300, 110});
    // The listener holds a Ref and does nothing once the panel is gone. The handler is virtual, so
    // a panel's own override is the one that runs.
    open->AddListener([ref] {
        if (ref) ref->ClickOpenBox();
    });
    panel.btObj = &open->gameObject();
    engine::Button* claim = ui::MakeButton(openView, "claimBtObj", "Claim", {300, 110});
    engine::Text* claimLabel = ui::LabelOf(claim);  // while it can be found: the button starts hidden
    claim->AddListener([ref] {
        if (ref) ref->ClickClaim();
    });
    claim->gameObject().SetActive(false);
    panel.claimBtObj = &claim->gameObject();
    engine::Button* ads = ui::MakeButton(openView, "freeAdsObj", "", {340, 110}, {}, "button_orange");
    ui::MakeImage(&ads->gameObject(), "video", "icon_video", {60, 60}, {-120, 2})->SetRaycastTarget(false);
    engine::Text* more = ui::MakeText(&ads->gameObject(), "Label", "More rewards", {230, 60}, {30, 2}, 36, white);
    more->SetBestFit(true);
    ads->AddListener([ref] {
        if (ref) ref->ClickOpenBox_Free();
    });
    ads->gameObject().SetActive(false);
    panel.freeAdsObj = &ads->gameObject();
    // Looked up before the view is hidden in the next step, for the same reason as the claim
    // label.
    engine::Text* openLabel = ui::LabelOf(open);
    openView->SetActive(false);

    // The tap sounds even during a draw, when Close itself refuses.
    engine::Button* close = ui::MakeCloseButton(content, kSize, [ref] {
        if (!ref) return;
        AudioManage::Bt();
        ref->Close();
    });
    panel.closeObj = &close->gameObject();
    // The values must keep the order of the members of Built, as they are matched by position.
    return {content, sk, fill, {heading, openLabel, claimLabel, more}};
}

// Left empty for the panel to fill. It wraps inside its box, which sits above the bar in the fill
// view.
engine::Text* BoxPanelBase::MakeMessage(GameObject& fillView) {
    engine::Text* message = ui::MakeText(&fillView, "text", "", {560, 110}, {0, 40}, 36, ui::kPanelInk);
    message->SetWrap(true);
    return message;
}

// Forwards to the ui helper so that the template BuildMessagePanel, whose body is in the header,
// does not need shell/UiBuild.h there.
void BoxPanelBase::Translate(GameObject& root, const std::vector<engine::Text*>& texts) { ui::Translate(root, texts); }

} // namespace game
