#pragma once
// The candy grid of the board: the live piece grid that every board part reads. STAND-IN until the
// initial fill lands: Init makes the grid with every cell empty.
#include "board/BoardGrid.h"
#include "pieces/Obj.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

// Owner of the live piece grid (stand-in).
class ObjGevelmoraneration : public engine::Component {
public:
    static inline engine::Ref<ObjGevelmoraneration> instance;

    // Builds the candy grid at level start, after the layers.
    void Init();
    // The piece on a cell, or none (also for a cell off the board, or before the grid exists).
    Obj* PieceAt(int row, int col) const;

    BoardGrid<engine::Ref<Obj>> objArray;

protected:
    void Awake() override { instance = this; }
};

} // namespace game
