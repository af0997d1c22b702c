#include "meta/HotGift2Pane.h"

#include "meta/HotGift1Pane.h"
#include "meta/StandInDialog.h"
#include "platform/core/GameObject.h"

namespace game {

void HotGift2Pane::Close() {
    MyUIBase::Close();
    HotGift1Pane::LeadOn();
}

void HotGift2Pane::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<HotGift2Pane>();
    StandInDialog::Build(root, *panel, "Special offer", "gift_box", [ref = engine::Ref<HotGift2Pane>(panel)] {
        if (ref) ref->Close();
    });
}

} // namespace game
