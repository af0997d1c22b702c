/*
 * Paints one wardrobe entry from the worn index and pet level that Init receives, and hands a tap
 * on an unlocked entry to the panel passed with them.
 */
#include "meta/SkinItem.h"

#include "meta/CatPanel.h"
#include "meta/DogrenwuManager.h"
#include "platform/core/GameObject.h"
#include "shell/AudioManage.h"

namespace game {

void SkinItem::Init(CatPanel* panel, int index, int level) {
    catPanel = panel;
    // With skinIndex 2, a worn index of 2 picks bgSprite[1] and other values pick bgSprite[0].
    const size_t bg = index == skinIndex ? 1 : 0;
    if (bgImg && bg < bgSprite.size()) bgImg->SetSprite(bgSprite[bg]);
    if (lockObj) lockObj->SetActive(level < openLevel);
    if (lvText) lvText->SetText("Lv." + std::to_string(openLevel));
}

void SkinItem::ClickSkin() {
    AudioManage::Bt();
    if (lockObj && lockObj->activeSelf()) return;
    if (DogrenwuManager* tracker = DogrenwuManager::instance.TryGet()) tracker->PlayCat();
    if (catPanel) catPanel->ClickSkinItem(skinType, skinIndex);
}

} // namespace game
