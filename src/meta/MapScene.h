#pragma once
// The map scene, assembled in code: a pager of three 720 x 1280 pages (the map list, the start page
// with the first level map and the map's buttons, the town with the leaderboard's place) over a bottom
// bar of three page buttons, and the controller.
#include <string>

#include "platform/core/GameObject.h"

namespace game {

class LevelSceneUI;
class LevelScrollView;

class MapScene {
public:
    MapScene() = delete;
    // Registers the map scene under its scene name, and its templates.
    static void Register();
    static void Build();

    static constexpr const char* kPropObjPath = "VelmoraMap/propObj";
    static constexpr float kPageWidth = 720, kPageHeight = 1280;
    // The names of the empty places left for the reward chests, the piggy bank, the two offers and
    // the leaderboard.
    static constexpr const char* kPlaces[] = {"StarBox", "KeyBox", "LevelBox", "JingZhuIcon", "HotIcon1", "HotIcon2"};
    static constexpr const char* kLeaderboardPlace = "PhbUI";

private:
    static void BuildStartPage(engine::GameObject* page, LevelSceneUI& controller, LevelScrollView& pager);
    static void BuildTownPage(engine::GameObject* page, LevelScrollView& pager);
    static void BuildBottomBar(engine::GameObject* canvas, LevelSceneUI& controller);
    static void BuildPropObj(engine::GameObject& root);
};

} // namespace game
