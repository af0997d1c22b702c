/*
 * Gives a widget its rect transform on Awake and answers whether it takes input now.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() { RectTransform::Ensure(gameObject()); }

void Selectable::SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

RectTransform& Selectable::rectTransform() { return RectTransform::Ensure(gameObject()); }

bool Selectable::IsInteractable() const {
    // Evaluated afresh on each call; the own flag is tested first and the groups are asked last.
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

} // namespace engine
