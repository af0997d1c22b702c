#pragma once
// The four-colour box ("NYS"), a 2x2 obstacle whose component sits on its anchor cell: four slots, one
// per cell, each showing the candy colour it waits for (the level's slot field, 0 "A" to 4 "E"); a
// match of that colour beside the box clears the first slot of it, a special the first slot still
// open, each activation once for the whole level. Each hit lifts the lid for a moment; each cleared
// slot counts the box's target, and the last one clears the box. Planes on their way reserve open
// slots, so that no more planes head for the box than it has slots open.
#include <string>
#include <vector>

#include "play/pieces/PieceKind.h"
#include "play/pieces/SkillIdRecord.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class Template;
} // namespace engine

namespace game {

class Obj_YS : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_YS";
    static constexpr const char* kSlotEffectPath = "board/obj_YS_slot";  // + the colour index
    static constexpr const char* kEndPath = "board/obj_YS_end";
    static constexpr int kSlots = 4;
    static constexpr int kColours = 5;      // slot colours 0 "A" to 4 "E"
    static constexpr float kLidOpen = 0.2f;  // seconds the lid stays up
    // The box, its slot effects and its end.
    static void RegisterTemplates();
    static void BuildTemplate(engine::GameObject& g);
    static void BuildSlotEffectTemplate(engine::GameObject& g, int colour);
    static void BuildEndTemplate(engine::GameObject& g);

    void Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid);
    // True once no slot is open, after the box's end effect.
    bool PD_Count();
    // At set-up: slot pos (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right) waits for colour k.
    void InitSetKey(int pos, int k);
    // A plane heads for the box: one open slot fewer for the others.
    void findRemove() { removeingmax -= 1; }
    // Every open slot is reserved by a plane.
    bool CheckFind() const { return removeingmax <= 0; }
    // Draws everything of the obstacle at this sorting order and above.
    void SetHightLayer(int order);
    int SlotsLeft() const { return max; }
    // The colour letter a slot waits for, or "" once it is cleared.
    std::string SlotKey(int pos) const;
    bool LidOpen() const { return lid_.Running(); }

    engine::Ref<engine::Animator> openanibg;  // the lid: "open", "close"
    engine::Ref<engine::GameObject> lid;
    std::vector<engine::SpriteRef> objyslist;  // slot pictures by colour index
    engine::Ref<engine::SpriteRenderer> r;
    std::vector<engine::Ref<engine::SpriteRenderer>> posSPR;  // the slots; open while showing a picture
    std::vector<const engine::Template*> obj_Anims;            // slot effects by colour index
    const engine::Template* YSREMOVE = nullptr;
    std::vector<std::string> dKey = std::vector<std::string>(kSlots);
    int keyindex = 0;
    std::string skey = "";
    int max = kSlots;
    int removeingmax = kSlots;  // open slots no plane has reserved
    SkillIdRecord removeIDstr;

private:
    engine::Routine LidRoutine();
    engine::RoutineHandle lid_;
};

} // namespace game
