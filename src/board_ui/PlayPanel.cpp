/*
 * Prepares the start of a level and builds the panel for it. Show reads the selected level and the
 * booster state from UserData, then draws the slots, the advert button and the crowns or stars.
 * ClickPlay pays a life and goes on to EnterGame; after a video, AdEnterGame does the same work on
 * the panel found through the static `instance`. Both pick the level, load the board scene, hand
 * the chosen boosters to DatavelmoraManager and close. The static builders fill the fields that
 * the other methods use, and the loss panel shares BuildContent and BuildMask.
 */
#include "board_ui/PlayPanel.h"

#include <charconv>

#include "board_ui/HandBtClickGuide.h"
#include "board_ui/PlayPropsItem.h"
#include "board_ui/VictoryGift.h"
#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/DataMathLangauge.h"
#include "data/UserData.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "play/LevelControl.h"
#include "platform/core/Statics.h"
#include "shell/AnimSkeleton.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
// `instance` is static and so not tied to the life of one panel; this registers the function that
// clears it.
engine::StaticReset reset_("PlayPanel", [] { PlayPanel::instance.Reset(); });

// Empty references are passed over, because not every panel has every part: the loss panel has no
// stars and no hint hand, the start panel no loseimg.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// The play time as the analytics line writes it: the shortest decimal that reads back as the same
// float, without exponent ("12.5", "3", "0.25").
std::string Number(float value) {
    // Fixed notation of a float stays below 64 characters even for the largest and smallest
    // values. to_chars writes no terminating zero, hence the string is cut at `end`.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

constexpr engine::Vec2 kContent{620, 820};
const engine::Color kWhite = engine::Color::White();
} // namespace

// ---- showing

bool PlayPanel::BackKeyCloses() const { return Transition::currentSceneType != SceneType::velmoragamein; }

void PlayPanel::Show(const UIArgs& objs) {
    instance = this;
    // On the board a start panel stands where the finished level was: the back key must not leave
    // the player on it.
    canEesClose = BackKeyCloses();
    // The button needs both a ready video and a level above kAdLevel: level 3 never gets it here,
    // level 4 does once a video can be shown.
    AdvertLayout(velmorapaymanagers::PD_CanShowVideoAd() && UserData::DB_SelectLevel() > kAdLevel);
    // Kept for the life of this showing: the title, the layout check and both ways into the level
    // use this copy, so they agree on one level.
    selectLevel = UserData::DB_SelectLevel();
    if (levelText)
        levelText->SetText(DataMathLangauge::Instance().GetKeyAndType("Level") +
                           std::to_string(selectLevel + UserData::PassLevelOld1()));
    MyUIBase::Show(objs);

    // Both values are read before any slot is drawn, since PlayPropsItem::Init opens the boosters
    // itself once the pass level reaches kUnlockLevel. With the boosters still closed, pass level
    // 10 draws locked slots, 11 takes the gift branch, and 12 or more draws open slots without a
    // gift.
    const bool unlocked = UserData::DB_PlayPropsSkill_OpenState();
    const int pass = UserData::DB_PassLevel();
    if (unlocked || pass != PlayPropsItem::kUnlockLevel) {
        for (size_t i = 0; i < playPropsItems.size(); ++i)
            if (playPropsItems[i]) playPropsItems[i]->Init(this, int(i), 1);
    } else {
        // The pre-level boosters unlock: one of each as a gift, the locks burst, and the advert start
        // is offered whatever the advert's readiness.
        SetActive(maskObj, true);
        // Stored before the locks burst: the slots redraw themselves from this state when their
        // animation ends, and the next showing must not give the gift again.
        UserData::DB_PlayPropsSkill_OpenState(true);
        for (size_t i = 0; i < playPropsItems.size(); ++i) {
            // Adds one to the stock now, so that the redraw at the end of UnLock already counts
            // the gift.
            UserData::DB_PlayPropsSkill(PlayPropsSkvelmoraillType(i), true, 1);
            if (playPropsItems[i]) playPropsItems[i]->UnLock(this, int(i));
        }
        AdvertLayout(true);
    }
    CheckVictory();
    // Covers a player past the unlock level whose state was never stored, so that the line below
    // shows the booster hint in this same showing.
    if (!UserData::DB_PlayPropsSkill_OpenState() && pass >= PlayPropsItem::kUnlockLevel)
        UserData::DB_PlayPropsSkill_OpenState(true);
    SetActive(RemarkSelectSkill, UserData::DB_PlayPropsSkill_OpenState());
}

// Switches between two layouts. With the advert button the content moves up and the hint hand on
// Play is turned off; without it the content is centred and the hand may work. Show can call this
// twice, and the last call wins.
void PlayPanel::AdvertLayout(bool advert) {
    // The content is 820 high, so its lower edge lies at -410, or at -331 after the shift of 79.
    // The advert button is centred at -438 and 116 high, so its top is at -380: 49 units clear
    // with the shift, 30 units of overlap without it.
    if (panelRect) panelRect->SetAnchoredPosition({0, advert ? kAdContentY : 0});
    if (handGuide) handGuide->SetEnabled(!advert);
    SetActive(adBt, advert);
}

// Can be called again at any time, as it sets both sides of the choice on each call. loseimg and
// the stars share one condition because each panel has just one of the two.
void PlayPanel::CheckVictory() {
    const bool crowns = UserData::BraskIsInCrownActiveIng();
    SetActive(loseimg, !crowns);
    for (const engine::Ref<engine::SkeletonGraphic>& star : stars) {
        if (!star) continue;
        star->gameObject().SetActive(!crowns);
        // Starts the clip from its beginning on each call, without looping.
        if (!crowns) star->SetAnimation(0, "animation", false);
    }
    SetActive(VictoryGiftobj, crowns);
    if (crowns && VictoryGiftobj)
        if (auto* gift = VictoryGiftobj->GetComponent<VictoryGift>()) gift->MyStart();
}

// Passes Refresh 0, so stock and icons are read anew while the boosters already switched on stay
// chosen; Show passes 1 and clears them.
void PlayPanel::ResetUI() {
    for (size_t i = 0; i < playPropsItems.size(); ++i)
        if (playPropsItems[i]) playPropsItems[i]->Init(this, int(i), 0);
}

// Once this has run, an advert's grant finds no panel through `instance`.
void PlayPanel::Close() {
    instance.Reset();
    MyUIBase::Close();
}

// ---- starting the level

void PlayPanel::ClickPlay() {
    AudioManage::Bt();
    if (!levelmanagersCandy::HasLayout(selectLevel)) return;  // no life for a level that cannot load
    // With no life left the panel stays open beneath the life shop, and nothing has been spent, so
    // Play can be tapped again afterwards.
    if (UserData::GetUserLoveCount() <= 0) {
        MyUiManager::OpenUI("BuyLovePanelUI");
        return;
    }
    UserData::DelLoveCount(1);
    EnterGame();
}

// Takes one of each chosen booster out of the stock. The list is replaced as a whole, so a start
// without boosters also clears what the last level was given. The slots' own switches stay as they
// are until the next Show resets them.
void PlayPanel::TakeChosenBoosters() {
    std::vector<PlayPropsSkvelmoraillType> chosen;
    for (const engine::Ref<PlayPropsItem>& item : playPropsItems) {
        if (!item || !item->useIng) continue;
        chosen.push_back(item->playPropsSkillType);
        UserData::DB_PlayPropsSkill(item->playPropsSkillType, true, -1);
    }
    DatavelmoraManager::playUsePvelmoraropsList = chosen;
}

// Takes no life itself; ClickPlay has already done so. The boosters are collected before Close,
// while the slots are certain to be there.
void PlayPanel::EnterGame() {
    levelmanagersCandy::level(selectLevel);
    Transition::LoadLevel(SceneType::velmoragamein, 1, nullptr, true);
    TakeChosenBoosters();
    Close();
    // Only a running crown event with at least one crown calls for this: a streak of 0 starts the
    // level plainly.
    if (UserData::BraskIsInCrownActiveIng() && UserData::DB_BraskCrownNumber() > 0) LevelControl::PlayCrown(true);
}

// Asks for the video only; neither a life nor a booster is touched here. The layout is checked
// first, so that nobody watches an advert for a level that cannot load.
void PlayPanel::ClickPlay_Ads() {
    AudioManage::Bt();
    if (!levelmanagersCandy::HasLayout(selectLevel)) return;
    velmorapaymanagers::ShowVideoAd("velmoraPLay");
}

void PlayPanel::AdEnterGame() {
    levelmanagersCandy::level(selectLevel);
    Transition::LoadLevel(SceneType::velmoragamein, 1, nullptr, true);
    // Marks this start as paid for by an advert, which is what sets it apart from EnterGame in the
    // board's data.
    DatavelmoraManager::adPlay = true;
    TakeChosenBoosters();
    Close();
}

// On the map this merely closes the panel. On the board there is no level to return to, so it
// loads the map scene and logs the moves made, the move count and the play time.
void PlayPanel::ClickBack() {
    if (Transition::currentSceneType == SceneType::velmoragamein) {
        Transition::LoadLevel(SceneType::velmoraditu, 1, nullptr, true);
        velmorasdk::candylogs(std::to_string(DatavelmoraManager::alreadyMoveStep),
                              std::to_string(DatavelmoraManager::moveStep()), Number(DatavelmoraManager::gameTime));
    }
    Close();
}

void PlayPanel::CloseMask() {
    AudioManage::Bt();
    SetActive(maskObj, false);
}

// ---- the template

namespace {
template <class P, class F>
void OnClick(engine::Button* button, P* panel, F call) {
    // The listener holds a Ref and not the bare pointer, so a tap that comes after the panel is
    // destroyed does nothing.
    const engine::Ref<P> ref = panel;
    button->AddListener([ref, call] {
        if (ref) call(*ref);
    });
}

// A booster slot: its frame takes the taps; icon, lock, "+", count, chosen mark, count-down, burst.
PlayPropsItem* BuildSlot(engine::GameObject* parent, int i, engine::Vec2 at) {
    engine::Image* frame = ui::MakeImage(parent, "PlayPropsItem" + std::to_string(i), "slot_bg", {160, 160}, at);
    auto* item = frame->gameObject().AddComponent<PlayPropsItem>();
    item->playPropsSkillType = PlayPropsSkvelmoraillType(i);
    engine::GameObject* slot = &frame->gameObject();
    slot->AddComponent<engine::Button>()->AddListener([ref = engine::Ref<PlayPropsItem>(item)] {
        if (ref) ref->Click();
    });
    // The pictures lie over the frame. With their raycasts off, a tap on the icon or the lock
    // still reaches the frame's button.
    const auto picture = [slot](const std::string& name, const std::string& sprite, engine::Vec2 size, engine::Vec2 p) {
        engine::Image* img = ui::MakeImage(slot, name, sprite, size, p);
        img->SetRaycastTarget(false);
        return img;
    };
    item->image = picture("image", "", {112, 112}, {0, 4});
    item->image->SetPreserveAspect(true);
    item->lockObj = &picture("lockObj", "slot_lock", {84, 96}, {0, 4})->gameObject();
    item->addObj = &picture("addObj", "slot_plus", {56, 56}, {54, 54})->gameObject();
    engine::GameObject* num = &picture("numObj", "slot_count", {56, 56}, {54, -54})->gameObject();
    item->numObj = num;
    item->numText = ui::MakeText(num, "numText", "0", {56, 56}, {0, 1}, 30);
    item->useObj = &picture("useObj", "hud_tick", {60, 60}, {54, -54})->gameObject();
    engine::GameObject* time = &picture("timeObj", "slot_count", {150, 40}, {0, -96})->gameObject();
    item->timeObj = time;
    item->TimeText_ = ui::MakeText(time, "TimeText", "", {150, 40}, {0, 0}, 26);
    item->par = &picture("par", "unlock_burst", {220, 220}, {0, 4})->gameObject();
    // The icon and the lock are left on; Init chooses between them, and sets the icon's sprite,
    // when the panel is shown.
    for (auto* g : {item->addObj.Get(), num, item->useObj.Get(), time, item->par.Get()}) g->SetActive(false);
    return item;
}
} // namespace

engine::GameObject* PlayPanel::BuildContent(engine::GameObject& root, PlayPanel& panel) {
    engine::RectTransform::Ensure(root).StretchToParent();
    const ui::Dialog dialog = ui::MakeDialog(root, panel, kContent);
    dialog.frame->SetRaycastTarget(false);
    // The framed content sits in the panel's content rect, moved up when the advert button shows.
    engine::GameObject* content = ui::MakeRect(dialog.content, "panelRect", kContent);
    // Moved under the content rect so that the frame shifts with it, and before anything else is
    // added there, so that it lies behind the rest.
    dialog.frame->gameObject().SetParent(content);
    panel.panelRect = &engine::RectTransform::Ensure(*content);
    ui::MakeImage(content, "ribbon", "panel_ribbon", {540, 136}, {0, 404})->SetRaycastTarget(false);
    panel.levelText = ui::MakeText(content, "levelText", "", {420, 80}, {0, 414}, 50, kWhite);
    panel.levelText->SetBestFit(true);

    // The crown streak: the crowns won in a row, a bar towards three, and its help.
    engine::GameObject* crowns = ui::MakeRect(content, "VictoryGiftobj", {560, 180}, {0, 236});
    auto* gift = crowns->AddComponent<VictoryGift>();
    panel.VictoryGiftobj = crowns;
    // Four icons for 0 to 3 crowns, all at one spot; the position in iconlist equals the crown
    // count in the sprite's name.
    for (int c = 0; c <= 3; ++c) {
        engine::Image* icon = ui::MakeImage(crowns, "crown" + std::to_string(c), "crown_" + std::to_string(c),
                                            {150, 124}, {-180, 0});
        icon->SetRaycastTarget(false);
        gift->iconlist.emplace_back(icon);
    }
    engine::Text* streak = ui::MakeText(crowns, "title", "Win streak", {320, 46}, {40, 46}, 32, ui::kPanelInk);
    streak->SetBestFit(true);
    ui::MakeImage(crowns, "LineBack", "bar_back", {300, 44}, {40, -12})->SetRaycastTarget(false);
    engine::Image* line = ui::MakeImage(crowns, "Line", "bar_fill", {288, 32}, {40, -12});
    line->SetRaycastTarget(false);
    line->SetFillMethod(engine::FillMethod::Horizontal);
    line->SetFillAmount(0);
    gift->Line = line;
    gift->linetext = ui::MakeText(crowns, "linetext", "0/3", {300, 44}, {40, -12}, 30, kWhite);
    ui::MakeButton(crowns, "help", "", {64, 64}, {226, -12}, "button_help")->AddListener([ref = engine::Ref<VictoryGift>(gift)] {
        if (ref) ref->ClickHelp();
    });
    // Hidden until CheckVictory finds the crown event running.
    crowns->SetActive(false);

    engine::Text* remark = ui::MakeText(content, "RemarkSelectSkill", "Choose your boosters", {540, 50}, {0, 112}, 32,
                                        ui::kPanelInk);
    remark->SetBestFit(true);
    panel.RemarkSelectSkill = &remark->gameObject();
    for (int i = 0; i < 3; ++i)
        panel.playPropsItems.emplace_back(BuildSlot(content, i, {-184.0f + 184.0f * float(i), -8}));

    // The advert start sits below the content, which moves up to make room for it.
    engine::Button* ad = ui::MakeButton(dialog.content, "adBt", "", {380, 116}, {0, -438}, "button_orange");
    ui::MakeImage(&ad->gameObject(), "video", "icon_video", {76, 60}, {-118, 4})->SetRaycastTarget(false);
    engine::Text* adLabel = ui::MakeText(&ad->gameObject(), "Label", "Play free", {240, 70}, {40, 2}, 40, kWhite);
    adLabel->SetBestFit(true);
    OnClick(ad, &panel, [](PlayPanel& p) { p.ClickPlay_Ads(); });
    panel.adBt = &ad->gameObject();
    ad->gameObject().SetActive(false);
    // The level title is left out: Show composes it from the translated word and the number.
    ui::Translate(root, {streak, remark, adLabel});
    return content;
}

void PlayPanel::BuildMask(engine::GameObject& root, PlayPanel& panel) {
    // Over the whole panel, the advert button included: only its own button is to be tapped.
    engine::Image* mask = ui::MakeImage(&root, "maskObj", "", {720, 1280}, {}, engine::Color(0.16f, 0.05f, 0.2f, 0.82f));
    // The size given above is only a starting value; stretching makes the mask cover the root on
    // every screen shape.
    engine::RectTransform::Ensure(mask->gameObject()).StretchToParent();
    engine::GameObject* m = &mask->gameObject();
    engine::GameObject* box = ui::MakeRect(m, "box", {600, 420}, {0, 0});
    ui::MakeImage(box, "icon", "preboost_0", {120, 120}, {-150, 190})->SetRaycastTarget(false);
    ui::MakeImage(box, "icon2", "preboost_1", {120, 120}, {0, 210})->SetRaycastTarget(false);
    ui::MakeImage(box, "icon3", "preboost_2", {120, 120}, {150, 190})->SetRaycastTarget(false);
    engine::Text* title = ui::MakeText(box, "title", "Boosters unlocked!", {600, 80}, {0, 80}, 50, engine::Color(1, 0.86f, 0.4f, 1));
    title->SetBestFit(true);
    engine::Text* text = ui::MakeText(box, "text", "Pick them here before a level starts.", {520, 110}, {0, -20}, 36, kWhite);
    text->SetWrap(true);
    engine::Button* ok = ui::MakeButton(box, "CloseMask", "OK", {260, 104}, {0, -150});
    OnClick(ok, &panel, [](PlayPanel& p) { p.CloseMask(); });
    panel.maskObj = m;
    m->SetActive(false);
    ui::Translate(root, {title, text, ui::LabelOf(ok)});
}

void PlayPanel::BuildTemplate(engine::GameObject& root) {
    // The component must exist before BuildContent, which stores the parts it makes in the panel's
    // fields.
    auto* panel = root.AddComponent<PlayPanel>();
    engine::GameObject* content = BuildContent(root, *panel);
    // The level's stars pop in.
    engine::GameObject* starObj = ui::MakeRect(content, "stars", {420, 170}, {0, 236});
    // One skeleton holds the whole star animation; the list lets CheckVictory handle a panel
    // without stars by an empty loop.
    panel->stars.emplace_back(AnimSkeleton::AddToObject_UI(*starObj, "playstar"));
    ui::MakeCloseButton(content, kContent, [ref = engine::Ref<PlayPanel>(panel)] {
        if (ref) ref->ClickBack();
    });
    engine::Button* play = ui::MakeButton(content, "Play", "Play", {340, 124}, {0, -250});
    OnClick(play, panel, [](PlayPanel& p) { p.ClickPlay(); });
    // The hint hand lies over the button and lets its presses through.
    auto* guide = play->gameObject().AddComponent<HandBtClickGuide>();
    engine::Image* hand = ui::MakeImage(&play->gameObject(), "hand", "hand_point", {110, 120}, {110, -52});
    hand->SetRaycastTarget(false);
    guide->hand = &hand->gameObject();
    guide->group = hand->gameObject().AddComponent<engine::CanvasGroup>();
    // The hand starts out invisible; the group's alpha lets the guide fade it without touching the
    // button.
    guide->group->SetAlpha(0);
    panel->handGuide = guide;
    ui::Translate(root, {ui::LabelOf(play)});
    // Called after the stars, the close button and Play, all of which the mask has to cover.
    BuildMask(root, *panel);
}

} // namespace game
