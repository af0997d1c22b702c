#pragma once
// Small helpers of the match engine's board scenarios: cells and pieces as short texts, and the
// table rows that give obstacles and covers the flags a scenario needs.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "play/pieces/Obj.h"
#include "play/pieces/PieceFixtures.h"
#include "platform/core/Math.h"

namespace matchtest {

// "row,col row,col ..." in list order.
using piecetest::Cells;

// A picture of rows x cols plain candies in which no line of three and no square stands.
inline std::string OpenBoard(int rows, int cols) {
    const char* keys[5] = {"A", "B", "C", "D", "E"};
    std::string out;
    for (int r = rows - 1; r >= 0; --r)
        for (int c = 0; c < cols; ++c) out += std::string(keys[(r + 2 * c) % 5]) + (c + 1 < cols ? " " : "\n");
    return out;
}

// A blocker that skill hits cannot reach (every flag of its row off), one that they can, and a cover
// that skill hits pass by (the shipped covers all take them).
inline const std::pair<std::string, std::string> kBlocker = piecetest::PieceRow("NK", 20, "0");
inline const std::pair<std::string, std::string> kSkillBlocker = piecetest::PieceRow("NS", 21, "1");
inline const std::pair<std::string, std::string> kSkillProofCover = {"DataGameTop", "NX|3|20|x||0|0|0|1|0||"};

} // namespace matchtest
