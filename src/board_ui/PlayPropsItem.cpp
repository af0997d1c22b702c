/*
 * Draws one booster slot from the stored stock and unlock state and handles its taps. Init sets
 * the whole picture and ends in InitTimeSkill, which may lay a running count-down over it; UnLock
 * plays the lock's burst and then calls Init again. A tap only flips useIng, which the panel reads
 * when the level starts, so the stock is not touched here.
 */
#include "board_ui/PlayPropsItem.h"

#include <cstdio>

#include "board_ui/BuySkillPanel.h"
#include "board_ui/PlayPanel.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"
#include "shell/MyUiManager.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
// Reads the object's own switch, so a lock under a hidden parent still counts as shown.
bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }
} // namespace

std::string PlayPropsItem::TimeText(int seconds) {
    // Hours are not reduced to days: 59 gives "00:59", 3725 gives "01:02:05" and 90000 gives
    // "25:00:00".
    const int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    char text[32];
    if (h == 0) std::snprintf(text, sizeof text, "%02d:%02d", m, s);
    else std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
    return text;
}

void PlayPropsItem::Init(PlayPanel* panel, int i, int Refresh) {
    playPanel = panel;
    playPropsSkillType = PlayPropsSkvelmoraillType(i);
    const int n = UserData::DB_PlayPropsSkill(playPropsSkillType, false, 0);
    if (numText) numText->SetText(std::to_string(n));
    if (image && MyResources::instance) image->SetSprite(MyResources::instance->GetRewardPropsSkillSprite(playPropsSkillType));

    bool locked = !UserData::DB_PlayPropsSkill_OpenState() && UserData::DB_PassLevel() < kUnlockLevel;
    if (!UserData::DB_PlayPropsSkill_OpenState() && UserData::DB_PassLevel() >= kUnlockLevel)
        UserData::DB_PlayPropsSkill_OpenState(true);
    if (Refresh == 1) useIng = false;
    if (locked) {
        SetActive(lockObj, true);
        // UnLock leaves the lock shrunk to nothing, so a lock that is shown again needs its full
        // size back.
        if (lockObj) lockObj->transform().SetLocalScale({1, 1, 1});
        SetActive(addObj, false);
        SetActive(numObj, false);
        SetActive(useObj, false);
        if (image) image->gameObject().SetActive(false);
        useIng = false;
    } else {
        if (image) image->gameObject().SetActive(true);
        SetActive(lockObj, false);
        SetActive(useObj, useIng);
        SetActive(addObj, !useIng);
        SetActive(numObj, !useIng && n > 0);
    }
    // Must come last: while a timed booster runs it shows the icon and hides the lock, even on a
    // slot just drawn as locked.
    InitTimeSkill(i);
}

void PlayPropsItem::InitTimeSkill(int index) {
    // The timed boosters are stored 10 above the slot's index, so slots 0 to 2 read 10 to 12.
    const int t = UserData::GetSkillTime(index + 10);
    // Init can run many times while the count-down goes on; without the stop, two routines would
    // write to the same label.
    if (timeCor_) timeCor_.Stop();
    if (t < 2) {
        timeState = false;
        SetActive(timeObj, false);
        return;
    }
    if (image) image->gameObject().SetActive(true);
    SetActive(lockObj, false);
    timeState = true;
    SetActive(timeObj, true);
    timeCor_ = StartRoutine(UpdateTime(t));
}

engine::Routine PlayPropsItem::UpdateTime(int time) {
    int r = time;
    while (true) {
        if (r <= 0) {
            timeState = false;
            SetActive(timeObj, false);
            co_await engine::WaitSeconds(1);
            co_return;
        }
        // Counts down before writing, so a time of 2 shows "00:01", then "00:00", and is over
        // after two seconds.
        r -= 1;
        if (TimeText_) TimeText_->SetText(TimeText(r));
        co_await engine::WaitSeconds(1);
    }
}

void PlayPropsItem::UnLock(PlayPanel* panel, int type) {
    AudioManage::Play3DME("quoltprop_hammer");
    if (!lockObj) return;
    SetActive(lockObj, true);
    engine::GameObject* lock = lockObj.Get();
    // The tweens run on for over a second, in which the panel may be closed, so slot and panel are
    // held as Refs and tested again in each step.
    const engine::Ref<PlayPropsItem> self = this;
    const engine::Ref<PlayPanel> owner = panel;
    // The lock swells for 0.8 seconds and shrinks away in 0.3; the burst and the redraw then begin
    // together.
    engine::Tweens::Scale(lock, 1.5f, 0.8f).OnComplete([self, owner, type] {
        if (!self || !self->lockObj) return;
        engine::Tweens::Scale(self->lockObj.Get(), 0.0f, 0.3f).OnComplete([self, owner, type] {
            if (!self) return;
            SetActive(self->lockObj, false);
            if (engine::GameObject* burst = self->par.TryGet()) {
                // The burst of sparkles where the lock was.
                burst->SetActive(true);
                burst->transform().SetLocalScale({0.4f, 0.4f, 1});
                engine::Tweens::Scale(burst, 1.3f, 0.5f);
                if (auto* img = burst->GetComponent<engine::Image>()) {
                    // An earlier burst has faded the image to alpha 0, so it is made visible
                    // before it fades again.
                    img->SetColor(img->color().WithAlpha(1));
                    engine::Tweens::ColorAlpha(img, 0, 0.5f).OnComplete([self] {
                        if (self) SetActive(self->par, false);
                    });
                }
            }
            self->Init(owner.TryGet(), type, 1);
        });
    });
}

void PlayPropsItem::Click() {
    AudioManage::Bt();
    // The click sound has played by now, even for a slot that takes no taps.
    if (timeState || Shown(lockObj)) return;
    if (UserData::DB_PlayPropsSkill(playPropsSkillType, false, 0) > 0) {
        useIng = !useIng;
        SetActive(useObj, useIng);
        SetActive(addObj, !useIng);
        SetActive(numObj, !useIng);
        return;
    }
    MyUiManager::OpenUI<BuySkillPanel>({Ulti::PropsToRewardType(playPropsSkillType)});
}

} // namespace game
