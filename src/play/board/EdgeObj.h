#pragma once
// One piece of the border drawn around the board's floor: an outside corner, half a side, or an
// inside corner, placed on a floored cell.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

enum class EdgeType : int { Interior = 0, Line = 1, OutSide = 2 };
enum class CornerDirectionType : int { Left = 0, Top = 1, Right = 2, Bot = 3 };
// The lower or left half of a side (A), the upper or right half (B).
enum class EdgeABType : int { A = 0, B = 1 };

// A border piece; its child "Img" carries the picture.
class EdgeObj : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "board/EdgeObj";
    static constexpr int kOrder = -14;  // just above the floor
    static void BuildTemplate(engine::GameObject& g);

    // Places the piece on the cell, offset towards its corner or side, with the picture of its kind.
    void InitEdge(int row, int col, EdgeType type, CornerDirectionType direction, EdgeABType half);

    float edgeSzie = 0.456f;  // half a cell once the piece exists
    // What the piece was made as.
    int row = 0, col = 0;
    EdgeType type = EdgeType::Line;
    CornerDirectionType direction = CornerDirectionType::Left;
    EdgeABType half = EdgeABType::A;

protected:
    void Awake() override;
};

} // namespace game
