/*
 * Counts credited hits on a board obstacle and spends a budget that the level holds, not the
 * generator. The template supplies the pictures, setUp raises isNG on the level, and each call of
 * open steps the picture, throws a volley through ProjectileFlight or shuts. The flag isNG and the
 * number iAddNG are shared through the level, so one generator shutting stops the rest as well.
 */
#include "play/pieces/Obj_NG.h"

#include "data/Ulti.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/ProjectileFlight.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "platform/core/Expect.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/MyResources.h"

namespace game {

namespace {
constexpr int kFireAt = 3;       // the hit that throws
constexpr int kVolley = 3;       // projectiles per volley
constexpr int kLastBudget = -4;  // below this the generator shuts at its next volley
constexpr int kShutCuts = 10;    // a generator that shuts cuts its goal this many times

// Handed to the flight with each volley: the piece is changed first, so that CheckObj looks at it
// in its new state.
const ProjectileFlight::Volley kCollectables{kVolley, [](Obj& piece) {
                                                 piece.changeNG();
                                                 if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__))
                                                     removal->CheckObj(&piece);
                                             }};
} // namespace

void Obj_NG::BuildTemplate(engine::GameObject& g) {
    auto* generator = g.AddComponent<Obj_NG>();
    const obstacle::CounterPictures pictures = obstacle::BuildCounterPictures(g, "generator", 3);
    generator->ngimg = pictures.img;
    for (size_t i = 0; i < generator->splist.size() && i < pictures.sprites.size(); ++i) generator->splist[i] = pictures.sprites[i];
}

void Obj_NG::SetHightLayer(int order) {
    if (ngimg) ngimg->SetSortingOrder(order);
}

void Obj_NG::Show(int count) {
    if (ngimg && count >= 1 && count <= int(splist.size())) ngimg->SetSprite(splist[size_t(count - 1)]);
}

void Obj_NG::open(Obj*, const BoardHud::Target&) {
    if (!openstate) return;
    levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (!level) return;
    // The count before this hit decides. From 1, two hits show pictures 2 and 3; the third finds
    // old == 3, goes back to 1 and throws or shuts.
    const int old = index;
    index += 1;
    if (old == kFireAt) {
        index = 1;
        // The budget is tested before a volley and charged after it, so it can be overdrawn: 2
        // goes to -1, -4 and then -7, and the next hit that would throw shuts the generator
        // instead.
        if (level->iAddNG < kLastBudget || !level->isNG) {
            level->isNG = false;
            openstate = false;
            Show(1);
            for (int i = 0; i < kShutCuts; ++i) BoardHud::Get().rongcuo("NNG");
            return;
        }
        StartRoutine(ProjectileFlight::MaoziSKill(this, kCollectables, Ulti::GetMaoziObj(kVolley), transform().position()));
        // Charged in full, whatever number of targets was found.
        level->iAddNG -= kVolley;
    }
    Show(index);
    // Once any generator has shut, the others stand at their first picture for good.
    if (!openstate || !level->isNG) {
        index = 1;
        Show(1);
    }
}

const PieceKind Obj_NG::kind{
    .name = "generator",
    .keys = {"NNG"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            if (engine::GameObject* made = obstacle::SetUpOneCell(piece, type, res ? res->Obj_NG : nullptr))
                piece.objNG = made->GetComponent<Obj_NG>();
            if (levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__)) level->isNG = true;
        },
};

} // namespace game
