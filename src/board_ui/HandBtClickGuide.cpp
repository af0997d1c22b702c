/*
 * Counts idle time in Update and, once kWait is reached, sets o and starts a fade in and out that
 * calls itself again when it completes. While o is set the counting rests; Reset, on enabling or a
 * press, clears both.
 */
#include "board_ui/HandBtClickGuide.h"

#include "platform/core/Clock.h"
#include "platform/tween/Tweens.h"

namespace game {

void HandBtClickGuide::OnEnable() { Reset(); }

void HandBtClickGuide::OnDisable() {
    // A hint that is switched off shows no hand, even in the middle of a pulse.
    engine::Tweens::Kill(group.TryGet());
    if (group) group->SetAlpha(0);
}

void HandBtClickGuide::Reset() {
    engine::Tweens::Kill(group.TryGet());
    if (group) group->SetAlpha(0);
    o = false;
    f = 0;
}

void HandBtClickGuide::Update() {
    if (o) return;
    f += engine::Clock::DeltaTime();
    if (f < kWait) return;
    f = 0;
    o = true;
    Pulse();
}

void HandBtClickGuide::Pulse() {
    if (!group) return;
    engine::Tweens::Kill(group.Get());
    if (hand) hand->SetActive(true);
    const engine::Ref<HandBtClickGuide> self = this;
    engine::Tweens::Alpha(group.Get(), 1.0f, 0.5f).OnComplete([self] {
        if (!self || !self->group) return;
        engine::Tweens::Alpha(self->group.Get(), 0.0f, 0.5f).SetEase(engine::Ease::InQuart).OnComplete([self] {
            // OnDisable leaves o set, so enabled() is tested too; without these checks the pulse
            // would outlive a press or a switch-off.
            if (self && self->o && self->enabled()) self->Pulse();
        });
    });
}

void HandBtClickGuide::OnPointerDown(const engine::PointerEventData&) { Reset(); }

} // namespace game
