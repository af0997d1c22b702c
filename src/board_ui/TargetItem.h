#pragma once
// One target icon of the board's display: the target's picture (a skeleton for level types 2 and 4),
// its remaining count and, once the count reaches 0, a tick; a met target's leftovers are cleared
// from the board.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class TargetItem : public engine::Component {
public:
    // The single-target icon: the level type, the count and the picture.
    void Init(int key, int number, engine::SpriteRef sprite);
    // Shows a new count; at 0 or below the tick shows and the target's leftovers are cleared.
    void RefreshCount(int number);
    void ClearNow(const std::string& key);
    // Takes every piece of the key off the board, twice, 5 s apart.
    engine::Routine RemoveClear(std::string key);
    void initSkeleton();
    void skeletonok();
    void yesok();
    // Lifts the icon above the tutorial's overlay, and puts it back.
    void SetHightLayer();
    void ClearHightLayer();

    // An icon under parent, hidden, counting 0.
    static TargetItem* Build(engine::GameObject* parent, const std::string& name, engine::Vec2 position);
    static constexpr int kHighLayer = 10;  // the sorting order of a lifted icon

    // Set in the scene.
    engine::Ref<engine::Text> numberText;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> numObj, yesObj, skeletonrenwu;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Animator> openani;
    // State.
    int MyKey = -1;        // the single-target icon: the level type; -1 on multi-target icons
    std::string key = "";  // multi-target icons: the target key
    int numberint = 0;
    engine::Ref<engine::SkeletonGraphic> renwuani;
};

} // namespace game
