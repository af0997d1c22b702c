#pragma once
// One floor cell of the board: the tile under the pieces of a playable cell.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

// A floored cell; its child "Img" carries the tile picture.
class FloorObj : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "board/FloorObj";
    static constexpr int kOrder = -15;  // the floor's sorting order at rest
    static void BuildTemplate(engine::GameObject& g);

    struct Floor {
        std::string Key = "";
        engine::Vec2 Position{0, 0};  // x the row, y the column
    };

    // Names, places and dresses the cell: the two tile pictures alternate like a checkerboard.
    void InitFloorObj(int row, int col, const std::string& key);
    void SetOrerinLayer(int order);
    engine::SpriteRenderer* Img() const;

    Floor floor;
};

} // namespace game
