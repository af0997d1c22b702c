#pragma once
// Zooms the board camera to the level's visible board. The level loader calls
//   if (CameraTr::instance) CameraTr::instance->Init(visible.width, visible.height);
// right after the level's data are read; without a CameraTr in the scene the camera keeps its setting.
#include "platform/render/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

// Board camera zoom by board size.
class CameraTr : public engine::Component {
public:
    static inline engine::Ref<CameraTr> instance;

    // The board camera, set in the scene.
    engine::Ref<engine::Camera> cam;

    // Sizes the board camera for a visible board of width x height cells.
    void Init(int width, int height);
    // The board camera's orthographic size for a visible board of width x height cells: 7.77 when the
    // larger side has 8 cells or more, 6.77 for 7, 6.2 for 6 or fewer.
    static float SizeForBoard(int width, int height);

protected:
    void Awake() override;
};

} // namespace game
