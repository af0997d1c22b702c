/*
 * Holds an on/off state that changes only in Apply, which consults the group, updates the graphic
 * and raises the event. Toggle and group call each other: switching on notifies the group, which
 * calls back into the other toggles to switch them off.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.TryGet()) old->Unregister(this);
    group_ = group;
    if (group) {
        group->Register(this);
        // A toggle that joins while on takes over, switching off the others in the group.
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::Apply(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.TryGet();
    // In a group that needs one toggle on, the last one on stays on.
    if (!on && g && !g->allowSwitchOff() && IsActiveAndEnabled()) {
        bool othersOn = false;
        for (auto* t : g->ActiveToggles()) othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    // Set before notifying the group: a toggle being switched off looks for another one that is
    // on, and would refuse if this one did not count yet. The others' off events therefore come
    // before this one's on event.
    isOn_ = on;
    ShowGraphic();
    if (on && g) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.TryGet()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() { ShowGraphic(); }

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.TryGet()) g->Unregister(this);
}

} // namespace engine
