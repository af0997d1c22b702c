#pragma once
// Dresses a figure of the pet in its worn hat, scarf and clothes (stored per kind, 0 = none): a skin
// of its own, built from copies of the "default" skin's attachments re-mapped to the worn sprites and
// to the empty sprite elsewhere. A world figure loops "dogloop" and reacts to feeding and play; a UI
// figure outside the win panel and the board stands still.
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/Skin.h"
#include "platform/core/Component.h"

namespace game {

// The figure's animations, played by name.
enum class CatAnimName { dogloop = 0, dogeat = 1, doghappy = 2 };
const char* CatAnimNameOf(CatAnimName name);

class MySkin : public engine::Component {
public:
    // The pet's skeleton (assets/anim/pet.json) and the skin its figures are dressed from.
    static constexpr const char* kSkeleton = "pet";
    static constexpr const char* kCustomSkin = "my custom skin";

    // Wears item `index` of kind `type` (0 hat, 1 scarf, 2 clothes), or takes it off when it is worn;
    // stores the result and dresses the figure again. Other kinds only dress again.
    void SetSkin(int type, int index);
    // Dresses the figure in the worn items.
    void GetSkin();
    // Reads the worn items and dresses the figure (its first frame does it too).
    void Dress();
    void UseSkin(const engine::SpriteRef& maoZiSprite, const engine::SpriteRef& shipinSprite);
    // One attachment step: the template's attachment of that slot and key, re-mapped to the sprite, put
    // into the figure's skin, which is worn again.
    void UseSkin(const engine::SkinRef& templateSkin, engine::Skin* currentEquipsSkin, const std::string& slot,
                 const std::string& key, const engine::SpriteRef& sprite);
    void UseSkinNull(const engine::SkinRef& templateSkin, engine::Skin* currentEquipsSkin, const std::string& slot,
                     const std::string& key, const engine::SpriteRef& sprite) {
        UseSkin(templateSkin, currentEquipsSkin, slot, key, sprite);
    }
    // The decoration slots "wd1" to "wd10" emptied, then the figure starts again.
    void clear();
    // Feeding: the next of the three eating sounds, the pet's play task, "dogeat" then "dogloop".
    void ClickFood();
    // Play: the pet's play task, "doghappy" then "dogloop".
    void ClickPlay(int i);

    // The skeleton dressed: the world one, or the UI one when `isui`.
    engine::SkeletonBase* skeleton() const;

    int _maozi = 0, _weijing = 0, _yifu = 0;
    std::vector<engine::SpriteRef> maozis, weijings, yifu_1, yifu_2;
    engine::SpriteRef nullsp;
    std::string maoZiSlot1 = "maozi1", maoZiSlot2 = "maozi2", maoZiSlot3 = "maozi3", maoZiSlot4 = "maozi4";
    std::string shipinSlot1 = "shipin1", shipinSlot2 = "shipin2", shipinSlot3 = "shipin3";
    std::string yiFuSlot1_1 = "yifu1_1", yiFuSlot1_2 = "yifu1_2", yiFuSlot2_1 = "yifu2_1", yiFuSlot2_2 = "yifu2_2";
    std::string maoZiKey1 = "velmoramz1", maoZiKey2 = "velmoramz2", maoZiKey3 = "velmoramz3", maoZiKey4 = "velmoramz4";
    std::string bozi1 = "velmorawj1", bozi2 = "velmorawj2", bozi3 = "velmorawj3";
    std::string yifukey1_1 = "velmorayf11", yifukey1_2 = "velmorayf12", yifukey2_1 = "velmorayf21",
                yifukey2_2 = "velmorayf22";
    std::string templateSkinName = "default";
    std::string sourceMaterial;
    bool isui = false;
    bool iswinpanel = false;
    bool isgamein = false;
    int isound = 1;

    // The sprite sets of the shipped art (hats 1 to 4, scarves 1 to 3, two clothes).
    void UseShippedSprites();

protected:
    void Start() override { StartFigure(); }

private:
    void StartFigure();
    std::shared_ptr<engine::Skin> customSkin_;
    engine::Ref<engine::SkeletonAnimation> world_;
    engine::Ref<engine::SkeletonGraphic> ui_;
};

} // namespace game
