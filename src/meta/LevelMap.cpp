/*
 * Numbers a map part's buttons and gives each its look from the player's current level. While
 * doing so it registers the current level's button and the one below it with the manager, which
 * places the balloon by them.
 */
#include "meta/LevelMap.h"

#include "data/UserData.h"
#include "meta/LevelMapManager.h"
#include "play/board/levelmanagersCandy.h"

namespace game {

void LevelMap::Init(int num) {
    rect = &engine::RectTransform::Ensure(gameObject());
    RefreshInit(num);
}

void LevelMap::RefreshInit(int num) {
    // Ring panels below the first one get such numbers, for example -12; their buttons keep what
    // they showed.
    if (num < 0) return;
    LevelMapManager* map = LevelMapManager::instance.TryGet();
    const int P = UserData::DB_PassLevel();
    for (size_t i = 0; i < levelMapButtons.size(); ++i) {
        LevelMapButton* button = levelMapButtons[i].TryGet();
        if (!button) continue;
        const int n = num + int(i);
        // A level the game ships no layout for shows locked, wherever it stands.
        const bool shipped = levelmanagersCandy::HasLayout(n);
        // With P at 30 and num at 28, buttons 0 and 1 show passed, button 2 current and the rest
        // locked.
        int type = n < P ? LevelMapButton::Passed : n == P ? LevelMapButton::Current : LevelMapButton::Locked;
        if (!shipped) type = LevelMapButton::Locked;
        engine::SpriteRef sprite;
        if (map) sprite = type == LevelMapButton::Passed ? map->blueBt : type == LevelMapButton::Current ? map->redBt : map->huiBt;
        button->Init(n, type, sprite);
        if (!map) continue;
        // Registration records the button's position at once, so a panel must be moved before it
        // is renumbered. It goes by number alone: a current level without a layout looks locked
        // but still carries the balloon.
        if (n == P - 1) map->SetLastPassBt(button);
        if (n == P) map->SetPassBt(button);
    }
}

void LevelMap::SetPos(engine::Vec2 pos) {
    if (rect) rect->SetAnchoredPosition(pos);
}

LevelMapButton* LevelMap::GetBt(int index) const {
    return index >= 0 && index < int(levelMapButtons.size()) ? levelMapButtons[size_t(index)].TryGet() : nullptr;
}

} // namespace game
