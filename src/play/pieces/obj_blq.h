#pragma once
// The blocker ("NBQL"), a 2x2 obstacle of stacked layers like the plate: its first layer goes to a
// special only, then plain matches beside it take layers too. A special's second hit with the skill
// id of the hit it took last is refused (its line crossing two of its cells), but a plane's is not.
#include <string>

#include "play/pieces/Obj_panzi.h"

namespace game {

class obj_blq : public Obj_panzi {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_BLQ";
    static void BuildTemplate(engine::GameObject& g) { Build(g, "blocker"); }

    void Remove(bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    // True while a layer stands; false once it is finished, after its final effect.
    bool PD_Count();
};

} // namespace game
