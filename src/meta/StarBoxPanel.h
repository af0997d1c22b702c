#pragma once
// The star chest's panel: below 20 stars it tells how many are still missing, from 20 on it opens. Its
// prizes come from the star box table; opening empties the count.
#include "meta/BoxPanelBase.h"
#include "platform/ui/Image.h"

namespace game {

class StarBoxPanel : public BoxPanelBase {
public:
    static constexpr const char* kUIName = "StarBoxPanel";
    static constexpr const char* kVideoKey = "StarBox";
    // The panel while it shows, which the box's advert reaches.
    static inline engine::Ref<StarBoxPanel> instance;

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
