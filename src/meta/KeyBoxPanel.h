#pragma once
// The key chest's panel, of the timed key event: it always shows the closed chest with its open button
// and the keys collected out of 10. Its prizes come from the key box table, their titles translated;
// opening empties the keys and ends the event.
#include "meta/BoxPanelBase.h"
#include "platform/ui/Image.h"

namespace game {

class KeyBoxPanel : public BoxPanelBase {
public:
    static constexpr const char* kUIName = "KeyBoxPanel";
    static constexpr const char* kVideoKey = "velmoraKeyBox";  // the advert's key drops "velmora"
    // The panel while it shows, which the box's advert reaches.
    static inline engine::Ref<KeyBoxPanel> instance;

    void Show(const UIArgs& objs) override;
    void Close() override;
    void ClickOpenBox() override;
    void Reward(bool isAdTwo) override;
    // One prize for each place from the table, by weight.
    static std::vector<BoxPrize> DrawPrizes();
    std::string VideoKey() const override { return kVideoKey; }

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::Text> text;   // keys out of 10
    engine::Ref<engine::Image> fill;  // the keys' bar
};

} // namespace game
