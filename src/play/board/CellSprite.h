#pragma once
// Sizing of the board's cell pictures: art of any pixel size is scaled to fill one cell.
#include <algorithm>

#include "play/board/DatavelmoraManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

// Scales the renderer's object so that the larger side of its sprite spans `cells` cell pitches.
inline void FitSpriteToCell(engine::SpriteRenderer& renderer, float cells = 1) {
    if (!renderer.sprite()) return;
    const engine::Vec2 size = renderer.sprite()->SizeUnits();
    const float side = std::max(size.x, size.y);
    if (side <= 0) return;
    const float s = DatavelmoraManager::gridSize * cells / side;
    renderer.transform().SetLocalScale({s, s, 1});
}

} // namespace game
