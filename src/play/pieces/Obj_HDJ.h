#pragma once
// The open-close trap ("NHDJ1" starts open, "NHDJ2" closed): it opens or closes after every move, and
// a hit credited to its goal while it is open sends a token to the goal and takes the trap off the
// board. A closed trap ignores hits.
#include <array>
#include <string>

#include "play/BoardHud.h"
#include "play/pieces/PieceKind.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace game {

class Obj;

class Obj_HDJ : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_HDJ";
    static void BuildTemplate(engine::GameObject& g);

    void SetInit(bool state, int _x, int _y, Obj* _objs);
    // Open becomes closed, closed becomes open.
    void MoveChange();
    // An accepted hit: the credit starts, unless the trap has paid already.
    void open(Obj* obj, const BoardHud::Target& _TargetTItem);
    engine::Routine IEopen(engine::Ref<Obj> obj, int64_t serial, BoardHud::Target _TargetTItem);
    // Draws everything of the trap at this sorting order and above.
    void SetHightLayer(int order);
    // Credits of traps under way on this board, from the accepted hit until the token leaves (the
    // flights count its token from then).
    static int Crediting();

    engine::Ref<engine::Animator> openanibg;  // its bool "open" tells the looks apart
    engine::Ref<Obj> objs;
    int x = 0, y = 0;
    engine::Ref<engine::GameObject> paopao;  // where the token starts
    bool openstate = true;
    bool spent = false;  // a hit was credited: later hits give nothing
    engine::Ref<engine::SpriteRenderer> img;          // the trap's own picture
    std::array<engine::SpriteRef, 2> looks{};          // closed, open

private:
    void ShowState();
};

} // namespace game
