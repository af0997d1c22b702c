#pragma once
// The level chest's panel: until the player reaches its goal level it tells which one, then it opens. Its
// prizes come from the level box table; opening moves the goal 10 levels on.
#include "meta/BoxPanelBase.h"
#include "platform/ui/Image.h"

namespace game {

class LevelBoxPanel : public BoxPanelBase {
public:
    static constexpr const char* kUIName = "LevelBoxPanel";
    static constexpr const char* kVideoKey = "LevelBox";
    // The panel while it shows, which the box's advert reaches.
    static inline engine::Ref<LevelBoxPanel> instance;

    void Show(const UIArgs& objs) override;
    void Close() override;
    void ClickOpenBox() override;
    void Reward(bool isAdTwo) override;
    // One prize for each place from the table, by weight.
    static std::vector<BoxPrize> DrawPrizes();
    std::string VideoKey() const override { return kVideoKey; }

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::Text> text;              // the fill view's message
    engine::Ref<engine::SkeletonGraphic> sk;     // the chest
    engine::Ref<engine::Image> fill;             // the fill view's bar
};

} // namespace game
