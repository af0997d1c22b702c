// The board harness's view of the booster bar: taps on its buttons and what each button shows.
#include "board_ui/GameUI.h"
#include "board_ui/PropsSkill.h"
#include "board_ui/PropsSkillBG.h"
#include "support/BoardHarness.h"

namespace testsupport {

namespace {
// Skips slots whose button is gone and returns the first live one of this type, or null when the
// bar has none.
game::PropsSkill* Button(const game::GameUI& ui, game::PropsSkillType type) {
    for (const engine::Ref<game::PropsSkill>& ref : ui.propsSkills)
        if (game::PropsSkill* b = ref.TryGet(); b && b->propsSkillType == type) return b;
    return nullptr;
}
bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeInHierarchy(); }
} // namespace

bool BoardHarness::TapBooster(game::PropsSkillType type) {
    // The name ends in the enum's value, so type 3 taps "PropsSkill3".
    return ClickUi("PropsSkill" + std::to_string(int(type)));
}

BoardHarness::BoosterView BoardHarness::BoosterState(game::PropsSkillType type) const {
    BoosterView view;
    const game::PropsSkill* b = Button(ui(), type);
    // Without a button the view goes back with its default values.
    if (!b) return view;
    view.shown = b->gameObject().activeInHierarchy();
    // Shown asks activeInHierarchy, so an icon that is switched on under a hidden parent still
    // counts as not shown.
    view.locked = Shown(b->lockObj);
    view.free = Shown(b->unObj);
    view.armed = Shown(b->fx_Obj);
    view.add = Shown(b->addObj);
    // Read only while redObj is on screen, so a number left in a hidden badge is not reported.
    if (b->countText && Shown(b->redObj)) view.count = b->countText->text();
    if (b->lvText && b->lvText->gameObject().activeInHierarchy()) view.level = b->lvText->text();
    const game::PropsSkillBG* banner = ui().propsSkillBG.TryGet();
    view.banner = banner && banner->Visible() && banner->PD(type);
    if (b->anim && b->anim->isPlaying()) view.clip = b->anim->currentClip();
    return view;
}

} // namespace testsupport
