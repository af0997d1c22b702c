/*
 * Keeps a long column of levels on screen with four reused panels. Start numbers the maps, sizes
 * the column and scrolls to the current level; scrolling then leads to Relayout, which moves and
 * renumbers panels. Renumbering reports the buttons of the current level and the one below, and
 * their recorded positions place the marker and the balloon. After a win a routine waits for both
 * positions before the balloon walks.
 */
#include "meta/LevelMapManager.h"

#include <algorithm>
#include <cmath>

#include "data/LevelResult.h"
#include "data/UserData.h"
#include "platform/core/Statics.h"
#include "platform/tween/Tweens.h"
#include "play/board/levelmanagersCandy.h"
#include "shell/AudioManage.h"
#include "shell/LoadingObj.h"
#include "shell/MyUiManager.h"

namespace game {

namespace {
engine::StaticReset reset_("LevelMapManager", [] { LevelMapManager::instance.Reset(); });

// Must match the first map's button count: Start numbers by counting buttons, while Locate and
// Relayout start the ring at this plus 1.
constexpr int kFirstLevels = 7;
constexpr float kScrollSeconds = 0.2f;
constexpr float kBalloonWait = 0.2f;
constexpr int kBalloonWaits = 20;  // 4 s in all
constexpr float kWalkSeconds = 1;

float AnchoredY(const LevelMapButton* b) {
    const auto* rt = b ? b->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    return rt ? rt->anchoredPosition().y : 0;
}
} // namespace

void LevelMapManager::Awake() {
    instance = this;
    // Read now, before the map's controller sets the end state back to No on its first frame.
    isWin = LevelResult::gameEndState == GameEndState::Win;
}

void LevelMapManager::Start() {
    passLevel = UserData::DB_PassLevel();
    if (mapCanvas) {
        mapCanvas->UpdateLayoutChain();
        rectVec2 = mapCanvas->rect().size;
    }
    vs.clear();
    int num = 1;
    for (size_t k = 0; k < levelMaps.size(); ++k) {
        LevelMap* map = levelMaps[k].TryGet();
        if (!map) continue;
        map->Init(num);
        const int count = int(map->levelMapButtons.size());
        if (k >= 1) vs.push_back(count);
        num += count;
    }
    // At level 1 the column reaches level 201, which is on the tenth panel: 10 * 3967 + 1884 =
    // 41554 high. The scroll below needs this height, the view's size and `vs`.
    totalGapPanelCount = PanelCount(passLevel + kLevelsAhead);
    totalPanelHight = float(totalGapPanelCount) * kPanelHeight + kFirstHeight;
    if (rect) rect->SetSizeDelta({rect->sizeDelta().x, totalPanelHight});
    MoveLevelBtPos(passLevel, false);
    if (isWin) StartRoutine(IEBalloon());
}

// ---- where a level stands

bool LevelMapManager::Locate(int level, int& panel, int& index) const {
    // Panels without buttons hold no level and are not counted.
    bool any = false;
    // Without this test the loop below would never end when no panel has buttons.
    for (int size : vs) any = any || size > 0;
    if (!any || level < kFirstLevels + 1) return false;
    int m = level - (kFirstLevels + 1);
    panel = 0;
    // Walks up the column, going round the ring's sizes. Level 30 with panels of 20: m starts at
    // 22, panel 0 takes 20, and index 2 on panel 1 remains.
    for (size_t i = 0;; i = (i + 1) % vs.size()) {
        const int size = vs[i];
        if (size <= 0) continue;
        if (m < size) break;
        m -= size;
        ++panel;
    }
    index = m;
    return true;
}

int LevelMapManager::PanelCount(int level) const {
    int panel = 0, index = 0;
    return Locate(level, panel, index) ? panel + 1 : 1;
}

// ---- scrolling

void LevelMapManager::MoveLevelBtPos(int level, bool click) {
    if (!scrollRect) return;
    LevelMapButton* button = nullptr;
    float Y = 0;
    if (level <= kFirstLevels) {
        if (levelMaps.empty() || !levelMaps[0]) return;
        button = levelMaps[0]->GetBt(level - 1);
        Y = AnchoredY(button);
    } else {
        int a = 0, index = 0;
        if (!Locate(level, a, index) || levelMapRects.size() < size_t(kRing)) return;
        // The ring panel that will carry panel a may now stand elsewhere, so the height is worked
        // out from a; only the button's place within its panel is read.
        LevelMap* ring = levelMapRects[size_t(a % kRing)].TryGet();
        button = ring ? ring->GetBt(index) : nullptr;
        Y = float(a) * kScrollPanelHeight + kScrollFirstHeight + AnchoredY(button);
    }
    if (!button) return;
    // Level 30 as the current level, in a view 1488 high: Y is about 6354 and H is 49488, so t =
    // 6354 / 48000 - 0.015, about 0.117.
    const float v = rectVec2.y, H = totalPanelHight;
    // Centred on the button where the map reaches that far; at the first levels the map rests on its bottom.
    const float t = std::clamp(Y / (H - v) - 0.5f * v / H, 0.0f, 1.0f);
    const float d = std::fabs(t - scrollRect->verticalNormalizedPosition());
    if (click && d < 0.01f) return;
    if (d > 0.2f) {
        scrollRect->SetVerticalNormalizedPosition(t);
        RefreshMapPosAll();
        return;
    }
    const engine::Ref<engine::ScrollRect> scroll = scrollRect;
    const engine::Ref<LevelMapManager> self = this;
    engine::Tweens::Float(
        this, [scroll] { return scroll ? scroll->verticalNormalizedPosition() : 0.0f; },
        [scroll](float p) {
            if (scroll) scroll->SetVerticalNormalizedPosition(p);
        },
        t, kScrollSeconds)
        .OnComplete([self] {
            if (self) self->RefreshMapPosAll();
        });
    // The view may already rest at t, so the ring is laid out now and not left to the scroll.
    if (level <= kFirstLevels) RefreshMapPosAll();
}

void LevelMapManager::RefreshMapPos() { Relayout(false); }
void LevelMapManager::RefreshMapPosAll() { Relayout(true); }

void LevelMapManager::Relayout(bool all) {
    if (!scrollRect || totalGapPanelCount <= 0 || levelMapRects.size() < size_t(kRing)) return;
    // The panel at the bottom of the view, from the position over the whole column.
    const int c = std::max(0, int(scrollRect->verticalNormalizedPosition() / (1.0f / float(totalGapPanelCount))));
    // Scroll changes within the same panel end here; the initial -1 lets the first layout through.
    if (c == currentMapValue) return;
    currentMapValue = c;
    static constexpr int kOffsets[kRing] = {0, 1, -2, -1};
    for (int k = 0; k < kRing; ++k) {
        // Panel p always sits on ring place p % 4, as MoveLevelBtPos expects. With c at 5, places
        // 1, 2, 3 and 0 carry panels 5, 6, 3 and 4.
        const int ring = (c + k) % kRing, o = kOffsets[k];
        LevelMap* panel = levelMapRects[size_t(ring)].TryGet();
        if (!panel) continue;
        panel->SetPos({0, float(c + o) * kPanelHeight + kFirstHeight});
        // The panel two below is hidden: it is the one that moves next.
        panel->gameObject().SetActive(o > -2);
        const int N = ring < int(vs.size()) ? vs[size_t(ring)] : 0;
        // One step up turns the panel at -2 into the one at 1, and one step down does the reverse,
        // so those two offsets cover the panel that moved. Panel 5 of 20 buttons starts at level
        // 108.
        if (all || o == 1 || o == -2) panel->RefreshInit((c + o) * N + kFirstLevels + 1);
    }
}

// ---- the level buttons and the balloon

void LevelMapManager::ClickLevel(int num) {
    AudioManage::PlayME("quoltbutton");
    if (num > passLevel || !levelmanagersCandy::HasLayout(num)) return;
    UserData::DB_SelectLevel(num);
    MyUiManager::OpenUI("PlayPanel");
}

engine::Vec2 LevelMapManager::InContent(LevelMapButton* b) const {
    auto& rt = engine::RectTransform::Ensure(b->gameObject());
    // The panel may just have moved, so its layout is brought up to date before the position is
    // read. In content space the result stays valid while the map scrolls.
    rt.UpdateLayoutChain();
    const engine::Vec3 world = rt.transform().position();
    return rect ? rect->transform().InverseTransformPoint(world).xy() : world.xy();
}

void LevelMapManager::SetLastPassBt(LevelMapButton* b) {
    if (!b) return;
    mapLastPassButton = b;
    mapLastPassButtonPos = InContent(b);
    isSetLastPassData = true;
    if (isWin && balloon) balloon->transform().SetLocalPosition(mapLastPassButtonPos);
}

void LevelMapManager::SetPassBt(LevelMapButton* b) {
    if (!b) return;
    mapPassButton = b;
    mapPassButtonPos = InContent(b);
    isSetPassData = true;
    PlaceBalloon();
}

void LevelMapManager::PlaceBalloon() {
    if (balloon) balloon->SetActive(isSetPassData);
    if (mapPassBtWarnImg) mapPassBtWarnImg->transform().SetLocalPosition(mapPassButtonPos);
    // After a win the balloon is left on the level below, where its walk begins.
    if (!isWin && balloon) balloon->transform().SetLocalPosition(mapPassButtonPos);
}

engine::Routine LevelMapManager::IEBalloon() {
    co_await engine::WaitSeconds(kBalloonWait);
    // Gives up after the last wait even if loading goes on. With only the current button known,
    // the balloon is put there without a walk.
    for (int waits = 1; waits < kBalloonWaits && (LoadingObj::instance || !isSetPassData || !isSetLastPassData); ++waits)
        co_await engine::WaitSeconds(kBalloonWait);
    if (isSetPassData && isSetLastPassData) InitBalloonMove();
    else if (isSetPassData && balloon) balloon->transform().SetLocalPosition(mapPassButtonPos);
}

void LevelMapManager::InitBalloonMove() {
    // Renumbering can register the buttons again, but the walk is started once.
    if (isInitBalloon || !balloon) return;
    isInitBalloon = true;
    balloon->transform().SetLocalPosition(mapLastPassButtonPos);
    engine::Tweens::LocalMove(balloon.Get(), mapPassButtonPos, kWalkSeconds);
}

} // namespace game
