#pragma once
// A two-dimensional grid of the board, [row, column], row 0 at the bottom: the layer texts of a level
// and every per-cell array of the board layers. Reads and writes are checked: a cell off the grid
// throws std::out_of_range, never touches memory outside it.
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

template <class T>
class BoardGrid {
public:
    BoardGrid() = default;
    BoardGrid(int rows, int cols, const T& fill = T{})
        : rows_(rows > 0 ? rows : 0), cols_(cols > 0 ? cols : 0), cells_(size_t(rows_) * size_t(cols_), Cell{fill}) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool Has(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }

    T& at(int row, int col) { return cells_[Index(row, col)].value; }
    const T& at(int row, int col) const { return cells_[Index(row, col)].value; }
    // The cell's value, or `outside` for a cell off the grid.
    T Get(int row, int col, const T& outside) const { return Has(row, col) ? at(row, col) : outside; }

private:
    // Wrapping each value keeps std::vector<bool> out of the way: every cell is a real T.
    struct Cell {
        T value;
    };
    size_t Index(int row, int col) const {
        if (!Has(row, col))
            throw std::out_of_range("board cell (" + std::to_string(row) + ", " + std::to_string(col) + ") off a " +
                                    std::to_string(rows_) + " x " + std::to_string(cols_) + " grid");
        return size_t(row) * size_t(cols_) + size_t(col);
    }

    int rows_ = 0;
    int cols_ = 0;
    std::vector<Cell> cells_;
};

} // namespace game
