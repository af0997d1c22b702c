#pragma once
// The grass emitter ("NYC"): every third hit throws three projectiles that lay the tile "NDC2" under
// plain candies, for the whole level.
#include <array>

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

class Obj_YC : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_YC";
    static void BuildTemplate(engine::GameObject& g);

    // One hit on the piece.
    void open(Obj* obj);
    void SetHightLayer(int order);

    int index = 1;  // hits counted, 1 to 3
    engine::Ref<engine::SpriteRenderer> ngimg;
    std::array<engine::SpriteRef, 3> splist{};  // the pictures of counts 1, 2 and 3
};

} // namespace game
