#pragma once
// The hat ("NMAOZI"): its piece kind, and its closing once the level's "E" target is met.
// STAND-IN until the hat lands: it joins the board's hats and closes; it takes no fills and never
// throws a volley, and its piece draws its own picture.
#include <vector>

#include "play/pieces/PieceKind.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class obj_maozi : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr size_t kClosedPicture = 4;

    // Closed for good: the close flags set, the state pictures hidden, the closed one shown.
    void closemz();

    std::vector<engine::Ref<engine::GameObject>> stateobj;  // empty, full in three steps, closed
    int number = 0;
    bool close = false, checkclose = false;
};

} // namespace game
