/*
 * Shows the stages counted in the preferences when the component starts, and on Unmap plays the
 * newest one's unlock animation. Unmap hides the top bar and gives the stage an event callback;
 * the named events come back through OnUnmapEvent, which plays the sounds and shows the bar again
 * at "mapover". Both Start and Unmap read the stored count afresh, so a new count must be stored
 * before Unmap is called.
 */
#include "meta/newmapobj.h"

#include <algorithm>

#include "meta/LevelSceneUI.h"
#include "meta/TopUIPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/io/Prefs.h"
#include "shell/AudioManage.h"

namespace game {

namespace {
constexpr int kStages = 5;

// A whole number from 1 to m, drawn at each event.
std::string Draw(int m) { return std::to_string(engine::Random::Range(1, m + 1)); }

bool In(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&name](const char* n) { return name == n; });
}
} // namespace

void newmapobj::Start() {
    const int n = engine::Prefs::GetInt(kStageKey, 0);
    // A count of 3 shows indexes 0, 1 and 2 and hides 3 and 4. A shorter mapani list ends the loop
    // early.
    for (int i = 0; i < kStages && i < int(mapani.size()); ++i)
        if (engine::SkeletonGraphic* stage = mapani[size_t(i)].TryGet()) stage->gameObject().SetActive(i < n);
}

void newmapobj::Unmap() {
    // The stage count - 1 is the stage unlocked; a count of 0 or past the stages names none.
    const int n = engine::Prefs::GetInt(kStageKey, 0);
    if (n < 1 || n > std::min(kStages, int(mapani.size()))) return;
    engine::SkeletonGraphic* stage = mapani[size_t(n - 1)].TryGet();
    if (!stage) return;
    stage->gameObject().SetActive(true);
    stage->SetAnimation(0, "unmap", false);
    stage->SetAnimation(1, "static", true);
    // The callback can run long after this call returns, so it holds a checked reference and does
    // nothing once this component is gone.
    const engine::Ref<newmapobj> self = this;
    stage->onEvent = [self](engine::TrackEntry&, const engine::AnimationEventInfo& e) {
        if (self) self->OnUnmapEvent(e.name);
    };
    if (LevelSceneUI* map = LevelSceneUI::instance.TryGet()) map->playmapani();
    if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->HideTop();
}

void newmapobj::OnUnmapEvent(const std::string& name) {
    if (In(name, {"map1-1", "map2-2", "map2-5", "map3-1"})) {
        AudioManage::Play3DME("quoltmu" + Draw(2));
    } else if (In(name, {"map1-2", "map1-3", "map1-4", "map2-1", "map2-3", "map2-4", "map3-4", "map3-5"})) {
        AudioManage::Play3DME("quoltcaocrush" + Draw(2));
    } else if (name == "map1-5") {
        AudioManage::Play3DME("quoltcombo_sound" + Draw(12));
    } else if (In(name, {"map3-2", "map3-3"})) {
        AudioManage::Play3DME("quoltui_star_fly1");
    } else if (name == "mapover") {
        // Undoes the HideTop of Unmap.
        if (TopUIPanel* top = TopUIPanel::instance.TryGet()) top->ShowTop();
        if (LevelSceneUI* map = LevelSceneUI::instance.TryGet()) map->playmapaniover();
        AudioManage::Play3DME("quoltcheer");
    }
}

} // namespace game
