#pragma once
// A pressable UI control: press and release notifications (for press feedback) and click handlers,
// called when the player releases the pointer over the button that was pressed.
#include <functional>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiHandlers.h"

namespace engine {

class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    UiEvent<> onClick;
    UiEvent<> onPress;    // pointer went down on the button
    UiEvent<> onRelease;  // that press ended (released anywhere, or taken over by a drag)

    // Click handlers; the second form passes a fixed argument (as a handler bound with an int).
    int AddListener(std::function<void()> fn) { return onClick.Add(std::move(fn)); }
    int AddListener(std::function<void(int)> fn, int argument);
    void RemoveAllListeners() { onClick.Clear(); }
    // Clicks as the player would: the handlers run when the button is interactable.
    void Click();
    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

} // namespace engine
