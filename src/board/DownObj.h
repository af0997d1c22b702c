#pragma once
// One under-tile of the board. STAND-IN until the under-tile layer lands: only the sorting-order call
// that the tutorial highlight makes.
#include "platform/core/Component.h"

namespace game {

// An under-tile (stand-in); its child "Img" carries the picture.
class DownObj : public engine::Component {
public:
    static constexpr int kOrder = -10;  // at rest
    void SetOrerinLayer(int order);
};

} // namespace game
