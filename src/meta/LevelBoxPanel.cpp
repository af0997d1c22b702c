/*
 * Decides from the stored progress and goal whether the level chest can open, and pays its prizes
 * from a table. Show picks one of two views, ClickOpenBox raises the goal after a draw, and Close
 * redraws the map's widget with the new goal.
 */
#include "meta/LevelBoxPanel.h"

#include "data/DataLevelBox.h"
#include "data/UserData.h"
#include "platform/core/Statics.h"
#include "meta/LevelBox.h"

namespace game {

namespace {
engine::StaticReset reset_("LevelBoxPanel", [] { LevelBoxPanel::instance.Reset(); });
} // namespace

void LevelBoxPanel::Show(const UIArgs& objs) {
    // The base gets this panel's own key and chest in place of the caller's arguments, which are
    // not used.
    BoxPanelBase::Show({std::string("pflevel"), sk});
    (void)objs;
    instance = this;
    const int progress = UserData::DB_BraskLevelBoxNumber(), goal = UserData::DB_BraskLevelBoxPassNumber();
    if (progress >= goal) {
        ShowOpenPanel();
        return;
    }
    if (text) text->SetText(Message("Reach Level * to open!", goal));
    if (fill) fill->SetFillAmount(float(progress) / float(goal));
    ShowFillPanel();
}

void LevelBoxPanel::ClickOpenBox() {
    BoxPanelBase::ClickOpenBox();
    // A player at level 25 who opens at goal 10 gets goal 20; the next LevelBox::Refresh stores 20
    // as progress, so the chest is ready again at once. Without a draw the goal stays.
    if (drawn) UserData::DB_BraskLevelBoxPassNumber(UserData::DB_BraskLevelBoxPassNumber() + 10);
}

void LevelBoxPanel::Reward(bool isAdTwo) {
    BoxPanelBase::Reward(isAdTwo);
    DrawAndStart(DrawPrizes);
}

std::vector<BoxPrize> LevelBoxPanel::DrawPrizes() {
    const DataLevelBox& t = DataLevelBox::Instance();
    // Unlike the key chest, the name goes into the prize just as the table gives it.
    return Draw([&t](const std::string& pos) { return t.GetDicKey(t.GetPos(pos)); },
                [&t](const std::string& key) {
                    return BoxPrize{t.GetKeyAndType_Int(key, DataLevelBoxType::Reward),
                                    t.GetKeyAndType_Int(key, DataLevelBoxType::Number),
                                    t.GetKeyAndType(key, DataLevelBoxType::Name)};
                });
}

void LevelBoxPanel::Close() {
    BoxPanelBase::Close();
    // If the base has not begun to close, the panel stays registered.
    if (isClosing() && instance.Get() == this) instance.Reset();
    if (LevelBox* widget = LevelBox::instance.TryGet()) widget->Refresh();
    AfterClose();
}

void LevelBoxPanel::BuildTemplate(engine::GameObject& root) { BuildMessagePanel<LevelBoxPanel>(root, "levelbox", "Level Chest"); }

} // namespace game
