#pragma once
// A level button of the page map, named after its level: its number and stars (three on every passed
// level), its open or locked picture, and the marker and unlock effect put on it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class MapBtn : public engine::Component {
public:
    // The button: an unlocked level is selected and its start panel opens.
    void SelectLevel();
    // n of 1 to 3 lights stars [0] to [n - 1] over the three empty places; 0 hides all six.
    void SetStarLv(int n);
    void SetLevel(int L);
    void StarsAni(int Lv);
    int Level() const;

    // Set in the scene.
    engine::Ref<engine::Text> levelText;
    std::vector<engine::Ref<engine::Image>> starLv;  // [0] to [2] lit, [3] to [5] their empty places
    engine::Ref<engine::Image> image;
    // The marker and the unlock effect left on this button.
    engine::Ref<engine::GameObject> _parUI_levelSelectObj, _parUI_levelUnlockObj;

private:
    engine::Routine IEStarsAni(int Lv);
    void PopStar(int i, float moveSeconds);
};

} // namespace game
