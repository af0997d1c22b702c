#pragma once
// The page map's own scene: the page map whole, over the screen, with its page and button templates
// and its two cloud covers. The map scene holds the first level map; this one is built by name (tests,
// pictures, benchmarks).
#include "platform/core/GameObject.h"

namespace game {

class MapController;

class MapBScene {
public:
    MapBScene() = delete;
    static constexpr const char* kSceneName = "velmoramapb";
    static constexpr const char* kCellPath = "VelmoraMap/MapCell";
    static constexpr const char* kBtnPath = "VelmoraMap/MapBtn";
    static constexpr const char* kBtnParPath = "VelmoraMap/MapBtnPar";
    static constexpr const char* kStarFxPath = "VelmoraMap/LeveStarsAni";
    static constexpr const char* kSelectPath = "VelmoraMap/parUI_levelSelect";
    static constexpr const char* kUnlockPath = "VelmoraMap/parUI_levelUnlock";

    static void Register();
    static void Build();
    // The page map into parent (stretched over it); its controller.
    static MapController* BuildMap(engine::GameObject* parent);

private:
    static void BuildCell(engine::GameObject& root);
    static void BuildBtn(engine::GameObject& root);
    static void BuildBtnPar(engine::GameObject& root);
};

} // namespace game
