/*
 * Turns pointer events into press, release and click notifications, remembering an accepted press
 * so that only such a press is followed by a release.
 */
#include "platform/ui/Button.h"

namespace engine {

int Button::AddListener(std::function<void(int)> fn, int argument) {
    return onClick.Add([fn = std::move(fn), argument] { fn(argument); });
}

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    onPress.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Tests the press, not interactability, so a button made non-interactable mid-press still
    // reports its release.
    if (!pressed_) return;
    pressed_ = false;
    onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

} // namespace engine
