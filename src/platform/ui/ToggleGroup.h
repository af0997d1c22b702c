#pragma once
// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

    // Toggles register themselves; a toggle switched on turns the others off.
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t);

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
