#pragma once
// The plate ("NPANZI"), a 2x2 obstacle of stacked layers whose component sits on its anchor cell (the
// top-left one). Every hit that reaches it takes its top layer, plain matches beside it and specials
// alike; every layer but the first credits its target, and a launcher's line credits all that are
// left at once. With no layer left its four cells are cleared.
#include <string>
#include <vector>

#include "play/pieces/PieceKind.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Template;
} // namespace engine

namespace game {

class Obj_panzi : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_Panzi";
    static constexpr int kLayers = 11;
    // The plate: its base, the layers stacked on it, the first layer's chip (shown once it goes).
    static void BuildTemplate(engine::GameObject& g) { Build(g, "plate"); }

    void Remove(bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    // True while the plate stands; false once it is finished, after its final effect.
    bool PD_Count();
    // Draws everything of the obstacle at this sorting order and above.
    void SetHightLayer(int order);
    int LayersLeft() const { return int(Obj_panzis.size()); }

    std::vector<engine::Ref<engine::SpriteRenderer>> Obj_panzis;  // the layers still standing, bottom first
    engine::Ref<engine::SpriteRenderer> r;                        // the base
    bool first = true;                                            // no layer taken yet
    engine::Ref<engine::GameObject> firstFx;    // shown when the first layer goes
    const engine::Template* breakFx = nullptr;  // a layer after the first breaks
    const engine::Template* endFx = nullptr;    // the obstacle is finished
    int imax = kLayers;                         // layers still to take
    std::string lastskill = "-1";               // the skill id of the last hit taken (the blocker's rule)

protected:
    // A template of the pictures named "<name>_base", "<name>_layer" and "<name>_chip".
    static void Build(engine::GameObject& g, const std::string& name);
    // Takes the top layer: its credit of the key (none for the first), its effect.
    void TakeLayer(const std::string& key);
    void FinalEffect();
};

} // namespace game
