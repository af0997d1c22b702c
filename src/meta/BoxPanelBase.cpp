/*
 * Runs a reward chest's panel from opening to closing. Show resets the panel and lets Init choose
 * the view; a tap on the open button goes through RewardRefreshData to Reward, which clears the
 * last draw. DrawAndStart then draws the prizes, StartDraw credits them and GetRewardAnim sends
 * them out one by one. The last object to settle clears isOpenRewardIng and calls CloseButton,
 * which offers the claim button or closes the panel. While isOpenRewardIng is set, Close does
 * nothing, so each way a draw ends has to clear it first.
 */
#include "meta/BoxPanelBase.h"

#include <exception>

#include "bridge/velmorapaymanagers.h"
#include "data/DataMathLangauge.h"
#include "meta/LevelSceneUI.h"
#include "meta/RewardItem.h"
#include "meta/TopUIPanel.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {
constexpr float kObjRise = 150;  // a reward object appears this far above the chest
constexpr float kObjScale = 0.6f;

// Looks at direct children only and answers null when none has the name, so callers test the
// result.
GameObject* Child(GameObject& obj, const std::string& name) {
    for (GameObject* c : obj.children())
        if (c->name() == name) return c;
    return nullptr;
}

// A reward object's sparkle: a burst that grows and fades.
void Sparkle(GameObject* burst) {
    if (!burst) return;
    burst->SetActive(true);
    burst->transform().SetLocalScale({0.4f, 0.4f, 1});
    engine::Tweens::Scale(burst, 1.4f, 0.6f).SetEase(engine::Ease::OutQuad);
    if (auto* img = burst->GetComponent<engine::Image>()) {
        img->SetColor(img->color().WithAlpha(1));
        // The closure holds a Ref, not the raw pointer, because DestroyObjs can remove the object
        // during the 0.6 seconds of the fade.
        const engine::Ref<GameObject> ref = burst;
        engine::Tweens::Fade(img, 0.0f, 0.6f).SetEase(engine::Ease::InQuad).OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
    }
}

void SetShown(const engine::Ref<GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
} // namespace

// ---- opening

void BoxPanelBase::Show(const UIArgs& objs) {
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->ClearTop_defsortingOrder();
    // Counts the finished draws of this opening; CloseButton offers the claim button only after
    // the first.
    openCount = 0;
    MyUIBase::Show(objs);
    SetShown(freeAdsObj, false);
    SetShown(panel1, true);
    SetShown(panel2, false);
    // Init comes after the default views are set, so whatever an override shows or hides stands.
    Init();
    if (!skeleton && objs.size() > 1)
        if (const auto* chest = std::any_cast<engine::Ref<engine::SkeletonGraphic>>(&objs[1])) skeleton = *chest;
    // A claim shrinks the chest to scale 0, so full size is set here without relying on that
    // routine having finished.
    if (engine::SkeletonGraphic* chest = skeleton.TryGet()) {
        chest->gameObject().transform().SetLocalScale({1, 1, 1});
        chest->SetSkeletonData(chest->skeletonData());
        chest->SetAnimation(0, "idle2", true);
    }
}

void BoxPanelBase::ShowFillPanel() {
    SetShown(fillObj, true);
    SetShown(panel1, true);
    SetShown(panel2, false);
    SetShown(closeObj, true);  // the fill view can only be closed
}

// The closed chest drops in once and then idles in a loop. The close button is hidden here; a
// claim or a failed draw brings it back.
void BoxPanelBase::ShowOpenPanel() {
    SetShown(panel1, false);
    SetShown(panel2, true);
    if (engine::SkeletonGraphic* chest = skeleton.TryGet()) {
        chest->SetAnimation(0, "down", false);
        chest->AddAnimation(0, "idle2", true, 0);
    }
    SetShown(btObj, true);
    SetShown(claimBtObj, false);
    SetShown(freeAdsObj, false);
    SetShown(closeObj, false);
    SetShown(boxFx, false);
}

// ---- buttons

void BoxPanelBase::ClickOpenBox() {
    AudioManage::Bt();
    // All three buttons go before the draw starts, so a second tap cannot start another one.
    SetShown(btObj, false);
    SetShown(claimBtObj, false);
    SetShown(freeAdsObj, false);
    RewardRefreshData(false);
}

void BoxPanelBase::RewardRefreshData(bool isAdTwo) {
    AudioManage::Play2DME("ui_unlocking");
    Reward(isAdTwo);
}

// An override has to run this part before StartDraw: it sets drawn back to false and removes the
// objects of the previous draw.
void BoxPanelBase::Reward(bool) {
    isOpenRewardIng = true;
    drawn = false;
    DestroyObjs();
}

// Nothing is credited here, since StartDraw did that already. The tap clears the prizes away and
// leaves two choices: the advert for a second draw, or closing.
void BoxPanelBase::ClickClaim() {
    AudioManage::Bt();
    SetShown(claimBtObj, false);
    SetShown(freeAdsObj, true);
    SetShown(closeObj, true);
    StartRoutine(ShrinkAndDropChest());
    DestroyObjs();
    SetShown(boxFx, false);
}

engine::Routine BoxPanelBase::ShrinkAndDropChest() {
    engine::SkeletonGraphic* chest = skeleton.TryGet();
    if (!chest) co_return;
    engine::Tweens::Scale(&chest->gameObject(), 0.0f, 0.3f);
    co_await engine::WaitSeconds(0.3f);
    // The chest is looked up again because it may have gone during the wait, which lasts as long
    // as the shrink.
    if (!(chest = skeleton.TryGet())) co_return;
    chest->gameObject().transform().SetLocalScale({1, 1, 1});
    chest->SetAnimation(0, "down", false);
    chest->AddAnimation(0, "idle2", true, 1);
}

// Only asks for the video. The second draw starts in FreeReward, once the advert has been watched.
void BoxPanelBase::ClickOpenBox_Free() {
    AudioManage::Bt();
    velmorapaymanagers::ShowVideoAd(VideoKey());
}

void BoxPanelBase::FreeReward() {
    SetShown(closeObj, false);
    SetShown(freeAdsObj, false);
    RewardRefreshData(true);
}

// ---- the draw

std::vector<BoxPrize> BoxPanelBase::Draw(const std::function<std::string(const std::string& pos)>& pick,
                                         const std::function<BoxPrize(const std::string& key)>& read) {
    std::vector<BoxPrize> prizes;
    // The order matters: place "1" becomes index 0, which BuildObj sends to the first slot, and so
    // on.
    for (const char* pos : {"1", "2", "3"}) prizes.push_back(read(pick(pos)));
    return prizes;
}

// The draw is completed before anything is credited. If the table fails on place "3", the two
// prizes already read are dropped and DrawFailed runs, so the player never gets part of a draw.
void BoxPanelBase::DrawAndStart(const std::function<std::vector<BoxPrize>()>& draw) {
    std::vector<BoxPrize> prizes;
    try {
        prizes = draw();
    } catch (const std::exception& e) {
        DrawFailed(e.what());
        return;
    }
    StartDraw(prizes);
}

// The two lists run in parallel, and equal kinds are not merged: prizes of kind 2 with counts 5
// and 10 give ltype 2, 2 and lnum 5, 10.
RewardControl BoxPanelBase::Bundle(const std::vector<BoxPrize>& prizes) {
    RewardControl bundle;
    for (const BoxPrize& p : prizes) {
        bundle.ltype.push_back(p.kind);
        bundle.lnum.push_back(p.count);
    }
    return bundle;
}

void BoxPanelBase::StartDraw(const std::vector<BoxPrize>& prizes) {
    // Credited before the animation starts, so the reward does not depend on the flight being
    // played to its end.
    velmorapaymanagers::Credit(Bundle(prizes));
    drawn = true;
    StartRoutine(GetRewardAnim(prizes));
}

void BoxPanelBase::DrawFailed(const std::string& cause) {
    engine::Log::Error(gameObject().name() + ": no prizes can be drawn: " + cause);
    // Without this Close would keep returning early, and the close button shown below would have
    // no effect.
    isOpenRewardIng = false;
    drawn = false;
    SetShown(btObj, true);
    SetShown(closeObj, true);  // the player can leave a chest that cannot open
}

// Takes the prizes by value because the coroutine outlives the call that started it; a reference
// would dangle after the first wait. The objects appear about 0.8, 1.5 and 2.2 seconds after the
// start. Only index 2 counts as last, and the last object ends the draw, so a draw needs three
// prizes.
engine::Routine BoxPanelBase::GetRewardAnim(std::vector<BoxPrize> prizes) {
    co_await engine::WaitSeconds(0.1f);
    for (int i = 0; i < kPlaces && i < int(prizes.size()); ++i) {
        if (engine::SkeletonGraphic* chest = skeleton.TryGet()) chest->SetAnimation(0, "openbox", false);
        co_await engine::WaitSeconds(0.7f);
        BuildObj(i, prizes[size_t(i)], i == kPlaces - 1);
    }
    // The prizes were credited when the draw began; the coins count up as the last one leaves.
    if (velmorapaymanagers::coinCountUp) velmorapaymanagers::coinCountUp(1);
}

void BoxPanelBase::BuildObj(int i, BoxPrize prize, bool last) {
    AudioManage::Play2DME("ui_sign7");
    const engine::Template* t = engine::Resources::LoadTemplate(kRewardObjPath);
    if (!t) return;
    GameObject* parent = rect ? &rect->gameObject() : &gameObject();
    GameObject* obj = t->Instantiate(parent);
    obj->SetActive(true);
    Vec3 from = obj->transform().localPosition();
    if (engine::SkeletonGraphic* chest = skeleton.TryGet()) from = chest->gameObject().transform().localPosition();
    obj->transform().SetLocalPosition({from.x, from.y + kObjRise, 0});

    // The amount and the timer share one spot, so all are hidden first and only the fitting ones
    // come back: a timed prize of 90 shows "90m", another kind with a count of 5 shows "x5".
    for (const char* name : {"Text", "timeimg", "timetext"})
        if (GameObject* c = Child(*obj, name)) c->SetActive(false);
    auto setText = [&](const char* name, const std::string& value) {
        if (GameObject* c = Child(*obj, name)) {
            c->SetActive(true);
            if (auto* text = c->GetComponent<engine::Text>()) text->SetText(value);
        }
    };
    if (RewardItem::IsTimed(prize.kind)) {
        if (GameObject* c = Child(*obj, "timeimg")) c->SetActive(true);
        setText("timetext", std::to_string(prize.count) + "m");  // minutes, never hours, on the chest
    } else {
        setText("Text", "x" + std::to_string(prize.count));
    }
    setText("title", prize.title);
    obj->transform().SetLocalScale({kObjScale, kObjScale, 1});
    if (GameObject* img = Child(*obj, "Img"))
        if (auto* image = img->GetComponent<engine::Image>())
            if (const MyResources* res = MyResources::instance.TryGet()) image->SetSprite(res->GetRewardSprite(prize.kind));
    Sparkle(Child(*obj, "par"));
    // Listed before the flight begins, so DestroyObjs can remove it even halfway.
    objs.emplace_back(obj);
    if (last) SetShown(boxFx, true);

    // Out of the chest to the middle at the slot's height, onto the slot, and settling there.
    GameObject* slot = i < int(poss.size()) ? poss[size_t(i)].TryGet() : nullptr;
    if (!slot) return;
    // Brings the slot's layout up to date before its world position is read as the target.
    if (auto* r = slot->GetComponent<engine::RectTransform>()) r->UpdateLayoutChain();
    const Vec3 at = slot->transform().position();
    Vec3 middle = at;
    if (engine::SkeletonGraphic* chest = skeleton.TryGet()) middle.x = chest->gameObject().transform().position().x;
    const engine::Ref<GameObject> ref = obj;
    const engine::Ref<BoxPanelBase> self = this;
    // Each step starts when the one before it completes: 0.23 seconds to the middle, 0.1 to the
    // slot, then 1.5 of settling, about 1.8 seconds in all. Every callback checks its Ref, as the
    // object or the panel may be gone by then.
    engine::Tweens::Move(obj, middle, 0.23f).OnComplete([ref, self, at, last] {
        if (!ref) return;
        engine::Tweens::Move(ref.Get(), at, 0.1f).OnComplete([ref, self, at, last] {
            if (!ref) return;
            // The object is already at this position; the move serves as a half-second delay
            // before the second sparkle.
            engine::Tweens::Move(ref.Get(), at, 0.5f).OnComplete([ref] {
                if (ref) Sparkle(Child(*ref.Get(), "par2"));
            });
            engine::Tweens::Scale(ref.Get(), Vec3{0.59f, 0.59f, 1}, 1.5f)
                .SetEase(engine::Ease::OutSine)
                .OnComplete([self, last] {
                    if (!last || !self) return;
                    // Has to come before CloseButton, which may call Close, and Close refuses
                    // while the flag is set.
                    self->isOpenRewardIng = false;
                    self->CloseButton();
                });
        });
    });
}

// With a video ready, the first draw leads to the claim button and the second closes the panel.
// Without one, the first draw closes it at once.
void BoxPanelBase::CloseButton() {
    const bool first = openCount == 0;
    ++openCount;
    if (first && velmorapaymanagers::PD_CanShowVideoAd()) SetShown(claimBtObj, true);
    else Close();
}

// ---- closing

void BoxPanelBase::DestroyObjs() {
    for (auto& obj : objs)
        if (obj) GameObject::Destroy(obj.Get());
    objs.clear();
}

void BoxPanelBase::Close() {
    // Ignores the request while prizes are still flying, whoever makes it.
    if (isOpenRewardIng) return;
    DestroyObjs();
    MyUIBase::Close();
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->RefreshAnim(1);
}

void BoxPanelBase::AfterClose() {
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->Refresh();
    if (LevelSceneUI::isOpenPlayUI)
        if (LevelSceneUI* map = LevelSceneUI::instance.TryGet()) map->OpenPlayUI();
}

std::string BoxPanelBase::Message(const std::string& key, int value) {
    const std::string text = DataMathLangauge::Instance().GetKeyAndType(key);
    const std::string mark = "<color=#FF0089>" + std::to_string(value) + "</color>";
    std::string out;
    // A text "Need * more" with value 5 gets a coloured 5 in place of the star. Copying byte by
    // byte keeps UTF-8 translations whole, since no byte of a multi-byte character equals "*".
    for (char c : text) {
        if (c == '*') out += mark;
        else out += c;
    }
    return out;
}

} // namespace game
