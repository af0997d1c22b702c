#pragma once
// The grass box ("NCX"), a 2x2 obstacle of stacked layers whose component sits on its anchor cell:
// every hit takes a layer (a special's activation once for the whole level), a launcher's line takes
// them all; with its last layer it counts its target and spreads grass tiles over its cells and the
// ring around them, which raise the grass target.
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

class Obj_CX : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_CX";
    static constexpr int kLayers = 4;
    static void BuildTemplate(engine::GameObject& g);

    void Remove(bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    // True while a layer stands; false once it is finished, after its spread.
    bool PD_Count();
    void removefx(int index);
    // The tiles laid as it goes, and the grow of one of them (the first one larger, the others late).
    void createcx();
    void createdownani(engine::GameObject* tile, int index);
    // Draws everything of the obstacle at this sorting order and above.
    void SetHightLayer(int order);
    int LayersLeft() const { return int(Obj_panzis.size()); }

    std::vector<engine::Ref<engine::SpriteRenderer>> Obj_panzis;  // the layers still standing, bottom first
    engine::Ref<engine::SpriteRenderer> r;
    int x = 0, y = 0;                                        // the anchor's row and column
    std::vector<engine::Ref<engine::GameObject>> obj_Anims;  // entry i shows when the (i+1)-th layer goes
    const engine::Template* mu_Anims = nullptr;             // the effect as it goes
    int indexs = 0;                                          // layers taken
    SkillIdRecord removeIDstr;                               // the activations counted
};

} // namespace game
