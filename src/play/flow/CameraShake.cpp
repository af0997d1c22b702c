/*
 * Shakes the camera by offsetting it from a remembered rest place for as long as the animator's
 * state lasts. AddTo puts the animator and this component on the camera and links them; the clip's
 * call then raises the flag that LateUpdate works on.
 */
#include "play/flow/CameraShake.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace game {

namespace {
constexpr float kAmplitude = 0.09f;  // world units at the start, fading to none
constexpr float kWobblesPerSecond = 14;
constexpr float kPi = 3.14159265f;
} // namespace

engine::Animator* CameraShake::AddTo(engine::GameObject& camera) {
    auto* anim = camera.GetComponent<engine::Animator>();
    if (!anim) anim = camera.AddComponent<engine::Animator>();
    anim->SetController(kController);
    auto* shake = camera.GetComponent<CameraShake>();
    if (!shake) shake = camera.AddComponent<CameraShake>();
    shake->animator = anim;
    return anim;
}

void CameraShake::Awake() {
    DefineMethod(kState, [this] {
        ++shakes;
        // The rest place is taken only when no shake is running: a second call in mid-shake would
        // otherwise store a displaced position, and the camera would come back to that.
        if (!shaking_) rest_ = transform().localPosition();
        shaking_ = true;
    });
}

void CameraShake::LateUpdate() {
    if (!shaking_) return;
    const engine::Animator* anim = animator.TryGet();
    if (!anim || !anim->IsInState(kState) || anim->stateFinished()) {
        shaking_ = false;
        transform().SetLocalPosition(rest_);
        return;
    }
    const float t = float(anim->normalizedTime()), s = float(anim->stateTime());
    const float a = kAmplitude * (1 - t);
    const float w = 2 * kPi * kWobblesPerSecond * s;
    transform().SetLocalPosition(rest_ + engine::Vec3{a * std::sin(w), a * 0.6f * std::cos(w * 1.3f), 0});
}

} // namespace game
