#pragma once
// The developer's debug bar of the board: a strip of small buttons along the bottom edge that shuffle
// the board, make specials, win, free the swaps, leave one move, jump to other levels, open the
// developer panel or fake a win for the map, and the number of the level played. It stays only while
// the debug switch is on and the stored "Velmoragmdbg" is "1"; otherwise it removes itself at its
// first frame.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace game {

enum class SkilltarvinType : int;

class GameDebug : public engine::Component {
public:
    static constexpr const char* kShowKey = "Velmoragmdbg";
    // The assist meter falls by this much when a button made a special.
    static constexpr float kMeterDrop = 2.5f;

    engine::Ref<engine::Text> levelText;  // optional: the level's number

    // ---- the buttons
    void clickDebugXipai();
    // A random plain idle piece becomes that special; the meter falls only when one did.
    void C();
    void H();
    void V();
    void L();
    void X();
    void qz_1();
    // The next win check takes the level as won (the losses in a row are cleared).
    void Win();
    // Swaps need no match while on.
    void M(bool o);
    void StepSub();
    void LeftLevel();
    void RightLevel();
    void LeftLevel10();
    void RightLevel10();
    void LeftLevel100();
    void RightLevel100();
    // Opens the developer panel.
    void Click();
    void ClickWin();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Start() override;

private:
    void Convert(SkilltarvinType kind);
};

} // namespace game
