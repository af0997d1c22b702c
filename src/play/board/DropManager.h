#pragma once
// The drop scheduler of the board: the one signal that cells were emptied. One routine runs
// fall-and-refill passes: every piece that can fall plans its whole fall and starts it, then every
// column open at the top gets new pieces that start above the board. A request while the routine runs
// only re-arms it, so the board keeps settling until nothing moves.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace game {

// Falls and column refill.
class DropManager : public engine::Component {
public:
    static inline engine::Ref<DropManager> instance;

    // Asks for at least two more passes; starts the pass routine when none runs. isPdBz is true only
    // for the level's first request.
    void StartDetectDrop(bool isPdBz);
    // One pass, then the next while passes are wanted.
    engine::Routine DetectDrop(bool isPdBz);
    // The cells to fill, every column from the top down (and below feeding holes), built as one batch.
    void NewNewAddNewObjByCol();
    // A pass routine runs (a finished routine's handle counts as none).
    bool Running() const { return dropCor.Running(); }

    engine::RoutineHandle dropCor;  // the pass routine running, or none
    int dropCount = 0;              // passes still wanted: 2 at each request, one less per pass
    int continuousNonFalling = 0;   // never used
    int requests = 0;               // requests seen, for the board's scenarios

protected:
    void Awake() override { instance = this; }

private:
    // Starts a pass routine and keeps its handle only while it runs.
    void Launch(bool isPdBz);
};

} // namespace game
