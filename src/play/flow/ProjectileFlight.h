#pragma once
// The projectiles thrown at random plain candies by the candy box's burst and by the emitters' volleys:
// a token flies a curve from the thrower to a candy and, when it lands on a candy that still qualifies
// (idle, colour 0 to 3), changes it; a token whose candy no longer qualifies waits where it landed for
// another and flies on. What a volley draws and what a landing does are the thrower's.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace game {

class Obj;

class ProjectileFlight {
public:
    // The token (a placeholder of the flights' own token templates).
    static constexpr const char* kTemplatePath = "fly/projectile";
    static void BuildTemplate(engine::GameObject& g);

    // One thrower's volleys: how many cells a volley draws, and the change of a candy a token lands on.
    struct Volley {
        int draw = 3;
        void (*land)(Obj& piece) = nullptr;
    };

    // The volley, run on the thrower's component: while the list is empty it draws a new one and waits
    // 0.3 s, again and again; then a token to each cell from start (board position), 0.1 s apart, and
    // after the last wait "quoltmagic_double". A caller may await it to go on after the volley.
    static engine::Routine MaoziSKill(engine::Ref<engine::Component> owner, Volley volley, std::vector<engine::Vec2> Vlist,
                                      engine::Vec3 start);
    // One token's flight from where it is to the cell's floor, (0.2 H + 0.3) x 0.45 s; it lands at its end.
    static void moveto(engine::Ref<engine::Component> owner, Volley volley, engine::GameObject* flyTr, engine::Vec2 cell);
    // A token looks for a cell at once and every 0.1 s after, then flies there.
    static engine::Routine IEmovetoZ(engine::Ref<engine::Component> owner, Volley volley,
                                     engine::Ref<engine::GameObject> flyTr);
    // The time of one flight on a board of that height.
    static float FlightTime(int height);
    // One curved flight of a token from start to end (board positions) in FlightTime, counted in InAir:
    // the path leaves from start shifted by lead, with the sound "quolttarget_fly" and then
    // secondSound; the end-of-level bonus waits for it. landed runs as it arrives.
    static void Fly(engine::GameObject* flyTr, engine::Vec2 start, engine::Vec2 end, engine::Vec2 lead,
                    const char* secondSound, std::function<void()> landed);
    // Where a token for a cell lands: its floor tile, else the cell's centre.
    static engine::Vec2 FloorPoint(engine::Vec2 cell);
    // Tokens on their way to a cell (a token waiting for a cell is not).
    static int InAir();

private:
    static void Land(engine::Ref<engine::Component> owner, Volley volley, engine::Ref<engine::GameObject> flyTr,
                     engine::Vec2 cell, engine::Vec2 pos);
};

} // namespace game
