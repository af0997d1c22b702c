/*
 * Counts hits on the emitter, shows the count as one of three pictures, and on the third hit sends
 * a volley whose landings lay tiles. The count then starts over, so the cycle has no end.
 */
#include "play/pieces/Obj_YC.h"

#include "data/Ulti.h"
#include "play/board/DownGeneration.h"
#include "play/flow/ProjectileFlight.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "platform/core/Expect.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/MyResources.h"

namespace game {

namespace {
constexpr int kFireAt = 3;
constexpr int kVolley = 3;

// Runs for a piece the volley reaches and lays the tile at the position that piece has at that
// moment.
const ProjectileFlight::Volley kGrass{kVolley, [](Obj& piece) {
                                          if (DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__))
                                              downs->initDown(int(piece.data.pos.x), int(piece.data.pos.y), "NDC2", 0);
                                      }};
} // namespace

void Obj_YC::BuildTemplate(engine::GameObject& g) {
    auto* emitter = g.AddComponent<Obj_YC>();
    const obstacle::CounterPictures pictures = obstacle::BuildCounterPictures(g, "grassemitter", 3);
    emitter->ngimg = pictures.img;
    for (size_t i = 0; i < emitter->splist.size() && i < pictures.sprites.size(); ++i) emitter->splist[i] = pictures.sprites[i];
}

void Obj_YC::SetHightLayer(int order) {
    if (ngimg) ngimg->SetSortingOrder(order);
}

void Obj_YC::open(Obj*) {
    // The value before the hit decides. From 1, two hits give 2 and 3; the third finds old at 3,
    // fires and sets index back to 1.
    const int old = index;
    index += 1;
    if (old == kFireAt) {
        const std::vector<engine::Vec2> cells = Ulti::GetMaoziObj(kVolley);
        index = 1;
        StartRoutine(ProjectileFlight::MaoziSKill(this, kGrass, cells, transform().position()));
    }
    // The reset above comes first, so index is 1 to 3 here and the subscript stays within 0 to 2.
    if (ngimg) ngimg->SetSprite(splist[size_t(index - 1)]);
}

// A hit on the emitter ends there: its piece stays.
const PieceKind Obj_YC::kind{
    .name = "grass emitter",
    .keys = {"NYC"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            if (engine::GameObject* made = obstacle::SetUpOneCell(piece, type, res ? res->Obj_YC : nullptr))
                piece.objYC = made->GetComponent<Obj_YC>();
        },
    .hit =
        [](Obj& piece, const PieceHit&) {
            if (piece.objYC) piece.objYC->open(&piece);
        },
};

} // namespace game
