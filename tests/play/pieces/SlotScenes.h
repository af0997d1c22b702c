#pragma once
// What the scenarios of the slot obstacles and the lamp share: a plain match laid along the bottom row
// under an obstacle, and counts in the harness's logs.
#include <algorithm>
#include <string>
#include <vector>

#include "play/match/RemoveManager.h"
#include "support/BoardHarness.h"

namespace slotscene {

inline int Count(const std::vector<std::string>& list, const std::string& item) {
    return int(std::count(list.begin(), list.end(), item));
}

// Fresh candies of the colour on the first `length` cells of the bottom row, tested as the match they
// make (the cells above them are the obstacle's lowest ones).
inline void MatchBelow(testsupport::BoardHarness& board, const std::string& colour, int length = 3) {
    for (int col = 0; col < length; ++col) board.PutPiece(0, col, colour);
    board.removal().CheckObj(board.PieceAt(0, 0));
}

// The sounds played whose clip name begins with the text.
inline int SoundsStarting(const testsupport::BoardHarness& board, const std::string& start) {
    const std::vector<std::string> sounds = board.Sounds();
    return int(std::count_if(sounds.begin(), sounds.end(), [&](const std::string& s) { return s.rfind(start, 0) == 0; }));
}

} // namespace slotscene
