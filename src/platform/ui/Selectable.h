#pragma once
// Base of the UI widgets the player operates (buttons, toggles, sliders, input fields): whether the
// widget takes input, combined with the canvas groups above it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Interactable, active and enabled, and no canvas group above forbids interaction.
    bool IsInteractable() const;
    // The graphic that shows the widget (optional; widgets use it for their own feedback).
    Graphic* targetGraphic() const { return targetGraphic_.TryGet(); }
    void SetTargetGraphic(Graphic* g);
    RectTransform& rectTransform();

protected:
    void Awake() override;

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
};

} // namespace engine
