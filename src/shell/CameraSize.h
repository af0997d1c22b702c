#pragma once
// Fits a fixed world rectangle to any screen: on its first frame the camera of this object takes the
// orthographic size that shows the whole rectangle (with a tenth to spare) and moves onto its centre;
// the UI root's camera gets the same size.
#include "platform/render/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace game {

// Screen fit of a scene camera.
class CameraSize : public engine::Component {
public:
    // A box in world units: its centre and its full size.
    struct Bounds {
        engine::Vec3 center{};
        engine::Vec3 size{};
    };

    // Set in the scene.
    Bounds bounds{{0, 0, 0}, {22, 11, 0}};
    // The camera of this object, taken on the first frame.
    engine::Ref<engine::Camera> cam;

    // Sizes and moves the camera for the current screen; returns the size (0 without a camera).
    float Adaptation();

    // The orthographic size that fits the bounds, given where the screen's top-right corner lies
    // in the world under the camera's present settings, and the screen's size in pixels.
    static float FitSize(const Bounds& bounds, engine::Vec3 topRightWorld, int screenWidth, int screenHeight);

protected:
    void Start() override;
};

} // namespace game
