/*
 * Gives a control its RectTransform on waking and tells whether it can be used now: its own flag,
 * its active state and the canvas groups must all agree.
 */
#include "platform/Selectable.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"

namespace engine {

void Selectable::Awake() { RectTransform::Ensure(gameObject()); }

void Selectable::SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

RectTransform& Selectable::rectTransform() { return RectTransform::Ensure(gameObject()); }

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

} // namespace engine
