#pragma once
// An orthographic camera looking along +z: it shows `orthographicSize` world units above and below its
// object's position, across the whole window. Screen points are window pixels with y growing downwards;
// the camera's rotation is not applied.
#include <cstdint>
#include <map>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // The camera the world is drawn and picked through: the first created live, active and enabled
    // camera marked main; none when there is no such camera.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    bool isMain() const { return isMain_; }
    void SetMain(bool main) { isMain_ = main; }
    // The camera of the UI root (sized by the game like the board camera); it never draws the world.
    bool isUiCamera() const { return isUiCamera_; }
    void SetUiCamera(bool ui) { isUiCamera_ = ui; }

    // Window size in pixels (engine::Screen) and what one world unit covers on it.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    float PixelsPerUnit() const;

    // Screen z is the distance in front of the camera; world z comes back as the camera's z plus it.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

private:
    float orthographicSize_ = 5;
    Color backgroundColor_{0.1f, 0.1f, 0.15f, 1};
    bool isMain_ = false;
    bool isUiCamera_ = false;
    int64_t sequence_ = 0;
};

} // namespace engine
