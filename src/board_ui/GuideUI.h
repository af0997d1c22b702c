#pragma once
// The tutorial of the board. STAND-IN until the tutorial lands: no step is ever active, and the calls
// that advance it do nothing.
namespace game {

class GuideUI {
public:
    GuideUI() = delete;

    static inline bool isGuideIng = false;  // a tutorial step is active

    static void game1() {}
    static void ClickNextStep() {}
};

} // namespace game
