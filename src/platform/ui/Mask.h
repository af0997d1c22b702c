#pragma once
// Clips the drawing and the pointer hits of everything below it to its own rectangle. The mask's own
// graphic (an image on the same object) is drawn only with showMaskGraphic; it is still hit either way.
#include "platform/core/Component.h"

namespace engine {

class Mask : public Component {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

protected:
    void Awake() override;

private:
    bool showMaskGraphic_ = true;
};

} // namespace engine
