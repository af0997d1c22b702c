#pragma once
// One under-tile of the board. STAND-IN until the under-tile layer lands: only its record's key and
// stamp, which the collectables read, and the sorting-order call that the tutorial highlight makes.
#include <string>

#include "platform/core/Component.h"

namespace game {

// An under-tile (stand-in); its child "Img" carries the picture.
class DownObj : public engine::Component {
public:
    static constexpr int kOrder = -10;  // at rest
    void SetOrerinLayer(int order);

    struct Down {
        std::string Key = "";
        double crushtime = 0;  // game ms of its last hit (0: none)
    };
    Down down;
};

} // namespace game
