#pragma once
// The board's background, chosen by the level: one picture for every ten levels, cycling through the
// pictures the scene gives it. Our canvases always draw over the world, so the picture is a world
// sprite behind everything, sized to cover the camera's view.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

class GameBg : public engine::Component {
public:
    static constexpr int kOrder = -1000;  // behind every board sprite

    // The entry of bgs a level shows: (level / 10) modulo the number of pictures.
    static size_t Index(int level, size_t count);

    // Set in the scene: the picture and at least one background.
    engine::Ref<engine::SpriteRenderer> bg;
    std::vector<engine::SpriteRef> bgs;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Cover();
};

} // namespace game
