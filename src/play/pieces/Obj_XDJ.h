#pragma once
// The skill-only drill (heads "NXDJ1" to "NXDJ4", body "NXDJ0"): only a special's hit takes a
// segment, each activation once however many of its cells it reaches.
#include <string>

#include "play/pieces/Drill.h"
#include "play/pieces/PieceKind.h"
#include "play/pieces/SkillIdRecord.h"

namespace game {

class Obj_XDJ : public Drill {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_XDJ";
    static void BuildTemplate(engine::GameObject& g);

    void InitSetKey(Obj* _obj);
    void Remove(bool skillRemove, const std::string& skillid);
    bool PD_Count() const { return ilen == 0; }

    SkillIdRecord removeIDstr;  // the activations that took a segment
};

} // namespace game
