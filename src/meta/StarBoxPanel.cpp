/*
 * Chooses between the progress view and the opening view from the stored star count, and feeds the
 * shared box logic of BoxPanelBase with prizes from the star table. Closing it redraws the map's
 * widget, whose count may have been emptied meanwhile.
 */
#include "meta/StarBoxPanel.h"

#include "data/DatavelmoraStarBox.h"
#include "data/UserData.h"
#include "platform/core/Statics.h"
#include "meta/StarBox.h"

namespace game {

namespace {
engine::StaticReset reset_("StarBoxPanel", [] { StarBoxPanel::instance.Reset(); });
} // namespace

void StarBoxPanel::Show(const UIArgs& objs) {
    BoxPanelBase::Show({std::string("pfstar"), sk});
    (void)objs;
    instance = this;
    const int count = UserData::DB_BraskStarBoxCount();
    if (count >= StarBox::openStarCount) {
        ShowOpenPanel();
        return;
    }
    // With 14 of 20 stars the message gets 6 and the bar stands at 0.7.
    if (text) text->SetText(Message("Collect * stars to open!", StarBox::openStarCount - count));
    if (fill) fill->SetFillAmount(float(count) / float(StarBox::openStarCount));
    ShowFillPanel();
}

void StarBoxPanel::ClickOpenBox() {
    BoxPanelBase::ClickOpenBox();
    // Read after the base call, so the stars are spent only if drawn is set by then. The whole
    // count goes: 23 stars leave 0, not 3.
    if (drawn) UserData::DB_BraskStarBoxCount(0);
}

void StarBoxPanel::Reward(bool isAdTwo) {
    BoxPanelBase::Reward(isAdTwo);
    DrawAndStart(DrawPrizes);
}

std::vector<BoxPrize> StarBoxPanel::DrawPrizes() {
    const DatavelmoraStarBox& t = DatavelmoraStarBox::Instance();
    return Draw([&t](const std::string& pos) { return t.GetDicKey(t.GetPos(pos)); },
                [&t](const std::string& key) {
                    return BoxPrize{t.GetKeyAndType_Int(key, DataStarBoxType::Reward),
                                    t.GetKeyAndType_Int(key, DataStarBoxType::Number),
                                    t.GetKeyAndType(key, DataStarBoxType::Name)};
                });
}

void StarBoxPanel::Close() {
    BoxPanelBase::Close();
    // Cleared only when the base really began closing and the reference still points here, so
    // another panel's registration survives.
    if (isClosing() && instance.Get() == this) instance.Reset();
    if (StarBox* widget = StarBox::instance.TryGet()) widget->Refresh();
    AfterClose();
}

void StarBoxPanel::BuildTemplate(engine::GameObject& root) { BuildMessagePanel<StarBoxPanel>(root, "starbox", "Star Chest"); }

} // namespace game
