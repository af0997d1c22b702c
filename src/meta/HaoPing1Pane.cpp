#include "meta/HaoPing1Pane.h"

#include "board_ui/PlayPanel.h"
#include "data/Ulti.h"
#include "meta/StandInDialog.h"
#include "platform/io/Prefs.h"
#include "shell/MyUiManager.h"

namespace game {

void HaoPing1Pane::Show(const UIArgs& objs) {
    MyUIBase::Show(objs);
    engine::Prefs::SetInt("VelmoratodayHaoping" + Ulti::GetNowTime_Day(), 1);
}

void HaoPing1Pane::Des() {
    MyUIBase::Des();
    MyUiManager::OpenUI<PlayPanel>();
}

void HaoPing1Pane::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<HaoPing1Pane>();
    StandInDialog::Build(root, *panel, "Do you like the game?", "rate_stars", [ref = engine::Ref<HaoPing1Pane>(panel)] {
        if (ref) ref->Des();
    });
}

} // namespace game
