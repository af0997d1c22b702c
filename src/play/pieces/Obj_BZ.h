#pragma once
// The group block ("NBZ", and its twin "NBZ2"), a one-cell obstacle that takes exactly one hit: each
// hit credits "NBZ" and shakes every block of its group (the blocks of its key joined edge to edge,
// gathered anew at each hit); when every block of the group has been hit, the whole group vanishes.
#include <string>
#include <vector>

#include "play/pieces/PieceKind.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class Template;
} // namespace engine

namespace game {

class Obj_BZ : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_BZ";
    static constexpr const char* kTemplatePath2 = "board/obj_BZ2";
    static constexpr float kScale = 1.12f;
    static void BuildTemplate(engine::GameObject& g, const std::string& art, const std::string& key);

    // A hit (any kind, any id): taken once.
    void Remove(bool skillRemove, const std::string& skillid);
    void fxremove1();
    // The group's shake, and its end once every member is hit.
    void ddall();
    void dd();
    engine::Routine IEopen();
    // The block vanishes: its effect, its piece and its cell.
    void RemoveMe();
    void fxremove2();
    bool PD_Count() const { return true; }
    void SetHightLayer(int i);

    std::vector<engine::Ref<engine::SpriteRenderer>> bz;  // every picture of the block
    engine::Ref<engine::SpriteRenderer> yyq;              // its shine, gone once hit
    int x = 0, y = 0;                                     // its cell
    engine::Ref<engine::GameObject> fxremove11;           // shown once hit
    const engine::Template* fxremove22 = nullptr;         // where it vanishes
    engine::Ref<engine::Animator> anidd;                  // "dd" shaking, "close"
    std::string mykey = "NBZ";
    bool removestate = false;  // hit

protected:
    void Start() override;
};

} // namespace game
