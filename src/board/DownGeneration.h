#pragma once
// The under-tile layer of the board. STAND-IN until that layer lands: Init makes the grid, every
// cell without a tile.
#include "board/BoardGrid.h"
#include "board/DownObj.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

// Owner of the under-tile grid (stand-in).
class DownGeneration : public engine::Component {
public:
    static inline engine::Ref<DownGeneration> instance;

    // Builds the layer at level start, after the covers.
    void Init();

    BoardGrid<engine::Ref<DownObj>> downArray;

protected:
    void Awake() override { instance = this; }
};

} // namespace game
