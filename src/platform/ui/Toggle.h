#pragma once
// An on/off UI control: a click flips it, its check graphic is shown while it is on, and in a toggle
// group switching one on switches the others off.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiHandlers.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // The check mark: enabled exactly while the toggle is on.
    Graphic* graphic() const { return graphic_.TryGet(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.TryGet(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Apply(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

} // namespace engine
