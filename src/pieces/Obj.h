#pragma once
// The piece on an occupied cell of the board. STAND-IN: only the record fields and the sorting-order
// call that the board layers (floor, portals, covers, highlight) touch; the pieces work replaces it
// with the full piece (set-up, pictures, falls, obstacles).
#include <string>
#include <vector>

#include "pieces/ObjState.h"
#include "pieces/SkilltarvinType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

// One piece of the board (stand-in).
class Obj : public engine::Component {
public:
    // The piece record.
    class Data {
    public:
        // A request for None is ignored while the piece waits to be removed.
        ObjState objState() const { return objState_; }
        void objState(ObjState state) {
            if (state == ObjState::None && objState_ == ObjState::WaitRemove) return;
            objState_ = state;
        }

        int type = 0;
        std::string key = "";
        engine::Vec2 pos{0, 0};  // the cell: x the row, y the column
        SkilltarvinType skillType = SkilltarvinType::None;
        int defOrderLayer = -10;
        int guideOrderLayer = -10;
        double jdremovetime = 0;  // ms of the last hit on an "NJD" piece
        bool drop = true;         // the piece may fall straight down
        std::vector<engine::Vec2> portalEnds;  // receiving ends left during the current fall

    private:
        ObjState objState_ = ObjState::None;
    };

    // Sets the default (true) or the tutorial (false) sorting order; the picture shows the larger.
    void SetOrderLayer(bool defOrderLayer, int i);

    Data data;
    engine::Ref<engine::SpriteRenderer> img;  // the piece's picture
};

} // namespace game
