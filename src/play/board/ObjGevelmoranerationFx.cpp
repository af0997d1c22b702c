// The board-wide part of blasts (the pieces around a blast are pushed away and come back), the removal
// animation of a key, and the change of one random candy into a special.
#include <stdexcept>

#include "play/board/CellSprite.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "data/DataGameObj.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/fxLayer.h"
#include "platform/core/Expect.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/MyResources.h"

namespace game {

namespace {
using engine::Vec2;
using engine::Vec3;

// Serves as both the fade time and the delay before the object is destroyed, so the picture
// reaches zero alpha as its object goes; change the two uses together.
constexpr float kRemoveAnimLasts = 0.8f;
constexpr int kRemoveAnimOrder = -8;

Vec3 At(Vec2 p) { return {p.x, p.y, 0}; }
} // namespace

// ---- pushes

void ObjGevelmoraneration::ObjDeviationAnim(Vec2 worldPos) {
    // No distance test here: each piece on the board gets the same blast point.
    for (int row = 0; row < objArray.rows(); ++row)
        for (int col = 0; col < objArray.cols(); ++col)
            if (Obj* piece = PieceAt(row, col)) piece->ObjDeviationAnim(At(worldPos));
}

void ObjGevelmoraneration::ObjDeviationAnim_T(Vec2 pos, Vec2 worldPos) {
    // pos holds a cell as (row, column), while worldPos is the point handed to the pieces.
    const int r = int(pos.x), c = int(pos.y), H = objArray.rows(), W = objArray.cols();
    // An empty cell is skipped here, and so is a cell past the edge, because the loops below check
    // only their fixed row or column. With r = 0 the column passes still ask for rows -2 and -1.
    const auto push = [&](int row, int col) {
        if (Obj* piece = PieceAt(row, col)) piece->ObjDeviationAnim(At(worldPos));
    };
    // The four passes walk the border of the 5x5 square around the blast. For a blast at (4, 4)
    // they take columns 2 and 6 over rows 2 to 6, then rows 2 and 6 over columns 2 to 6, so a
    // corner such as (2, 2) is reached by two passes.
    if (c - 2 >= 0)
        for (int row = r - 2; row <= r + 2; ++row) push(row, c - 2);
    if (c + 2 < W)
        for (int row = r - 2; row <= r + 2; ++row) push(row, c + 2);
    if (r - 2 >= 0)
        for (int col = c - 2; col <= c + 2; ++col) push(r - 2, col);
    if (r + 2 < H)
        for (int col = c - 2; col <= c + 2; ++col) push(r + 2, col);
}

void ObjGevelmoraneration::ObjDeviationAnim_HV(Vec2 pos, bool isH) {
    const int r = int(pos.x), c = int(pos.y), H = objArray.rows(), W = objArray.cols();
    // One line beside the blast, outward from the blast's cell both ways, a step of delay per cell.
    const auto line = [&](int fixed, int from, int count, bool alongRow, Vec2 direction) {
        const auto push = [&](int i, int step) {
            if (Obj* piece = alongRow ? PieceAt(fixed, i) : PieceAt(i, fixed)) piece->ObjDeviationAnim_HV(direction, step);
        };
        // Both walks start at step 0, and the blast's own index belongs to the first one only.
        // With from = 3 and count = 8, cells 3 to 7 get steps 0 to 4 and cells 2, 1, 0 get steps 0
        // to 2.
        for (int i = from, step = 0; i < count; ++i, ++step) push(i, step);
        for (int i = from - 1, step = 0; i >= 0; --i, ++step) push(i, step);
    };
    // A horizontal blast pushes the rows below and above it, a vertical one the columns left and
    // right, each away from the blast. Row numbers grow upward, hence {0, -1} for row r - 1.
    if (isH) {
        if (r - 1 >= 0) line(r - 1, c, W, true, {0, -1});
        if (r + 1 < H) line(r + 1, c, W, true, {0, 1});
    } else {
        if (c - 1 >= 0) line(c - 1, r, H, false, {-1, 0});
        if (c + 1 < W) line(c + 1, r, H, false, {1, 0});
    }
}

// ---- the removal animation of a key

std::string ObjGevelmoraneration::RemoveAnimPath(int type) { return "board/obj_Anim" + std::to_string(type); }

void ObjGevelmoraneration::BuildRemoveAnimTemplate(engine::GameObject& g, int type) {
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    // A type outside the sprite list sets no picture, but the renderer still gets its colour and
    // order.
    if (res && type >= 0 && type < int(res->objSprites.size())) r->SetSprite(res->GetObjImg(type));
    r->SetColor({1, 1, 1, 0.6f});
    r->SetSortingOrder(kRemoveAnimOrder);
    FitSpriteToCell(*r);
}

void ObjGevelmoraneration::FxRemoveObjEspecially(const std::string& key, Vec2 position) {
    const DataGameObj& table = DataGameObj::Instance();
    const int type = table.GetKeyAndType_Int(key, DataGameObjType::type);
    const int fxindex = table.GetKeyAndType_Int(key, DataGameObjType::fxindex);
    const std::string aniname = table.GetKeyAndType(key, DataGameObjType::aniname);
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    const FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__);
    const engine::Template* tpl = nullptr;
    try {
        tpl = res ? res->GetObj_Anim(type) : nullptr;
    } catch (const std::out_of_range&) {
        return;  // the key has no removal animation
    }
    if (!tpl || !fx) return;
    engine::GameObject* anim = tpl->Instantiate(fx->fxParent.TryGet());
    anim->transform().SetLocalPosition(At(position));
    anim->transform().SetLocalRotationZ(0);
    // The table counts layers from 1 and ShowIndex from 0, so an fxindex of 3 shows layer 2; 0 or
    // less leaves the layers as instantiated.
    if (fxindex > 0 && (aniname == "mb" || aniname == "mbc" || aniname == "st"))
        if (auto* layers = anim->GetComponent<fxLayer>()) layers->ShowIndex(fxindex - 1);
    const Vec3 local = anim->transform().localPosition();
    anim->transform().SetLocalPosition({local.x, local.y, 0});
    if (auto* picture = anim->GetComponent<engine::SpriteRenderer>()) engine::Tweens::Fade(picture, 0, kRemoveAnimLasts);
    engine::GameObject::Destroy(anim, kRemoveAnimLasts);
}

// ---- a random candy becomes a special

Obj* ObjGevelmoraneration::RangeChangeSkill(SkilltarvinType skillType) {
    std::vector<Obj*> candidates;
    for (int row = 0; row < objArray.rows(); ++row)
        for (int col = 0; col < objArray.cols(); ++col) {
            Obj* piece = PieceAt(row, col);
            if (!piece || TopvelmoraGeneration::CoverOn(row, col)) continue;
            // Only a colour candy (types 0 to 5) that is idle and not yet special qualifies, so
            // obstacles and existing specials are never overwritten.
            if (piece->data.skillType == SkilltarvinType::None && piece->data.objState() == ObjState::None &&
                piece->data.type >= 0 && piece->data.type <= 5)
                candidates.push_back(piece);
        }
    // Must come before the draw, which would otherwise index an empty list; callers get null when
    // no candy qualifies.
    if (candidates.empty()) return nullptr;
    Obj* piece = candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
    piece->ChangevelmoraToSkill(skillType, true, 1, false, false);
    if (skillType != SkilltarvinType::C_SKILL)
        if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__))
            fx->RangeChangeSkillFx_Skill(DatavelmoraManager::GetPositionByRowCol(int(piece->data.pos.x), int(piece->data.pos.y)).xy());
    return piece;
}

} // namespace game
