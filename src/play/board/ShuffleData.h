#pragma once
// A junction the board shuffle builds on: three cells that get one colour, and the cell that gets the
// piece whose swap lines them up.
#include <vector>

#include "platform/core/Math.h"

namespace game {

struct ShuffleData {
    std::vector<engine::Vec2> targetPos;  // cells as (row, column)
    engine::Vec2 changePos{0, 0};
};

} // namespace game
