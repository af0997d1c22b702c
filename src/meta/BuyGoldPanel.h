#pragma once
// The coin shop: three coin packs at the store's prices. A bought pack is granted with the reward
// display and the shop stays open.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"
#include "shell/MyUIBase.h"

namespace game {

// The shop's content: the packs' shop keys and price texts; the prices are written at its first frame.
class BuyGoldPanel_Manager : public engine::Component {
public:
    void Buy(int index);
    void WritePrices();

    std::array<std::string, 3> buyKey{"Packa", "Packb", "Packc"};
    std::array<engine::Ref<engine::Text>, 3> text;

protected:
    void Start() override { WritePrices(); }
};

class BuyGoldPanel : public MyUIBase {
public:
    static constexpr const char* kUIName = "BuyGoldPanel";
    static inline engine::Ref<BuyGoldPanel> instance;  // while it shows

    void Show(const UIArgs& objs) override;
    // On the map the top bar shows again above the panels; on the board it stays hidden.
    void Close() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<BuyGoldPanel_Manager> content;
};

} // namespace game
