#pragma once
// The removal manager of the board. STAND-IN until the match engine lands: the match test and the
// cherry collection only record their calls ("CheckObj 3,4", "DesJObj 3,4"), in order, and the match
// test sets a piece in state Drop idle (the real one sets every piece idle); the silent removal
// records its call too and takes the piece off its cell.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class Obj;

// Removal of pieces (stand-in).
class RemoveManager : public engine::Component {
public:
    static inline engine::Ref<RemoveManager> instance;

    // The match test of one piece; matches nothing yet.
    bool CheckObj(Obj* piece);
    // Collects the cherry on a cell.
    void DesJObj(int row, int col);
    // Removes a piece silently (no counting, sound or effect) and empties its cell.
    void KillObj(Obj* piece);

    std::vector<std::string> calls;

protected:
    void Awake() override { instance = this; }
};

} // namespace game
