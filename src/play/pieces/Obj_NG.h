#pragma once
// The generator ("NNG"): every third hit credited to its goal throws three projectiles that turn
// plain candies into "NNG2" collectables, while the level's budget lasts; then it shuts for good and
// cuts its goal.
#include <array>

#include "play/BoardHud.h"
#include "play/pieces/PieceKind.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Obj;

class Obj_NG : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_NG";
    static void BuildTemplate(engine::GameObject& g);

    // One credited hit (the arguments take no part in the count).
    void open(Obj* obj, const BoardHud::Target& target);
    // Draws the generator at this sorting order.
    void SetHightLayer(int order);

    int index = 1;  // hits counted, 1 to 3
    engine::Ref<engine::SpriteRenderer> ngimg;
    std::array<engine::SpriteRef, 3> splist{};  // the pictures of counts 1, 2 and 3
    bool openstate = true;  // false for good once it has shut

private:
    void Show(int count);
};

} // namespace game
