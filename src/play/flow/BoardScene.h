#pragma once
// The board scene, assembled in code: the scene roots, the level controller, the level data, the layer
// builders with their containers (all at the world origin, so that cell positions are world
// positions), the removal, the effects and the board's display.
namespace engine {
class GameObject;
}

namespace game {

class GameManager;

class BoardScene {
public:
    // Registers the board scene under its scene name, and the templates its layers make.
    static void Register();
    static void Build();
    // The parts of Build: the board with its managers, the display, then the controller's scene-set
    // objects, which need both.
    static GameManager* BuildBoard();
    // The display's canvas, built by the board interface's builder.
    static engine::GameObject* BuildDisplay();
    static void Wire(GameManager* manager, engine::GameObject* display);
};

} // namespace game
