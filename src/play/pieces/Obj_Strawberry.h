#pragma once
// The strawberry bush ("CM"), a 2x2 obstacle whose component sits on its anchor cell: every hit on any
// of its cells picks one strawberry, which flies to the target on a strawberry level; the bush goes
// with its last one.
#include <vector>

#include "play/pieces/PieceKind.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace game {

class Obj_Strawberry : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_Strawberry";
    static constexpr int kStrawberries = 9;
    static void BuildTemplate(engine::GameObject& g);

    // Picks the last strawberry: its object (destroyed at the end of the frame), or none when none is left.
    engine::GameObject* Remove();
    // True while a strawberry is left.
    bool PD_Count() const { return !strawberryObjs.empty(); }
    // Draws everything of the obstacle at this sorting order and above.
    void SetHightLayer(int order);
    int Left() const { return int(strawberryObjs.size()); }

    std::vector<engine::Ref<engine::SpriteRenderer>> strawberryObjs;  // the strawberries still on the bush
    engine::Ref<engine::SpriteRenderer> r;
};

} // namespace game
