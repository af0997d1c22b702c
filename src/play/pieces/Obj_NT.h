#pragma once
// The chain block ("NNT", and its twin "NNT2"), a one-cell obstacle of four layers: each accepted hit
// takes the top layer (a launcher's line takes all), a special's activation once for the whole level.
// When the last layer goes, 0.5 s later the block goes with one "NNT" credit, and after it, in steps of
// 0.1 s, every block of its key joined to it edge to edge, whatever layers they have left.
#include <string>
#include <vector>

#include "play/pieces/PieceKind.h"
#include "play/pieces/SkillIdRecord.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Template;
} // namespace engine

namespace game {

class Obj;

class Obj_NT : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_NT";
    static constexpr const char* kTemplatePath2 = "board/obj_NT2";
    static constexpr int kLayers = 4;
    static constexpr float kScale = 1.12f;
    // The block of the first key or of its twin ("nt" or "nt2" art).
    static void BuildTemplate(engine::GameObject& g, const std::string& art);

    // A layer hit (the kind WJJ_SKILL takes every layer).
    void Remove(bool skillRemove, const std::string& skillid, SkilltarvinType skilltyp);
    // True while layers are left; else it shows the block emptied and answers false.
    bool PD_Count();
    engine::Routine IEANI();
    // The block goes: its break sound, one "NNT" credit, its effect.
    void RemoveOK();
    void removeallover();
    void SetHightLayer(int i);
    int LayersLeft() const { return max; }

    // The waves and first removals of the level's blocks still to come, or running.
    static bool RoutinesRunning();
    static void Track(engine::RoutineHandle handle);

    std::vector<engine::Ref<engine::SpriteRenderer>> ntsp;  // every picture of the block
    std::vector<engine::Ref<engine::SpriteRenderer>> removesprite;  // the layers, bottom first
    std::vector<engine::Ref<engine::GameObject>> removeani;  // a hidden effect per layer, shown as it goes
    engine::Ref<engine::GameObject> removestart;             // shown when the last layer goes
    const engine::Template* fxbpremove = nullptr;            // where the block is removed
    SkillIdRecord removeIDstr;                               // the activations that took a layer
    int max = kLayers;                                       // layers left

protected:
    void Start() override;
};

} // namespace game
