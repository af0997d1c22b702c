#pragma once
// The last panel of a lost or left level: its title names the level; retry plays it again, exit goes
// to the map. Showing it counts the loss. STAND-IN of the level start panel it grows into: no boosters,
// no lives spent on a retry.
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class LosePanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "LosePanel";

    void Show(const UIArgs& objs) override;
    void ClickReStart();
    void ClickExit();

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::Text> title;
};

} // namespace game
