#pragma once
// A removal burst of five colour parts, one per candy colour by piece type (red, orange, yellow,
// green, blue); one shows at a time.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

// The colour parts of a removal burst.
class objparticle : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "fx/Obj_RemoveObj";
    static constexpr int kColours = 5;
    static constexpr const char* kLook = "fx_burst";  // drawn in each colour
    static void BuildTemplate(engine::GameObject& g);

    // Shows the part of that colour (0 to 4) and hides the others; any other value shows none.
    void InitColor(int color);
    void hideall();

    std::array<engine::Ref<engine::GameObject>, kColours> blast_partx;
};

} // namespace game
