#pragma once
// The scene's registry of sprites, animation templates and piece templates. Its arrays are filled when
// the scene is built (FillDefaults gives every array a plausible set of sprite names); board cells,
// pieces, targets, rewards and effects fetch their art from the single instance by index or field.
#include <string>
#include <vector>

#include "data/PropsSkillType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"
#include "platform/core/Templates.h"

namespace game {

// Per-scene registry of art and templates; holds no logic beyond index lookups.
class MyResources : public engine::Component {
public:
    using Sprites = std::vector<engine::SpriteRef>;
    using TemplateList = std::vector<const engine::Template*>;

    // The registry of the scene now shown.
    static inline engine::Ref<MyResources> instance;

    // Indexed getters: an index outside the array throws std::out_of_range, but for the highlight
    // getter, which gives the last element for an index at or past the end.
    engine::SpriteRef GetFloorImg(int index) const;
    engine::SpriteRef GetDownImg(int index) const;
    engine::SpriteRef GetCollectImg(int index) const;
    engine::SpriteRef GetInteriorImg(int index) const;
    engine::SpriteRef GetLineImg(int index) const;
    engine::SpriteRef GetOutSidelImg(int index) const;
    engine::SpriteRef GetObjImg(int index) const;
    engine::SpriteRef GetObjImg_Light(int index) const;
    engine::SpriteRef GetTopImg(int index) const;
    engine::SpriteRef GetTargetSprite(int index) const;  // level type - 1, or target kind - 1
    engine::SpriteRef GetRewardSprite(int index) const;  // by RewardType value
    const engine::Template* GetObj_Anim(int index) const;
    const engine::Template* GetDown_Anim(int index) const;
    // Booster icons from rewardProps (the booster's reward type); none for a value outside the enum.
    engine::SpriteRef GetRewardPropsSkillSprite(PropsSkillType type) const;
    engine::SpriteRef GetRewardPropsSkillSprite(PlayPropsSkvelmoraillType type) const;

    // Scene building: fills every sprite array and sprite field from the default sprite names (a name
    // without a file becomes a placeholder sprite). Templates are left as they are.
    void FillDefaults();
    // The sprites of the given names.
    static Sprites LoadSprites(const std::vector<std::string>& names);

    // Sprite arrays with a getter.
    Sprites floorSprites;     // floor tiles; cells alternate two by row + column parity
    Sprites downSprites;      // under-tiles by kind
    Sprites collectSprites;   // buried collectables by type
    Sprites interiorEdge;     // border inside corners, by direction (left, top, right, bottom)
    Sprites lineEdge;         // border line pieces, by direction
    Sprites outSidelEdge;     // border outside corners, by direction
    Sprites objSprites;       // pieces by piece type
    Sprites objlightSprites;  // highlighted pieces by piece type
    Sprites topSprites;       // covers by kind
    Sprites targetSprites;    // level-target icons
    Sprites rewardProps;      // reward icons by RewardType value (0 to 13)
    // Template arrays with a getter.
    TemplateList obj_Anims;   // piece removal animations
    TemplateList down_Anims;  // under-tile removal animations

    // Read directly.
    TemplateList top_Anims;   // cover removal animations
    Sprites Number09;         // digits 0 to 9
    Sprites R4SPrites;        // flights, the target display, two flying piece kinds
    Sprites targetSpritesBg;  // backgrounds of flying target icons, by piece type 0 to 5
    // Special-candy icons; only the first of each array is drawn.
    Sprites skillSprites_H, skillSprites_V, skillSprites_X, skillSprites_L, skillSprites_T;
    engine::SpriteRef skillSprites_C;  // the colour bomb
    const engine::Template* topChuangLianTemplate = nullptr;  // the curtain cover
    const engine::Template* h_Wave = nullptr;                 // wave strip along the bottom row (type 4)
    std::string objAnimObj;  // name of the pieces' animation controller description

    // Visual templates of the obstacle, emitter and special piece kinds.
    const engine::Template* obj_Strawberry = nullptr;
    const engine::Template* obj_Panzi = nullptr;
    const engine::Template* obj_BLQ = nullptr;
    const engine::Template* obj_TM = nullptr;
    const engine::Template* obj_DJ = nullptr;
    const engine::Template* obj_XDJ = nullptr;
    const engine::Template* obj_CX = nullptr;
    const engine::Template* obj_TGH = nullptr;
    const engine::Template* obj_NT = nullptr;
    const engine::Template* obj_NT2 = nullptr;
    const engine::Template* obj_BZ = nullptr;
    const engine::Template* obj_BZ2 = nullptr;
    const engine::Template* obj_D = nullptr;
    const engine::Template* obj_WJJ = nullptr;
    const engine::Template* obj_YS = nullptr;
    const engine::Template* obj_BP = nullptr;
    const engine::Template* obj_NW = nullptr;
    const engine::Template* Obj_E = nullptr;
    const engine::Template* Obj_feid = nullptr;
    const engine::Template* Obj_GT = nullptr;
    const engine::Template* Obj_NG = nullptr;
    const engine::Template* Obj_YC = nullptr;
    const engine::Template* Obj_Hdj = nullptr;
    const engine::Template* obj_MQ = nullptr;
    const engine::Template* objMAOZI = nullptr;
    // Effects of a piece turning special: colour bomb, plane, L or T shape, row, column.
    const engine::Template* C_ChangeAnimObj = nullptr;
    const engine::Template* Flyfeijiobj1 = nullptr;
    const engine::Template* TskillAni0 = nullptr;
    const engine::Template* HskillAni0 = nullptr;
    const engine::Template* VskillAni0 = nullptr;

protected:
    void Awake() override;
};

} // namespace game
