#pragma once
// A buried collectable under the tiles of the board. STAND-IN: it is placed at its anchor cell and
// entered there only; the pieces work reads its picture, size and direction from the collectable
// table and enters it in every cell of its footprint.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace game {

// One buried collectable (stand-in).
class CollectObj : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "board/CollectObj";
    static void BuildTemplate(engine::GameObject& g);

    // Builds the collectable anchored at the cell (its anchor entry is made by the floor layer).
    void InitCollectCream(int row, int col, std::string key);

    std::string key = "";
    engine::Vec2 anchor{0, 0};  // x the row, y the column
};

} // namespace game
