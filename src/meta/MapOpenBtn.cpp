/*
 * Keeps a button's index and redraws its lock and icon from the stored map id whenever resBtn
 * runs.
 */
#include "meta/MapOpenBtn.h"

#include "platform/io/Prefs.h"
#include "shell/AudioManage.h"

namespace game {

void MapOpenBtn::initmapbtn(int index_) {
    index = index_;
    resBtn();
}

void MapOpenBtn::resBtn() {
    // With nothing stored the id reads 0, so button 0 is open and button 1 locked.
    const bool locked = engine::Prefs::GetInt(kMapIdKey, 0) < index;
    if (suoObj) suoObj->SetActive(locked);
    const std::vector<engine::SpriteRef>& icons = locked ? MapNOList : MapIconList;
    if (MapIcon && index >= 0 && index < int(icons.size())) MapIcon->SetSprite(icons[size_t(index)]);
}

void MapOpenBtn::clickMapbtn() { AudioManage::Bt(); }

} // namespace game
