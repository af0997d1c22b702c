/*
 * Holds weak references to toggles and switches the others off when one comes on. The refusal to
 * switch off the last one lives in Toggle::Apply, which reads allowSwitchOff and ActiveToggles
 * from here.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Entries whose toggle is gone are dropped along the way.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.TryGet() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Iterates over a copy, because SetIsOn runs handlers that may register or unregister toggles.
    // The others raise their events even when the new one was set without notifying.
    std::vector<Ref<Toggle>> list = toggles_;
    for (auto& r : list)
        if (Toggle* t = r.TryGet(); t && t != on && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.TryGet(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    bool allow = allowSwitchOff_;
    // Lifted for the loop, since otherwise the last active toggle would refuse to go off; the
    // saved setting is put back afterwards.
    allowSwitchOff_ = true;
    std::vector<Ref<Toggle>> list = toggles_;
    for (auto& r : list)
        if (Toggle* t = r.TryGet()) t->SetIsOn(false);
    allowSwitchOff_ = allow;
}

} // namespace engine
