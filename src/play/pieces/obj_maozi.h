#pragma once
// The hat ("NMAOZI"): it fills over three hits (a launcher's line fills it at once) and, full, throws
// three projectiles that turn plain candies into blue "E" candies; once the level's "E" target is met
// it closes for the rest of the level.
#include <vector>

#include "play/pieces/PieceKind.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace game {

class obj_maozi : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_maozi";
    static constexpr size_t kFullPicture = 3;
    static constexpr size_t kClosedPicture = 4;
    static void BuildTemplate(engine::GameObject& g);

    void Init(engine::Vec2 pos);
    // One hit worth addcount fills (crushindex is not used); the fill that completes the hat throws.
    void Add(int crushindex, int addcount);
    // Shows one picture (none while closed); the full picture starts a volley.
    void showIndex(int index);
    void hideall();
    // Closed for good: the close flags set, the state pictures hidden, the closed one shown.
    void closemz();
    void SetHightLayer(int order);

    std::vector<engine::Ref<engine::GameObject>> stateobj;  // empty, one and two fills, full, closed
    int number = 0;
    bool close = false, checkclose = false;

private:
    engine::Routine MaoziSKill(std::vector<engine::Vec2> Vlist);
};

} // namespace game
