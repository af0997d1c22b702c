// The shape templates of the assist step, and the candy grid's numbered lists of them for a new cell.
#include "play/board/ShapeTemplates.h"

#include "play/board/ObjGevelmoraneration.h"

namespace game {

namespace {

std::map<int, std::vector<engine::Vec2>> Numbered(const std::vector<ShapeTemplate>& shapes, int row, int col) {
    std::map<int, std::vector<engine::Vec2>> out;
    for (size_t i = 0; i < shapes.size(); ++i) out[int(i)] = ShapeTemplates::Cells(shapes[i], row, col);
    return out;
}

} // namespace

const std::vector<ShapeTemplate>& ShapeTemplates::S() {
    // The new cell is the lowest cell of each shape, a bottom corner of the squares.
    static const std::vector<ShapeTemplate> shapes = {
        {{1, 0}, {2, 0}, {3, 0}, {4, 0}},    // five in a column, upwards
        {{1, 0}, {2, 0}, {2, 1}, {2, -1}},   // T: a bar across the column's top
        {{1, 0}, {2, 0}, {2, 1}, {2, 2}},    // L: an arm to the right at the top
        {{1, 0}, {2, 0}, {2, -1}, {2, -2}},  // L: an arm to the left at the top
        {{1, 0}, {2, 0}, {3, 0}},            // four in a column, upwards
        {{1, 0}, {1, -1}, {0, -1}},          // square up and to the left
        {{1, 0}, {1, 1}, {0, 1}},            // square up and to the right
    };
    return shapes;
}

const std::vector<ShapeTemplate>& ShapeTemplates::C() {
    static const std::vector<ShapeTemplate> shapes = {
        // in the row: middle, right end, left end, second from the left, second from the right
        {{0, -1}, {0, -2}, {0, 1}, {0, 2}},
        {{0, -1}, {0, -2}, {0, -3}, {0, -4}},
        {{0, 1}, {0, 2}, {0, 3}, {0, 4}},
        {{0, 1}, {0, 2}, {0, 3}, {0, -1}},
        {{0, -1}, {0, -2}, {0, -3}, {0, 1}},
        // in the column: middle, top end, bottom end, second from the bottom, second from the top
        {{-1, 0}, {-2, 0}, {1, 0}, {2, 0}},
        {{-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}},
        {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
        {{1, 0}, {2, 0}, {3, 0}, {-1, 0}},
        {{-1, 0}, {-2, 0}, {-3, 0}, {1, 0}},
    };
    return shapes;
}

const std::vector<ShapeTemplate>& ShapeTemplates::T() {
    // Each orientation: the new cell at the bar's one end, its middle, its other end, then on the stem
    // next to the bar and at the stem's far end (Ls: along one arm, the corner, along the other arm).
    static const std::vector<ShapeTemplate> shapes = {
        // T, stem down
        {{0, 1}, {0, 2}, {-1, 1}, {-2, 1}},
        {{0, -1}, {0, 1}, {-1, 0}, {-2, 0}},
        {{0, -1}, {0, -2}, {-1, -1}, {-2, -1}},
        {{1, -1}, {1, 0}, {1, 1}, {-1, 0}},
        {{2, -1}, {2, 0}, {2, 1}, {1, 0}},
        // T, stem right
        {{-1, 0}, {-1, 1}, {-1, 2}, {-2, 0}},
        {{1, 0}, {0, 1}, {0, 2}, {-1, 0}},
        {{1, 0}, {2, 0}, {1, 1}, {1, 2}},
        {{0, 1}, {0, -1}, {1, -1}, {-1, -1}},
        {{0, -1}, {0, -2}, {1, -2}, {-1, -2}},
        // T, stem up
        {{0, 1}, {0, 2}, {1, 1}, {2, 1}},
        {{0, -1}, {0, 1}, {1, 0}, {2, 0}},
        {{0, -1}, {0, -2}, {1, -1}, {2, -1}},
        {{1, 0}, {-1, -1}, {-1, 0}, {-1, 1}},
        {{-1, 0}, {-2, 0}, {-2, -1}, {-2, 1}},
        // T, stem left
        {{-1, 0}, {-1, -1}, {-1, -2}, {-2, 0}},
        {{1, 0}, {0, -2}, {0, -1}, {-1, 0}},
        {{1, 0}, {1, -1}, {1, -2}, {2, 0}},
        {{1, 1}, {0, -1}, {0, 1}, {-1, 1}},
        {{0, 1}, {0, 2}, {1, 2}, {-1, 2}},
        // L, arms up and right
        {{-1, 0}, {-2, 0}, {-2, 1}, {-2, 2}},
        {{1, 0}, {-1, 0}, {-1, 1}, {-1, 2}},
        {{2, 0}, {1, 0}, {0, 1}, {0, 2}},
        {{2, -1}, {1, -1}, {0, -1}, {0, 1}},
        {{2, -2}, {1, -2}, {0, -2}, {0, -1}},
        // L, arms up and left
        {{-1, 0}, {-2, 0}, {-2, -1}, {-2, -2}},
        {{1, 0}, {-1, 0}, {-1, -1}, {-1, -2}},
        {{2, 0}, {1, 0}, {0, -1}, {0, -2}},
        {{2, 1}, {1, 1}, {0, 1}, {0, -1}},
        {{2, 2}, {1, 2}, {0, 2}, {0, 1}},
        // L, arms down and left
        {{0, 1}, {0, 2}, {-1, 2}, {-2, 2}},
        {{0, -1}, {0, 1}, {-1, 1}, {-2, 1}},
        {{0, -2}, {0, -1}, {-1, 0}, {-2, 0}},
        {{1, -2}, {1, -1}, {1, 0}, {-1, 0}},
        {{2, -2}, {2, -1}, {2, 0}, {1, 0}},
        // L, arms down and right
        {{1, 0}, {2, 0}, {2, 1}, {2, 2}},
        {{1, 0}, {1, 1}, {1, 2}, {-1, 0}},
        {{0, 1}, {0, 2}, {-1, 0}, {-2, 0}},
        {{0, -1}, {0, 1}, {-1, -1}, {-2, -1}},
        {{0, -2}, {0, -1}, {-1, -2}, {-2, -2}},
    };
    return shapes;
}

const std::vector<ShapeTemplate>& ShapeTemplates::X() {
    static const std::vector<ShapeTemplate> shapes = {
        {{0, -1}, {1, 0}, {1, -1}},   // up and to the left
        {{0, 1}, {1, 0}, {1, 1}},     // up and to the right
        {{0, -1}, {-1, 0}, {-1, -1}},  // down and to the left
        {{0, 1}, {-1, 0}, {-1, 1}},    // down and to the right
    };
    return shapes;
}

const std::vector<ShapeTemplate>& ShapeTemplates::H() {
    static const std::vector<ShapeTemplate> shapes = {
        {{0, -1}, {0, -2}, {0, 1}},  // columns -2 to +1
        {{0, -1}, {0, 2}, {0, 1}},   // columns -1 to +2
    };
    return shapes;
}

const std::vector<ShapeTemplate>& ShapeTemplates::V() {
    static const std::vector<ShapeTemplate> shapes = {
        {{-1, 0}, {-2, 0}, {1, 0}},  // rows -2 to +1
        {{-1, 0}, {2, 0}, {1, 0}},   // rows -1 to +2
    };
    return shapes;
}

std::vector<engine::Vec2> ShapeTemplates::Cells(const ShapeTemplate& shape, int row, int col) {
    std::vector<engine::Vec2> cells;
    cells.reserve(shape.size());
    for (const ShapeOffset& d : shape) cells.push_back({float(row + d.row), float(col + d.col)});
    return cells;
}

// ---- the candy grid's numbered lists

std::map<int, std::vector<engine::Vec2>> ObjGevelmoraneration::GetSList(int row, int col) {
    return Numbered(ShapeTemplates::S(), row, col);
}

std::map<int, std::vector<engine::Vec2>> ObjGevelmoraneration::GetCList(int row, int col) {
    return Numbered(ShapeTemplates::C(), row, col);
}

std::map<int, std::vector<engine::Vec2>> ObjGevelmoraneration::GetTList(int row, int col) {
    return Numbered(ShapeTemplates::T(), row, col);
}

} // namespace game
