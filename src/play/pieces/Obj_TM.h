#pragma once
// The piggy bank ("NTM"), a 2x2 obstacle of stacked layers whose component sits on its anchor cell:
// only specials take its layers, each activation once for the whole level, and it counts its target
// once, when it breaks; a launcher's line breaks it at once.
#include <string>
#include <vector>

#include "play/pieces/PieceKind.h"
#include "play/pieces/SkillIdRecord.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Template;
} // namespace engine

namespace game {

class Obj_TM : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_TM";
    static constexpr int kLayers = 3;
    static void BuildTemplate(engine::GameObject& g);

    void Remove(bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    // True while the bank stands; false once it is finished, after its break effect.
    bool PD_Count();
    void removefx(int index);
    void WJJRemoveTM();
    // Draws everything of the obstacle at this sorting order and above.
    void SetHightLayer(int order);
    int LayersLeft() const { return int(Obj_panzis.size()); }

    std::vector<engine::Ref<engine::SpriteRenderer>> Obj_panzis;  // the layers still standing, bottom first
    engine::Ref<engine::SpriteRenderer> r;
    std::vector<engine::Ref<engine::GameObject>> obj_Anims;  // entry i shows when the (i+1)-th layer goes
    const engine::Template* removetm = nullptr;             // the break
    int indexs = 0;                                          // layers taken
    SkillIdRecord removeIDstr;                               // the activations counted
    bool removeok = false;                                   // a launcher's line broke it
};

} // namespace game
