/*
 * Gives a map button its level, stars and tap. The level lives in the object's name, which MapCell
 * sets and Level parses back when SelectLevel runs. Buttons are reused, so SetStarLv and SetLevel
 * must overwrite whatever an earlier level left. StarsAni is separate: it brings the stars in one
 * after another through PopStar.
 */
#include "meta/MapBtn.h"

#include <charconv>

#include "data/UserData.h"
#include "meta/MapController.h"
#include "platform/tween/Tweens.h"
#include "play/board/levelmanagersCandy.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"

namespace game {

namespace {
void SetShown(const engine::Ref<engine::Image>& img, bool on) {
    if (img) img->gameObject().SetActive(on);
}
void DestroyLeft(engine::Ref<engine::GameObject>& obj) {
    if (obj) engine::GameObject::Destroy(obj.Get());
    obj.Reset();
}
} // namespace

int MapBtn::Level() const {
    const std::string& name = gameObject().name();
    int L = 0;
    // Parsing doesn't throw: "12" gives 12, and a name without leading digits leaves 0.
    std::from_chars(name.data(), name.data() + name.size(), L);
    return L;
}

void MapBtn::SelectLevel() {
    const int L = Level();
    if (L > UserData::DB_PassLevel() || !levelmanagersCandy::HasLayout(L)) return;
    UserData::DB_SelectLevel(L);
    AudioManage::Bt();
    MyUiManager::OpenUI("PlayPanel");
}

void MapBtn::SetStarLv(int n) {
    for (size_t i = 0; i < starLv.size(); ++i) {
        // With n = 2, entries 0 and 1 and the three places show. A value below 0 or above 3 shows
        // the places alone.
        const bool place = i >= 3;
        if (n == 0) SetShown(starLv[i], false);
        else if (n >= 1 && n <= 3) SetShown(starLv[i], place || int(i) < n);
        else SetShown(starLv[i], place);
    }
}

void MapBtn::SetLevel(int L) {
    if (levelText) {
        levelText->SetText(std::to_string(L));
        levelText->gameObject().SetActive(L <= UserData::DB_PassLevel() && levelmanagersCandy::HasLayout(L));
    }
    // Clears leftovers of the button's earlier level, so a new marker must be attached after this
    // call, as MapCell::UpBtn does.
    DestroyLeft(_parUI_levelSelectObj);
    DestroyLeft(_parUI_levelUnlockObj);
}

// ---- the stars' entrance

void MapBtn::StarsAni(int Lv) { StartRoutine(IEStarsAni(Lv)); }

void MapBtn::PopStar(int i, float moveSeconds) {
    engine::Image* star = i < int(starLv.size()) ? starLv[size_t(i)].TryGet() : nullptr;
    if (!star) return;
    engine::GameObject* obj = &star->gameObject();
    obj->SetActive(true);
    obj->transform().SetLocalScale({0, 0, 1});
    // The star swells past its size, dips and settles, taking 0.35 + 0.2 + 0.15 = 0.7 seconds.
    engine::Sequence grow = engine::Tweens::Sequence(obj);
    grow.Append(engine::Tweens::Scale(obj, 1.8f, 0.35f));
    grow.Append(engine::Tweens::Scale(obj, 0.8f, 0.2f));
    grow.Append(engine::Tweens::Scale(obj, 1.0f, 0.15f));
    // The star may be destroyed before the move ends, so the callback checks this reference before
    // using it.
    const engine::Ref<engine::GameObject> ref = obj;
    engine::Tweens::LocalMove(obj, {0, 0, 0}, moveSeconds).OnComplete([ref] {
        MapController* map = MapController::controller.TryGet();
        if (!ref || !map || !map->LeveStarsAniObj) return;
        engine::GameObject* fx = map->LeveStarsAniObj->Instantiate(ref.Get());
        fx->transform().SetLocalPosition(ref->transform().localPosition());
        engine::GameObject::Destroy(fx, 2);
    });
}

engine::Routine MapBtn::IEStarsAni(int Lv) {
    if (levelText) levelText->gameObject().SetActive(true);
    for (size_t i = 0; i < starLv.size(); ++i) SetShown(starLv[i], i >= 3);
    co_await engine::WaitSeconds(0.1f);
    // Counted from the start, the stars pop at 0.1, 0.3 and 0.6 seconds, as far as Lv allows.
    if (Lv <= 0) co_return;
    PopStar(0, 0.3f);
    co_await engine::WaitSeconds(0.2f);
    if (Lv < 2) co_return;
    PopStar(1, 0.55f);
    co_await engine::WaitSeconds(0.3f);
    if (Lv > 2) PopStar(2, 0.55f);
}

} // namespace game
