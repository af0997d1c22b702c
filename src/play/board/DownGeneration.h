#pragma once
// The under-tile layer of the board. STAND-IN until that layer lands: Init makes the grid, every
// cell without a tile; so a hit finds no tile and a spread lays none.
#include <string>

#include "play/board/BoardGrid.h"
#include "play/board/DownObj.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

// Owner of the under-tile grid (stand-in).
class DownGeneration : public engine::Component {
public:
    static inline engine::Ref<DownGeneration> instance;

    // Builds the layer at level start, after the covers.
    void Init();
    // The tile on a cell, or none (also off the board).
    DownObj* DownAt(int row, int col) const;
    // One hit on the tile of a cell; true when the tile took its next key or went. STAND-IN: no tile
    // exists yet, so nothing is hit.
    bool DesDownObj(int row, int col) { return false; }
    // Puts a spreading tile of the key on the cell (shown when asked). STAND-IN: lays nothing yet.
    void Affect(int row, int col, const std::string& key, bool isShowAffect) {}

    BoardGrid<engine::Ref<DownObj>> downArray;

protected:
    void Awake() override { instance = this; }
};

} // namespace game
