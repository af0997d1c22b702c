#pragma once
// The three-by-three lamp ("NCD1" to "NCD4", the digit its first colour), whose component sits on its
// anchor, the top-left cell: nine bulbs, one going out per hit. A plain match beside it counts while
// its candies are of the lamp's colour, any special counts (each activation once for the whole level),
// and a launcher's line puts out every bulb at once. Each bulb that goes out counts the lamp target
// "NCD1" at once. After each move the lamp steps to its next colour (1, 2, 3, 4, then 1): its candy
// colour changes 0.5 s later, and its bulbs fade to the new colour's pictures and back.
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

class obj_deng : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_D";
    static constexpr const char* kEndPath = "board/obj_D_end";
    static constexpr int kBulbs = 9;
    static constexpr int kColours = 5;           // colour numbers 1 "A" to 5 "E"
    static constexpr float kColourDelay = 0.5f;  // from the colour step to the candy colour that counts
    static constexpr float kFadeStep = 0.08f;
    static void BuildTemplate(engine::GameObject& g);
    static void BuildEndTemplate(engine::GameObject& g);

    // At set-up, with the lamp's key: nine hits to go, the colour of its digit.
    void initData(const std::string& key);
    // The colour number in the text; the live bulbs take that colour's pictures ("1" to "5").
    void ChangeColorInit(const std::string& color);
    // The candy letter of the colour number.
    void IEKey();
    // The step to the next colour, after a move.
    void changecolor();
    void Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid, SkilltarvinType isSkill);
    // True once every bulb is out, after the lamp's end effect.
    bool PD_Count();
    void removeani();
    int HitsLeft() const { return max; }
    // The flash after a hit, a colour step or a fade plays.
    bool Busy() const;

    std::vector<engine::Ref<engine::SpriteRenderer>> denglist;  // the bulbs; bulb i goes out with i hits to go
    std::vector<engine::Ref<engine::GameObject>> Removeme;      // entry i shows as bulb i goes out
    std::vector<engine::SpriteRef> dengspA, dengspB, dengspC, dengspD, dengspE;  // the bulb pictures per colour
    engine::Ref<engine::Animator> dengbgani;                    // the lamp's body: "dd" the flash, "close"
    const engine::Template* YSREMOVE = nullptr;
    int x = 0, y = 0;
    SkillIdRecord removeIDstr;
    std::string mykey = "A";
    int mycolor = 1;
    int max = kBulbs;

private:
    const std::vector<engine::SpriteRef>* Pictures(const std::string& color) const;
    engine::Routine Flash();
    engine::Routine ColourChange();
    engine::Routine Fade();
    std::vector<engine::RoutineHandle> routines_;
    engine::RoutineHandle Keep(engine::RoutineHandle handle);
};

} // namespace game
