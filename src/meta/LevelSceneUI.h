#pragma once
// The map scene's controller: on its first frame the header shows the current level, the last
// level's end state goes back to No, the map music starts, the top bar shows and a button is laid out
// for every shipped level; a tap on an unlocked level selects it and opens its start panel. STAND-IN
// of the map: the pager and the level maps are still to come.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace game {

class LevelSceneUI : public engine::Component {
public:
    static inline engine::Ref<LevelSceneUI> instance;

    // The shipped levels: 1 up to the first level without a layout file.
    static int ShippedLevels();
    // A level button: an unlocked level (the pass level or below) is selected and its start panel opens.
    void ClickLevel(int level);

    // Set in the scene.
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> levelButtons;  // the level buttons are laid out under it

protected:
    void Awake() override { instance = this; }
    void Start() override;

private:
    void LayOutLevels();
};

} // namespace game
