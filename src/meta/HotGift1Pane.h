#pragma once
// The gift offer 1: the shop row "gift1" with its goods, its price and the offer's count-down. Closing
// it after a given-up level records the loss and opens the loss panel; on the board otherwise the level
// start panel follows.
#include <string>
#include <vector>

#include <functional>

#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

class HotGift1Pane : public MyUIBase {
public:
    static constexpr const char* kUIName = "HotGift1Pane";
    static constexpr const char* kShopKey = "gift1";

    void Show(const UIArgs& objs) override;
    void Close() override;
    void Click() override;
    // What closing either gift offer leads to: the loss it interrupted, or on the board the start panel.
    static void LeadOn();

    // What both gift panels show: the goods of a shop row, its price, the count-down.
    struct Offer {
        engine::Text* price = nullptr;
        engine::Text* time = nullptr;
        engine::GameObject* goods = nullptr;
        engine::Button* buy = nullptr;
    };
    static Offer BuildOffer(engine::GameObject& root, MyUIBase& panel, const std::string& title, std::function<void()> buy);
    // The goods of a shop row as icons with their amounts; the row's price into the text.
    static void ShowOffer(engine::GameObject* goods, engine::Text* price, const std::string& shopKey);
    // Writes the offer's count-down at once, then every second while the panel is up.
    static engine::Routine UpdateTime(engine::Ref<engine::Text> timetext);

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::Text> text1, timetext;
    engine::Ref<engine::GameObject> goods;
};

} // namespace game
