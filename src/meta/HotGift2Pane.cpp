/*
 * Shows and sells a second gift row through the static helpers of HotGift1Pane, adding only its
 * own shop key, title and buy action. BuildTemplate must store the returned texts and goods area,
 * because Show fills them through these fields.
 */
#include "meta/HotGift2Pane.h"

#include "bridge/velmorapaymanagers.h"
#include "meta/HotGift1Pane.h"
#include "platform/core/GameObject.h"
#include "shell/AudioManage.h"

namespace game {

void HotGift2Pane::Show(const UIArgs& objs) {
    MyUIBase::Show(objs);
    HotGift1Pane::ShowOffer(goods.TryGet(), text.TryGet(), kShopKey);
    StartRoutine(HotGift1Pane::UpdateTime(timetext));
}

void HotGift2Pane::Close() {
    MyUIBase::Close();
    // Follows the base close, as in the first offer, so an interrupted loss is also settled from
    // here.
    HotGift1Pane::LeadOn();
}

void HotGift2Pane::ClickBuy() {
    AudioManage::Bt();
    velmorapaymanagers::Pay(kShopKey);
}

void HotGift2Pane::BuildTemplate(engine::GameObject& root) {
    auto* panel = root.AddComponent<HotGift2Pane>();
    const engine::Ref<HotGift2Pane> ref = panel;
    const HotGift1Pane::Offer offer = HotGift1Pane::BuildOffer(root, *panel, "Big offer", [ref] {
        if (ref) ref->ClickBuy();
    });
    panel->text = offer.price;
    panel->timetext = offer.time;
    panel->goods = offer.goods;
}

} // namespace game
