#pragma once
// A reward bundle: parallel lists of reward kinds and their counts.
#include <cstddef>
#include <vector>

namespace game {

// A bundle of rewards handed to the reward grant and the reward display.
struct RewardControl {
    // Appends a kind not yet present; adds num to the count of a kind already present.
    void Add(int type, int num) {
        for (std::size_t i = 0; i < ltype.size(); ++i) {
            if (ltype[i] == type) {
                lnum[i] += num;
                return;
            }
        }
        ltype.push_back(type);
        lnum.push_back(num);
    }

    std::vector<int> ltype;  // reward kinds (RewardType values)
    std::vector<int> lnum;   // counts, parallel to ltype
};

} // namespace game
