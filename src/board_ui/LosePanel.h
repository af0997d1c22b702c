#pragma once
// The last panel of a lost or left level: the start panel's content (title, crowns, booster slots,
// advert start) with retry and exit. Showing it counts the loss; retry spends a life and plays the
// level again, exit goes to the map.
#include "board_ui/PlayPanel.h"

namespace game {

class LosePanel : public PlayPanel {
public:
    static constexpr const char* kUIName = "LosePanel";

    void Show(const UIArgs& objs) override;
    void ClickReStart();
    void ClickExit();

    static void BuildTemplate(engine::GameObject& root);

protected:
    bool BackKeyCloses() const override { return false; }
};

} // namespace game
