#pragma once
// The colour bomb's effect and its timed work: a beam goes from the bomb to each target in turn, one
// every 0.1 s; a target the beam touches takes the partner's kind; 0.5 s after the last beam the
// targets are hit (a plain bomb's all at once, a special partner's one every 0.05 s, a plane's all at
// once) and the bomb goes last. It looks like a glow on the bomb, beams to the targets and a burst
// where the bomb was.
#include <cstdint>
#include <vector>

#include "play/pieces/Obj.h"
#include "play/pieces/SkilltarvinType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {
class Template;
}

namespace game {

// One colour bomb playing.
class FX_C_Skill : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "fx/FX_C_Skill";
    static constexpr const char* kBurstPath = "fx/C_Skill_Burst";
    static constexpr const char* kGlowLook = "fx_colorbomb_glow";
    static constexpr const char* kBurstLook = "fx_colorbomb_burst";
    static void BuildTemplate(engine::GameObject& g);
    static void BuildBurstTemplate(engine::GameObject& g);

    // Starts the bomb with its targets, the partner's kind (None without a special partner) and the
    // swapped piece (appended to the targets, none too). Without a bomb, or made inactive, the effect
    // starts nothing and takes itself away.
    void Fx_C_Skill(Obj* bomb, ObjList targets, SkilltarvinType skillType, Obj* targetObj);
    // One removal id into the pieces still there; their cells and the head cells go to the tile spread.
    void SetDownAffect(const ObjList& desObjs, const std::vector<engine::Vec2>& vector2s);

    engine::Ref<engine::GameObject> mainQImg;  // the glow on the bomb
    const engine::Template* c_removep = nullptr;
    const engine::Template* line_Script = nullptr;
    engine::Ref<Obj> obj;
    ObjList objs;
    float thisZ = 0;

private:
    engine::Routine Beams(SkilltarvinType kind);
    engine::Routine End(SkilltarvinType kind);
    // The bomb, and target i, while each is the piece it was when the effect started and is on the board.
    Obj* Bomb() const;
    Obj* Target(size_t i) const;

    int64_t bombSerial_ = 0;
    engine::Vec2 bombCell_{0, 0};
    std::vector<int64_t> serials_;
};

} // namespace game
