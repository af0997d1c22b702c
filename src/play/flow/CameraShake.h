#pragma once
// The board camera's shake: the camera's animator enters its "Shake" state on the trigger of that name
// (a blast), whose clip calls Shake here; while the state plays the camera trembles about its place
// and comes back to it. Shakes counts them.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class Animator;
}

namespace game {

// The board camera's shake.
class CameraShake : public engine::Component {
public:
    static constexpr const char* kController = "camera_shake";
    static constexpr const char* kState = "Shake";
    // Gives the camera object its animator (with the shake's controller) and this component.
    static engine::Animator* AddTo(engine::GameObject& camera);

    int shakes = 0;
    engine::Ref<engine::Animator> animator;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool shaking_ = false;
    engine::Vec3 rest_{0, 0, 0};
};

} // namespace game
