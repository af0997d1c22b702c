#pragma once
// The under-tile layer of the board: at most one tile under the piece of each cell, from the level's
// tile layer or laid during play (grass, spreading jam). A hit on the cell takes a layer off its tile
// or removes it; some tiles count for the level's targets; a spreading tile is laid hidden and shows
// (and counts) once a hit reveals it.
#include <string>

#include "play/board/BoardGrid.h"
#include "play/board/DownObj.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"

namespace game {

// Builder and owner of the under-tile grid.
class DownGeneration : public engine::Component {
public:
    static inline engine::Ref<DownGeneration> instance;
    static constexpr double kShieldMs = 200;  // a stamped tile ignores hits this long
    static constexpr float kRemoveAnimSeconds = 0.8f;

    // Builds the layer at level start, after the covers and before the pieces.
    void Init();
    // The tile of one cell from the level.
    void InitInstantiate(int row, int col);
    // Lays a tile of the key with the stamp on the cell, in place of a tile already there; the new tile.
    DownObj* initDown(int row, int col, const std::string& key, double crushtime);
    // The stamp still shields its tile: not 0 and less than 200 ms old.
    static bool checktime(double lasttime);
    // One hit on the tile of a cell; true when the tile went. Without a tile, or while its stamp
    // shields it, nothing happens.
    bool DesDownObj(int row, int col);
    // One removal animation at a board position; it goes 0.8 s later.
    void FxRemoveDownEspecially(const engine::Template* tpl, engine::Vec2 pos);
    // Puts a spreading tile of the key on the cell (a tile of another key takes it, an empty cell gets
    // one), shown when asked.
    void Affect(int row, int col, const std::string& key, bool isShowAffect);
    // The tile on a cell, or none (also off the board).
    DownObj* DownAt(int row, int col) const;
    // A tile's animation still plays (one laid by grass grows in).
    bool Animating() const;

    // Set in the scene.
    engine::Ref<engine::GameObject> downParent;
    const engine::Template* downTemplate = nullptr;

    BoardGrid<engine::Ref<DownObj>> downArray;

protected:
    void Awake() override { instance = this; }

private:
    DownObj* MakeTile(int row, int col);
};

} // namespace game
