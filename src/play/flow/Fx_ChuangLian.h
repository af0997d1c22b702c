#pragma once
// The curtain over a column of covers, hanging from its head. STAND-IN until the level flow's effects
// land: it does the cover work of each hit without playing the curtain's skeleton.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class TopObj;

// A curtain (stand-in).
class Fx_ChuangLian : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "board/Fx_ChuangLian";
    static void BuildTemplate(engine::GameObject& g);

    // The curtain of `length` cells: its segments, topmost first, and its head.
    void Init(int length, std::vector<engine::Ref<TopObj>> downTop, engine::Ref<TopObj> top);
    // One hit: the lowest segment goes; with none left, the head goes.
    void Sub();

    int length = 0;
    std::vector<engine::Ref<TopObj>> downTop;
    engine::Ref<TopObj> top;
};

} // namespace game
