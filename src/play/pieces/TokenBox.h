#pragma once
// What the three token boxes share ("NE" mailbox, "NGT" collector box, "NFEID" skill token box): a box
// that pays one token per credit toward its goal from a count of the level shared by every box of its
// kind, and the token's flight to the goal's item. The boxes stay on their cells while they pay.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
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

class MyResources;
class Obj;
class flyobj3;

class TokenBox : public engine::Component {
public:
    static constexpr const char* kPuffPath = "board/box_puff";  // a box that leaves the board
    // The box of the template under the piece: its picture, the animator of its looks (none for the
    // skill token box) and the point its tokens start from.
    static void BuildBox(engine::GameObject& g, TokenBox& box, const std::string& sprite, bool animated);
    // Every token box of the board's templates.
    static void RegisterTemplates();
    // A box piece's set-up: the piece's own picture goes and a copy of the box's template (the
    // resources' member `tpl`) stands under it; none without the template or the piece's holder.
    static engine::GameObject* PlaceOn(Obj& piece, const engine::Template* MyResources::*tpl);

    // Sorting order of the box's picture (the token's start point follows it).
    void SetHightLayer(int order);

    // True when some box routine (the 0.2 s wait of a token, a closing) still runs.
    static bool RoutinesRunning();

    engine::Ref<engine::Animator> openanibg;  // "open" (paying), "temp" and "close" (closed look)
    engine::Ref<engine::GameObject> paopao;   // where tokens start
    engine::Ref<engine::SpriteRenderer> img;  // the box
    bool openstate = true;                    // the box still pays

protected:
    // The token's flight after the box's 0.2 s wait: to the goal item of `targetIndex` (-1: the last
    // live item of `goalKey`, chosen at launch; none left: no token), counted as "velmora" + goalKey.
    engine::Routine IEopen(int targetIndex, std::string goalKey, void (flyobj3::*look)());
    // Starts a routine of the box and keeps it for RoutinesRunning.
    void Run(engine::Routine routine);
    // Shows the box closed.
    void ShowClosed();

    engine::SpriteRef closedSprite;  // the box once closed
};

} // namespace game
