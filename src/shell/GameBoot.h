#pragma once
// Start-up of the game, shared by the window app, the tools and the tests: registers every scene and
// template and wires the engine's services into the game.
#include <string>

namespace game {

class GameBoot {
public:
    // Idempotent: registrations replace earlier ones. Ends with the later layers' boots.
    static void RegisterAll();
    // Registers everything and loads the start scene.
    static void Start();
    // Reads every configuration table of the data folder: "" when all read, else the first failure,
    // which names its file. Without its tables the game cannot run a scene: the window app stops.
    static std::string CheckData();

    // A later layer's part of the boot (its panels, its hooks into the shell), added by that layer
    // when the program starts, so that the shell needs none of its headers. Returns true.
    static bool AddLayerBoot(void (*boot)());
};

} // namespace game
