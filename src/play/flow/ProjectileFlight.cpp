/*
 * Throws tokens along curved paths at board cells and hands the candy each one lands on to the
 * thrower's callback. MaoziSKill makes the tokens and passes each to moveto, which finds the end
 * point and calls Fly; the end of the tween leads to Land. Land either applies the change and
 * destroys the token, or starts IEmovetoZ, which sends the same token through moveto again. The
 * routines run on the thrower's component, and a shared counter holds the flights under way.
 */
#include "play/flow/ProjectileFlight.h"

#include "play/BoardHud.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/FloorObj.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/Ulti.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/FxGeneration.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"
#include "platform/core/Statics.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
// Raised in Fly and lowered when the tween completes. The level reset clears it, so a flight cut
// short cannot count in the next level.
int inAir = 0;
engine::StaticReset level_("ProjectileFlight", engine::StaticScope::Level, [] { inAir = 0; });

constexpr float kRedraw = 0.3f;    // a volley without cells looks again
constexpr float kThrowGap = 0.1f;  // between the tokens of a volley
constexpr float kHover = 0.1f;     // a token without a cell looks again
constexpr float kTokenSize = 0.6f;  // of a cell

} // namespace

void ProjectileFlight::BuildTemplate(GameObject& g) {
    GameObject* img = GameObject::Create("Img", &g);
    auto* r = img->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::Resources::LoadSprite("token_star"));
    r->SetSortingOrder(FlyGenervelmoraation::kTokenOrder);
    if (r->sprite()) {
        // The width alone sets a uniform scale, which keeps the picture's proportions: with cells
        // 1 unit wide and a sprite of 2 units, s is 0.3.
        const float s = DatavelmoraManager::gridSize * kTokenSize / r->sprite()->SizeUnits().x;
        img->transform().SetLocalScale({s, s, 1});
    }
}

// In a cell, x is the row and y the column.
Vec2 ProjectileFlight::FloorPoint(Vec2 cell) {
    const GridvelmoraGeneration* grid = engine::Expect(GridvelmoraGeneration::instance, __func__);
    const FloorObj* floor = grid && grid->floorObjArray.Has(int(cell.x), int(cell.y))
                                ? grid->floorObjArray.at(int(cell.x), int(cell.y)).TryGet()
                                : nullptr;
    if (floor) return floor->transform().position().xy();
    return DatavelmoraManager::GetPositionByRowCol(int(cell.x), int(cell.y)).xy();
}

// A height of 9 gives (1.8 + 0.3) x 0.45 = 0.945 s.
float ProjectileFlight::FlightTime(int height) { return (0.2f * float(height) + 0.3f) * 0.45f; }

int ProjectileFlight::InAir() { return inAir; }

// The list and the volley are taken by value because the routine goes on after its caller's own
// variables may be gone.
engine::Routine ProjectileFlight::MaoziSKill(engine::Ref<engine::Component> owner, Volley volley, std::vector<Vec2> Vlist,
                                             Vec3 start) {
    while (Vlist.empty()) {
        Vlist = Ulti::GetMaoziObj(volley.draw);
        // The wait follows a successful draw too, so a volley that begins with an empty list
        // throws its first token after 0.3 s at the earliest.
        co_await engine::WaitSeconds(kRedraw);
    }
    for (const Vec2& cell : Vlist) {
        const FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__);
        const engine::Template* tpl = engine::Templates::Find(kTemplatePath);
        if (fly && tpl) {
            GameObject* token = tpl->Instantiate(fly->flyParent.TryGet());
            token->transform().SetLocalPosition(start);
            moveto(owner, volley, token, cell);
        }
        // The gap is kept even when no token could be made, so the volley's length depends on the
        // number of cells alone.
        co_await engine::WaitSeconds(kThrowGap);
    }
    // This does not wait for landings: three cells bring it 0.3 s after the first throw, while a
    // flight on a board of height 9 takes 0.945 s.
    AudioManage::Play3DME("quoltmagic_double");
}

void ProjectileFlight::moveto(engine::Ref<engine::Component> owner, Volley volley, GameObject* flyTr, Vec2 cell) {
    if (!flyTr) return;
    const Vec2 end = FloorPoint(cell);
    // The callback holds a reference instead of the bare pointer, so Land can tell when the token
    // was destroyed on the way.
    const engine::Ref<GameObject> token = flyTr;
    Fly(flyTr, flyTr->transform().position().xy(), end, {-0.2f, -1.0f}, "quoltcoin_appear",
        [owner, volley, token, cell, end] { Land(owner, volley, token, cell, end); });
}

void ProjectileFlight::Fly(GameObject* flyTr, Vec2 start, Vec2 end, Vec2 lead, const char* secondSound,
                           std::function<void()> landed) {
    flyTr->transform().SetPosition({start.x, start.y, 0});
    AudioManage::Play3DME("quolttarget_fly");
    // The middle point is pushed sideways by a quarter of half the distance, which bends the path.
    // From (0, 0) to (4, 0) with lead (-0.2, -1) the points are (-0.2, -1), (2, 0.5) and (4, 0).
    const Vec2 m = (start + end) * 0.5f;
    const std::vector<Vec3> path = {{start.x + lead.x, start.y + lead.y, -3},
                                    {m.x - (m.y - start.y) * 0.25f, m.y + (m.x - start.x) * 0.25f, -1},
                                    {end.x, end.y, 0}};
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    // Without a level the height counts as 0 and the flight takes 0.135 s.
    const float seconds = FlightTime(level ? level->GribVisibleSize.height : 0);
    BoardHud::Get().SetWinflytime(int(seconds * 1000));
    AudioManage::Play3DME(secondSound);
    ++inAir;
    engine::Tweens::Path(flyTr, path, seconds, engine::PathType::CatmullRom, engine::PathMode::Full3D, 1)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([landed = std::move(landed)] {
            // Lowered before the callback, so whatever the landing does no longer sees this flight
            // in the count.
            --inAir;
            landed();
        });
}

void ProjectileFlight::Land(engine::Ref<engine::Component> owner, Volley volley, engine::Ref<GameObject> flyTr, Vec2 cell,
                            Vec2 pos) {
    GameObject* token = flyTr.TryGet();
    if (!token) return;
    // The picture's size is set on the child "Img", so resetting the root's scale leaves it as
    // built.
    token->transform().SetLocalScale(Vec3::One());
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    Obj* piece = grid ? grid->PieceAt(int(cell.x), int(cell.y)) : nullptr;
    // The cell is tested again here because the board may have changed during the flight.
    if (!piece || piece->data.objState() != ObjState::None || piece->data.type > 3) {
        // The candy has gone or changed: the token waits for another, on its thrower.
        if (engine::Component* thrower = owner.TryGet()) thrower->StartRoutine(IEmovetoZ(owner, volley, flyTr));
        else GameObject::Destroy(token);
        return;
    }
    if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__)) fx->RangeChangeSkillFx_Skill(pos);
    AudioManage::Play3DME("quoltmagic_self_blast");
    // A volley without a callback still shows the effect and uses up the token.
    if (volley.land) volley.land(*piece);
    GameObject::Destroy(token);
}

engine::Routine ProjectileFlight::IEmovetoZ(engine::Ref<engine::Component> owner, Volley volley,
                                            engine::Ref<GameObject> flyTr) {
    // The token may be destroyed during a wait; the search then ends without a flight.
    while (flyTr) {
        const std::vector<Vec2> cells = Ulti::GetMaoziObj(1);
        if (!cells.empty()) {
            // The token leaves from where it lies, and its next landing is tested afresh, so it
            // may come back here several times.
            moveto(owner, volley, flyTr.TryGet(), cells.front());
            co_return;
        }
        co_await engine::WaitSeconds(kHover);
    }
}

} // namespace game
