#pragma once
// The gift offer 2: the shop row "gift2", sold as offer 1 is; its close leads on as offer 1's does.
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class HotGift2Pane : public MyUIBase {
public:
    static constexpr const char* kUIName = "HotGift2Pane";
    static constexpr const char* kShopKey = "gift2";

    void Show(const UIArgs& objs) override;
    void Close() override;
    void ClickBuy();

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::Text> text, timetext;
    engine::Ref<engine::GameObject> goods;
};

} // namespace game
