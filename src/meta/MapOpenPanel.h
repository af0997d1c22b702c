#pragma once
// The map list: three map buttons, made on its first run from the button template and drawn again on
// later runs, each showing its map open or locked.
#include <vector>

#include "meta/MapOpenBtn.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"

namespace game {

class MapOpenPanel : public engine::Component {
public:
    static inline engine::Ref<MapOpenPanel> action;
    static constexpr int kMaps = 3;
    static constexpr const char* kButtonPath = "VelmoraMap/MapOpenBtn";

    // The list as a page shows it, under a title; the template registered at kButtonPath.
    static MapOpenPanel* Build(engine::GameObject* page);
    static void BuildButtonTemplate(engine::GameObject& root);

    // Set in the scene.
    const engine::Template* MapOpenBtnObj = nullptr;
    engine::Ref<engine::GameObject> Content;
    // State.
    bool create = true;
    std::vector<engine::Ref<MapOpenBtn>> btnlist;

protected:
    void Start() override;
};

} // namespace game
