#pragma once
// Start-up of the game, shared by the window app, the tools and the tests: registers every scene and
// template and wires the engine's services into the game.
namespace game {

class GameBoot {
public:
    // Idempotent: registrations replace earlier ones.
    static void RegisterAll();
    // Registers everything and loads the start scene.
    static void Start();
};

} // namespace game
