/*
 * Dresses one map button for a level and passes its taps to the manager. Ring buttons are reused
 * for other levels, so Init sets the look anew each time, and Click sends the number held at that
 * moment.
 */
#include "meta/LevelMapButton.h"

#include "data/UserData.h"
#include "meta/LevelMapManager.h"

namespace game {

void LevelMapButton::Init(int num_, int type, engine::SpriteRef sprite) {
    gameObject().SetActive(true);
    num = num_;
    // Named after its level, so that the level's button can be found on the map.
    gameObject().SetName("Level" + std::to_string(num));
    if (type == Locked) {
        if (text) text->SetText("");
        if (starObj) starObj->SetActive(false);
    } else {
        if (text) text->SetText(std::to_string(num));
        const int stars = UserData::DB_LevelStar(num, false, 0);
        // Each star is set on or off, as the button may have shown another level: with 2 stars, 0
        // and 1 light up and 2 goes dark.
        for (size_t i = 0; i < starObjs.size(); ++i)
            if (starObjs[i]) starObjs[i]->SetActive(int(i) < stars);
        if (starObj) starObj->SetActive(true);
    }
    if (image) image->SetSprite(std::move(sprite));
}

void LevelMapButton::Click() {
    if (LevelMapManager* map = LevelMapManager::instance.TryGet()) map->ClickLevel(num);
}

} // namespace game
