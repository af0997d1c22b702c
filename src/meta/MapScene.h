#pragma once
// The map scene, assembled in code: the scene roots, the header and the level buttons, with its
// controller.
namespace game {

class MapScene {
public:
    MapScene() = delete;
    // Registers the map scene under its scene name.
    static void Register();
    static void Build();
};

} // namespace game
