#include "play/pieces/Obj_TM.h"

#include "play/pieces/Obj.h"
#include "play/pieces/PieceKinds.h"

namespace game {

// STAND-IN: the component takes the hit once the obstacle lands.
void Obj::RemoveTM(bool skillRemove, const std::string& skillid, SkilltarvinType) { Relay("RemoveTM", skillRemove, skillid); }

const PieceKind Obj_TM::kind{
    .name = "piggy bank",
    .keys = {"NTM"},
    .hit = [](Obj& piece, const PieceHit& h) { piece.RemoveTM(h.skillRemove, h.skillid, h.isSkill); },
    .anchor = PanziAnchor,
    .icon = [](const MyResources& res, const std::string&) { return GoalIcon(res, 2); },
};

} // namespace game
