/*
 * Fills a hat as pieces leave its cell and fires a volley when it is full. The kind's leaving
 * entry calls Obj::RemoveMaozi, which passes the amount to Add; Add shows the new level, and
 * showIndex starts the volley at level 3. Hits during the volley already count toward the next
 * filling. After closemz the hat only keeps its closed picture.
 */
#include "play/pieces/obj_maozi.h"

#include <algorithm>
#include <string>

#include "data/Ulti.h"
#include "play/board/CellSprite.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/ProjectileFlight.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "platform/core/Expect.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/MyResources.h"

namespace game {

namespace {
constexpr int kFull = 3;
constexpr int kVolley = 3;
constexpr int kPictures = 5;

// Three candies per volley. The piece is changed before it goes to the removal check, so the check
// works on the changed piece.
const ProjectileFlight::Volley kBlueCandies{kVolley, [](Obj& piece) {
                                                piece.changeZ();
                                                if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__))
                                                    removal->CheckObj(&piece);
                                            }};
} // namespace

void obj_maozi::BuildTemplate(engine::GameObject& g) {
    auto* hat = g.AddComponent<obj_maozi>();
    for (int i = 0; i < kPictures; ++i) {
        engine::GameObject* picture = engine::GameObject::Create("state" + std::to_string(i), &g);
        auto* r = picture->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(engine::Resources::LoadSprite("hat_" + std::to_string(i)));
        FitSpriteToCell(*r);
        picture->SetActive(false);
        hat->stateobj.push_back(picture);
    }
    // Walks stateobj, so it must follow the loop that fills it.
    hat->SetHightLayer(Obj::kRestOrder);
}

void obj_maozi::SetHightLayer(int order) {
    for (const engine::Ref<engine::GameObject>& picture : stateobj)
        if (picture)
            if (auto* r = picture->GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(order);
}

void obj_maozi::Init(engine::Vec2) { showIndex(0); }

// The level is capped at 3: a hat at 2 that gets 3 more stops at 3, and the surplus is lost.
void obj_maozi::Add(int, int addcount) {
    number = std::min(number + addcount, kFull);
    showIndex(number);
    // Reset after showIndex, which needs the full level to start the volley. The full picture
    // stays up until the next hit or the volley's end.
    if (number == kFull) number = 0;
}

void obj_maozi::hideall() {
    for (const engine::Ref<engine::GameObject>& picture : stateobj)
        if (picture) picture->SetActive(false);
}

// More than a change of picture: index 3 also starts a volley, so each call with it fires again.
void obj_maozi::showIndex(int index) {
    // A closed hat still counts in Add, but it shows no level and fires nothing.
    if (close || checkclose) return;
    hideall();
    if (index >= 0 && size_t(index) < stateobj.size() && stateobj[size_t(index)]) stateobj[size_t(index)]->SetActive(true);
    if (index != kFull) return;
    const std::vector<engine::Vec2> cells = Ulti::GetMaoziObj(kVolley);
    // Taken off as the volley starts, before any candy has landed.
    if (levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__)) level->iAddcolorZ -= kVolley;
    StartRoutine(MaoziSKill(cells));
}

// The cells are held by value, since the routine goes on after showIndex and its local list are
// gone.
engine::Routine obj_maozi::MaoziSKill(std::vector<engine::Vec2> Vlist) {
    const engine::RoutineHandle volley = StartRoutine(ProjectileFlight::MaoziSKill(this, kBlueCandies, Vlist, transform().position()));
    co_await volley;
    // Shows the level gathered meanwhile: 0 if nothing hit the hat during the volley, 2 after two
    // single hits.
    showIndex(number);
}

// The flags make showIndex refuse from here on, also for a volley still in the air, so the closed
// picture is switched on directly.
void obj_maozi::closemz() {
    close = checkclose = true;
    hideall();
    if (stateobj.size() > kClosedPicture && stateobj[kClosedPicture]) stateobj[kClosedPicture]->SetActive(true);
}

// ---- the piece relay and the kind

void Obj::RemoveMaozi(int crushindex, int addcount) {
    if (obj_maozi* hat = _obj_maozi.TryGet()) hat->Add(crushindex, addcount);
}

const PieceKind obj_maozi::kind{
    .name = "hat",
    .keys = {"NMAOZI"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
            // The first hat of the board creates the list; it must exist before the push_back
            // below.
            if (grid && !grid->AllMaozi) grid->AllMaozi.emplace();
            const MyResources* res = MyResources::instance.TryGet();
            engine::GameObject* made = obstacle::SetUpOneCell(piece, type, res ? res->objMAOZI : nullptr);
            obj_maozi* hat = made ? made->GetComponent<obj_maozi>() : nullptr;
            if (!hat) return;
            piece._obj_maozi = hat;
            hat->Init(piece.data.pos);
            if (grid) grid->AllMaozi->push_back(hat);
        },
    // A launcher's line fills the hat at once; any other hit fills it by one.
    .leaving =
        [](RemoveManager&, Obj& piece, int crushindex, SkilltarvinType kind) {
            // Passing 3 fills the hat from any level, thanks to the cap in Add.
            piece.RemoveMaozi(crushindex, kind == SkilltarvinType::WJJ_SKILL ? kFull : 1);
        },
    .flags = {{FlagFrom::SetUp, "NMAOZI", &levelmanagersCandy::isNMAOZI},
              {FlagFrom::LevelTarget, "NMAOZI", &levelmanagersCandy::isNMAOZI}},
};

} // namespace game
