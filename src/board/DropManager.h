#pragma once
// The drop scheduler of the board: lets pieces fall into vacated cells and refills the columns.
// STAND-IN until the falls land: it only counts the requests; nothing falls.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

// Fall-and-refill passes (stand-in).
class DropManager : public engine::Component {
public:
    static inline engine::Ref<DropManager> instance;

    // Cells were vacated: passes are wanted.
    void StartDetectDrop(bool isPdBz) { requests++; }

    int requests = 0;  // STAND-IN count of the requests

protected:
    void Awake() override { instance = this; }
};

} // namespace game
