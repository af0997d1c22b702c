#pragma once
// The candy shapes that the refill's assist step colours around a new cell, so that they land as the
// shapes the match engine turns into specials: five in a line, T and L crossings, four in a line and
// 2x2 squares. A template lists the shape's other cells as offsets from the new cell, which always
// belongs to the shape; a kind's templates are tried in their order until one fits the board.
#include <vector>

#include "platform/core/Math.h"

namespace game {

// One cell of a template: rows up and columns right of the new cell.
struct ShapeOffset {
    int row = 0;
    int col = 0;
};
using ShapeTemplate = std::vector<ShapeOffset>;

// The templates of every kind, the same for every level and board size; none reads the board.
class ShapeTemplates {
public:
    ShapeTemplates() = delete;

    // The "S" request: five in a column, a T and two Ls on a column of three, four in a column, squares.
    static const std::vector<ShapeTemplate>& S();
    // Colour bomb: five in the row, then in the column, for each place of the new cell in the line.
    static const std::vector<ShapeTemplate>& C();
    // T and L crossings of two lines of three: 20 Ts (four orientations, five places of the new cell
    // each), then 20 Ls the same way.
    static const std::vector<ShapeTemplate>& T();
    // Plane: a 2x2 square with the new cell as its corner.
    static const std::vector<ShapeTemplate>& X();
    // Four in the new cell's row; four in its column.
    static const std::vector<ShapeTemplate>& H();
    static const std::vector<ShapeTemplate>& V();

    // The template's cells around (row, col), as (row, column) pairs, in the template's order; cells
    // beyond the board's edges are left in (the fit test refuses them).
    static std::vector<engine::Vec2> Cells(const ShapeTemplate& shape, int row, int col);
};

} // namespace game
