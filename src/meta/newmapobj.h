#pragma once
// The town's stages on the map's third page: the first n of its five stage animations show, n being
// the stored count of unlocked stages. Unmap plays the unlock of the n-th stage, with the sounds its
// events call for, while the top bar is hidden.
#include <string>
#include <vector>

#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class newmapobj : public engine::Component {
public:
    static constexpr const char* kStageKey = "VelmoraNowMapLevel";  // read, never written

    void Unmap();
    // An event of the unlock animation, by its name.
    void OnUnmapEvent(const std::string& name);

    // Set in the scene.
    std::vector<engine::Ref<engine::SkeletonGraphic>> mapani;

protected:
    void Start() override;
};

} // namespace game
