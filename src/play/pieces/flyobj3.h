#pragma once
// The picture of a token that a token box or a trap sends out when it opens.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A flying token's picture.
class flyobj3 : public engine::Component {
public:
    void SetGT();     // the "NGT" box's token
    void SetHDJ();    // the trap's token
    void SetHFEID();  // the "NFEID" box's token

    engine::Ref<engine::SpriteRenderer> img;
};

} // namespace game
