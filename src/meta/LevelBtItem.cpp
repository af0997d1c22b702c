/*
 * Answers the level button's animation events, which find the methods by the names registered in
 * Awake.
 */
#include "meta/LevelBtItem.h"

#include "platform/anim/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "shell/AudioManage.h"

namespace game {

void LevelBtItem::Awake() {
    DefineMethod("Play", [this] { Play(); });
    DefineMethod("End", [this] { End(); });
}

void LevelBtItem::Play() {
    AudioManage::Play3DME("quoltui_win_crown");
    engine::GameObject* burst = par.TryGet();
    if (!burst) return;
    burst->SetActive(true);
    // Scale and alpha are set back first, since an earlier burst leaves them at 1.3 and 0. Growth
    // and fade both last 0.6 s, so the sparkles vanish at full size and are then switched off.
    burst->transform().SetLocalScale({0.4f, 0.4f, 1});
    engine::Tweens::Scale(burst, 1.3f, 0.6f).SetEase(engine::Ease::OutQuad);
    if (auto* img = burst->GetComponent<engine::Image>()) {
        img->SetColor(img->color().WithAlpha(1));
        const engine::Ref<engine::GameObject> ref = burst;
        engine::Tweens::Fade(img, 0.0f, 0.6f).SetEase(engine::Ease::InQuad).OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
    }
}

void LevelBtItem::End() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

} // namespace game
