// The goal keys of the level as the goal-driven choices read them: what the target display still
// wants, the hats while "E" candies are still to be made, the colours of the locks still shut and the
// colours the launchers still want.
#include <array>
#include <string_view>

#include "data/Ulti.h"
#include "play/BoardHud.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "play/pieces/Obj_WJJ.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
// Covers that are no lock, whatever their key holds.
bool NotALock(const std::string& key) {
    constexpr std::array<std::string_view, 4> kOthers = {"NHTOP", "NWK", "NTS", "NTS1"};
    for (std::string_view other : kOthers)
        if (key == other) return true;
    return false;
}
} // namespace

std::vector<std::string> Ulti::getRenwuKey() {
    std::vector<std::string> keys;
    const BoardHud& hud = BoardHud::Get();
    for (int i = 0; i < hud.TargetCount(); ++i)
        if (const std::optional<BoardHud::Target> target = hud.TargetAt(i); target && target->numberint >= 1)
            keys.push_back(target->key);
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (!level) return keys;
    if (level->isNMAOZI && level->iAddcolorZ > 0) keys.push_back("NMAOZI");
    if (level->isSuo)
        if (const TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__))
            for (int row = 0; row < level->GribVisibleSize.height; ++row)
                for (int col = 0; col < level->GribVisibleSize.width; ++col) {
                    const TopObj* cover = covers->TopObjAt(row, col);
                    if (!cover) continue;
                    const std::string& key = cover->top.Key;
                    if (!NotALock(key) && key.find("NSUOX") != std::string::npos && key.size() > 5) keys.push_back(key.substr(5, 1));
                }
    if (level->isWJJ)
        if (const GameManager* manager = engine::Expect(GameManager::instance, __func__))
            for (const engine::Ref<Obj_WJJ>& ref : manager->allwjj)
                if (const Obj_WJJ* launcher = ref.TryGet(); launcher && launcher->max > 0) keys.push_back(launcher->mykey);
    return keys;
}

} // namespace game
