#pragma once
// The tutorial of the board. STAND-IN until the tutorial lands: no step is ever active, the step's cell
// grid stays empty, its instance is none (so no step names a booster), and the calls that advance it
// or lower its highlight do nothing.
#include <string>

#include "play/board/BoardGrid.h"

namespace game {

class GuideUI {
public:
    GuideUI() = delete;

    // The level's: reset where a level starts.
    static inline bool isGuideIng = false;  // a tutorial step is active
    static inline int stepNumber = 0;       // the next step to load
    static inline std::string GuideType = "";
    static inline BoardGrid<std::string> GuideObj;  // the step's cells: "0", "1" or "2" (empty: none)

    static inline GuideUI* instance = nullptr;  // the tutorial on the board: none
    int propsIndex = -1;                       // the booster a step shows (-1 none)

    static void game1() {}
    static void ClickNextStep() {}
    static void Wait() {}
    static void ClearGridHightLayer() {}
};

} // namespace game
