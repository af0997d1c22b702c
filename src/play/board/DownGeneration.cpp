/*
 * Builds the grid of tiles under the pieces and carries out the hits and spreads that change it.
 * Init sizes the grid from the level and fills it; later initDown and Affect lay tiles while
 * DesDownObj strips or removes them. MakeTile fills a cell and DownAt reads one, which keeps the
 * grid in step with the scene objects. What a hit does is looked up in the DataGameDown table by
 * the tile's current key.
 */
#include "play/board/DownGeneration.h"

#include <stdexcept>

#include "play/BoardHud.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "data/DataGameDown.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/core/Statics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

using engine::GameObject;

namespace {
engine::StaticReset reset_("DownGeneration", [] { DownGeneration::instance.Reset(); });
} // namespace

// ---- building

void DownGeneration::Init() {
    const Size size = levelmanagersCandy::instance->GribVisibleSize;
    // The grid gets its size before the loop because MakeTile refuses a cell that downArray does
    // not have.
    downArray = BoardGrid<engine::Ref<DownObj>>(size.height, size.width);
    for (int row = 0; row < size.height; ++row)
        for (int col = 0; col < size.width; ++col) InitInstantiate(row, col);
}

void DownGeneration::InitInstantiate(int row, int col) {
    const std::string key = levelmanagersCandy::GetDownKey_0(row, col);
    // "N" marks a cell without a tile. The level's own tiles get stamp 0, so no shield delays
    // their first hit.
    if (key == "N") return;
    if (DownObj* tile = MakeTile(row, col)) tile->InitDown(row, col, key, 0);
}

// The new tile has no key or position yet: the caller must follow with InitDown or InitAffect. The
// cell's reference is overwritten without destroying what it held, so callers make sure the cell
// is empty first.
DownObj* DownGeneration::MakeTile(int row, int col) {
    if (!downTemplate || !downArray.Has(row, col)) return nullptr;
    DownObj* tile = downTemplate->Instantiate(downParent.TryGet())->GetComponent<DownObj>();
    downArray.at(row, col) = tile;
    return tile;
}

DownObj* DownGeneration::initDown(int row, int col, const std::string& key, double crushtime) {
    // A tile already there is replaced, not left drawn beside the new one.
    if (DownObj* old = DownAt(row, col)) {
        // Switched off first, so the old tile leaves the screen at once whenever Destroy takes
        // effect.
        old->gameObject().SetActive(false);
        GameObject::Destroy(&old->gameObject());
        downArray.at(row, col).Reset();
    }
    DownObj* tile = MakeTile(row, col);
    if (tile) tile->InitDown(row, col, key, crushtime);
    return tile;
}

DownObj* DownGeneration::DownAt(int row, int col) const {
    return downArray.Has(row, col) ? downArray.at(row, col).TryGet() : nullptr;
}

bool DownGeneration::Animating() const {
    for (int row = 0; row < downArray.rows(); ++row)
        for (int col = 0; col < downArray.cols(); ++col)
            if (const DownObj* tile = DownAt(row, col); tile && engine::Tweens::IsTweening(&tile->gameObject()))
                return true;
    return false;
}

// ---- hits

bool DownGeneration::checktime(double lasttime) {
    // 0 means no stamp; without that test such a tile would be shielded while the clock is still
    // below 200 ms. A tile stamped at 5000 ignores a hit at 5150 and takes one at 5200.
    return lasttime != 0 && engine::Clock::GameMs() - lasttime < kShieldMs;
}

bool DownGeneration::DesDownObj(int row, int col) {
    DownObj* tile = DownAt(row, col);
    if (!tile || checktime(tile->down.crushtime)) return false;
    // A copy, because RefreshKeyImg below overwrites the tile's key. The sound, the report and the
    // "NDD1" test all concern the key the tile had when it was hit.
    const std::string key = tile->down.Key;
    const DataGameDown& table = DataGameDown::Instance();
    const std::string anim = table.GetKeyAndType(key, DataGameDownType::s_Anim);
    const std::string sound = table.GetKeyAndType(key, DataGameDownType::s_SoundName);
    const bool layered = table.GetKeyAndType(key, DataGameDownType::b_RemoveByObj) == "1";
    const std::string next = table.GetKeyAndType(key, DataGameDownType::s_NextLevelKey);
    const engine::Vec2 at = DatavelmoraManager::GetPositionByRowCol(row, col).xy();

    if (!anim.empty())
        if (const MyResources* res = engine::Expect(MyResources::instance, __func__)) {
            const engine::Template* tpl = nullptr;
            // A type without a removal animation throws here; the hit then goes on without one.
            try {
                tpl = res->GetDown_Anim(table.GetKeyAndType_Int(key, DataGameDownType::type));
            } catch (const std::out_of_range&) {
            }
            if (tpl) FxRemoveDownEspecially(tpl, at);
        }
    if (key == "NDC1" || key == "NZC1") BoardHud::Report(key);
    if (!sound.empty()) AudioManage::Play3DME(sound);
    // With no next key the tile goes and the answer is true. Otherwise it takes the next key and
    // stays, and the answer is false although a layer went.
    if (layered) {
        if (next.empty()) {
            tile->gameObject().SetActive(false);
            GameObject::Destroy(&tile->gameObject());
            downArray.at(row, col).Reset();
            return true;
        }
        tile->RefreshKeyImg(next);
    }
    // This is the hit that reveals a hidden spread tile; on one already shown ShowAffect returns
    // at once.
    if (key == "NDD1") tile->ShowAffect();
    return false;
}

void DownGeneration::FxRemoveDownEspecially(const engine::Template* tpl, engine::Vec2 pos) {
    if (!tpl) return;
    GameObject* anim = tpl->Instantiate(downParent.TryGet());
    anim->transform().SetLocalPosition({pos.x, pos.y, 0});
    // The fade lasts as long as the object does, so it is fully transparent when it goes. An
    // animation without a renderer on its root is not faded but still goes on time.
    if (auto* picture = anim->GetComponent<engine::SpriteRenderer>()) engine::Tweens::Fade(picture, 0, kRemoveAnimSeconds);
    GameObject::Destroy(anim, kRemoveAnimSeconds);
}

// ---- spreading

void DownGeneration::Affect(int row, int col, const std::string& key, bool isShowAffect) {
    DownObj* tile = DownAt(row, col);
    // The same key is already here, so nothing is laid twice; at most the tile is revealed.
    if (tile && tile->down.Key == key) {
        if (isShowAffect) tile->ShowAffect();
        return;
    }
    // A tile of another key takes the spread in place (jam over ice replaces it).
    if (!tile) tile = MakeTile(row, col);
    if (!tile) return;
    // InitAffect leaves the picture alone: a tile that was ice goes on looking like ice, though
    // its key has changed, until ShowAffect draws the new one.
    tile->InitAffect(row, col, key);
    if (isShowAffect) tile->ShowAffect();
}

} // namespace game
