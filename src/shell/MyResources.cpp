/*
 * Serves sprites and templates from index-based arrays. Awake publishes the component as the
 * shared instance, and the getters all pass through At, which checks the index and names the array
 * in its error. The booster getters first turn a booster type into a reward type and then use the
 * reward icons. LoadSprites turns names into the arrays that the getters read.
 */
#include "shell/MyResources.h"

#include <stdexcept>

#include "data/RewardType.h"
#include "data/Ulti.h"
#include "platform/io/Resources.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("MyResources", [] { MyResources::instance.Reset(); });

template <class T>
const T& At(const std::vector<T>& list, int index, const char* field) {
    // The sign is tested before the cast, since a negative int would turn into a huge size_t. An
    // empty list refuses every index.
    if (index < 0 || size_t(index) >= list.size())
        throw std::out_of_range(std::string("MyResources::") + field + ": index " + std::to_string(index) +
                                " outside " + std::to_string(list.size()) + " elements");
    return list[size_t(index)];
}
} // namespace

// If a second registry awakes, it replaces the first as the instance.
void MyResources::Awake() { instance = this; }

// ---- sprites by index

engine::SpriteRef MyResources::GetFloorImg(int index) const { return At(floorSprites, index, "floorSprites"); }
engine::SpriteRef MyResources::GetDownImg(int index) const { return At(downSprites, index, "downSprites"); }
engine::SpriteRef MyResources::GetCollectImg(int index) const { return At(collectSprites, index, "collectSprites"); }
engine::SpriteRef MyResources::GetInteriorImg(int index) const { return At(interiorEdge, index, "interiorEdge"); }
engine::SpriteRef MyResources::GetLineImg(int index) const { return At(lineEdge, index, "lineEdge"); }
engine::SpriteRef MyResources::GetOutSidelImg(int index) const { return At(outSidelEdge, index, "outSidelEdge"); }
engine::SpriteRef MyResources::GetObjImg(int index) const { return At(objSprites, index, "objSprites"); }
engine::SpriteRef MyResources::GetTopImg(int index) const { return At(topSprites, index, "topSprites"); }
engine::SpriteRef MyResources::GetTargetSprite(int index) const { return At(targetSprites, index, "targetSprites"); }
engine::SpriteRef MyResources::GetRewardSprite(int index) const { return At(rewardProps, index, "rewardProps"); }

engine::SpriteRef MyResources::GetObjImg_Light(int index) const {
    // With 7 highlight sprites, index 12 becomes 6. An empty array gives -1, which At rejects like
    // any other negative index, so the clamp never hides a missing array.
    if (index >= int(objlightSprites.size())) index = int(objlightSprites.size()) - 1;
    return At(objlightSprites, index, "objlightSprites");
}

// ---- templates by index

const engine::Template* MyResources::GetObj_Anim(int index) const { return At(obj_Anims, index, "obj_Anims"); }
const engine::Template* MyResources::GetDown_Anim(int index) const { return At(down_Anims, index, "down_Anims"); }

// ---- booster icons

engine::SpriteRef MyResources::GetRewardPropsSkillSprite(PropsSkillType type) const {
    switch (type) {
    case PropsSkillType::PropsSkill_0:
    case PropsSkillType::PropsSkill_1:
    case PropsSkillType::PropsSkill_2:
        return GetRewardSprite(int(Ulti::PropsToRewardType(type)));
    // This booster names its reward type directly instead of asking PropsToRewardType as the three
    // above do.
    case PropsSkillType::PropsSkill_3:
        return GetRewardSprite(int(RewardType::Reward044));
    }
    // Reached only by a value outside the listed cases; the caller gets an empty sprite, not an
    // exception.
    return nullptr;
}

engine::SpriteRef MyResources::GetRewardPropsSkillSprite(PlayPropsSkvelmoraillType type) const {
    switch (type) {
    case PlayPropsSkvelmoraillType::PlayPropsSkill_0:
    case PlayPropsSkvelmoraillType::PlayPropsSkill_1:
    case PlayPropsSkvelmoraillType::PlayPropsSkill_2:
        return GetRewardSprite(int(Ulti::PropsToRewardType(type)));
    }
    return nullptr;
}

// ---- scene building

MyResources::Sprites MyResources::LoadSprites(const std::vector<std::string>& names) {
    Sprites out;
    out.reserve(names.size());
    // Order and duplicates are kept, so the sprite at index i belongs to names[i]; the getters
    // depend on that.
    for (const auto& name : names) out.push_back(engine::Resources::LoadSprite(name));
    return out;
}

} // namespace game
