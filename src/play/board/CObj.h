#pragma once
// One cell of a refill batch: the key it gets ("@" while its colour is open) and what the refill knows
// of it.
#include <string>

namespace game {

struct CObj {
    std::string key = "";
    bool skill = false;    // an idle special already on the board
    bool bChange = false;  // coloured by an assist shape
    bool D = false;        // fed by a feeding hole
    bool IsObj = false;    // a piece already on the board, never created again
};

} // namespace game
