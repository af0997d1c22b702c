/*
 * Drives a button's scale as chains of tweens, where the end of one step starts the next. A single
 * handle, tweener, holds the current step, so press, release and a new breath first kill what is
 * running and two chains do not fight over the scale. After a release, Settle leads back into
 * breathing.
 */
#include "shell/BtClickAnim.h"

#include "platform/tween/Tweens.h"

namespace game {

namespace {
// The press: each step's scale and duration; the next step starts when one ends.
struct PressStep {
    engine::Vec3 scale;
    float seconds = 0;
};
constexpr PressStep kPress[] = {{{1.095f, 1.2f, 1}, 0.2f}, {{1.055f, 1.1f, 1}, 0.1f}, {{1.075f, 1.15f, 1}, 0.05f}};
constexpr int kPressSteps = int(sizeof(kPress) / sizeof(kPress[0]));
} // namespace

// ---- enable and disable

void BtClickAnim::OnEnable() {
    if (!tr) tr = &gameObject();
    orStop = false;
    StartPlayer();
}

// Only sets the flag: a running breath is not cut off here, but StartPlayer refuses the next one.
void BtClickAnim::OnDisable() { orStop = true; }

void BtClickAnim::StopStep() { tweener.Kill(); }

// ---- breathing

void BtClickAnim::StartPlayer() {
    // These checks come before StopStep, so on a button that does not breathe the settling tween
    // from Settle runs on to 1.
    if (orStop || !orHx || !tr) return;
    StopStep();
    // The callbacks hold a Ref instead of this, as the component may be gone when a tween ends.
    engine::Ref<BtClickAnim> self(this);
    tweener = engine::Tweens::Scale(tr.Get(), kBreathScale, kBreathUpSeconds).OnComplete([self] {
        if (!self || !self->tr) return;
        self->tweener =
            engine::Tweens::Scale(self->tr.Get(), engine::Vec3::One(), kBreathDownSeconds).OnComplete([self] {
                if (self) self->StartPlayer();
            });
    });
}

// ---- press and release

void BtClickAnim::OnPointerDown(const engine::PointerEventData&) {
    StopStep();
    Press(0);
}

void BtClickAnim::Press(int step) {
    // After steps 0 to 2, step 3 ends the chain and the button keeps the last scale until it is
    // released.
    if (!tr || step >= kPressSteps) return;
    engine::Ref<BtClickAnim> self(this);
    tweener = engine::Tweens::Scale(tr.Get(), kPress[step].scale, kPress[step].seconds).OnComplete([self, step] {
        if (self) self->Press(step + 1);
    });
}

void BtClickAnim::OnPointerUp(const engine::PointerEventData&) {
    StopStep();
    if (!tr) return;
    engine::Ref<BtClickAnim> self(this);
    tweener = engine::Tweens::Scale(tr.Get(), kReleaseScale, kReleaseSeconds).OnComplete([self] {
        if (self) self->Settle();
    });
}

void BtClickAnim::Settle() {
    if (!tr) return;
    tweener = engine::Tweens::Scale(tr.Get(), 1.0f, kSettleSeconds);
    StartPlayer();  // when breathing, this stops the settling and breathes from here
}

} // namespace game
