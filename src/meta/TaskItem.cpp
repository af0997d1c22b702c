/*
 * Fills one row of the pet panel from the day's task list, the task table and the stored progress,
 * and pays out its claim. Init is also the redraw: Click records the claim and then runs Init
 * again with the same index, which swaps the button for the claimed mark.
 */
#include "meta/TaskItem.h"

#include <algorithm>

#include "data/DataCatTask.h"
#include "data/DataMathLangauge.h"
#include "data/UserData.h"
#include "meta/CatPanel.h"
#include "platform/core/GameObject.h"
#include "shell/AudioManage.h"

namespace game {

void TaskItem::Init(CatPanel* panel, int index) {
    catPanel = panel;
    i = index;
    const std::vector<std::string> today = UserData::DB_ToDayCatTask();
    // A day with fewer tasks than rows hides the spare rows; the row is shown again below when a
    // later call finds a task for it.
    if (index < 0 || index >= int(today.size())) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    key = today[size_t(index)];
    const DataCatTask& table = DataCatTask::Instance();
    const std::string info = DataMathLangauge::Instance().GetKeyAndType(table.GetKeyAndType(key, DataCatTaskType::TaskInfo));
    if (contentText && !info.empty()) contentText->SetText(info);
    const int value = UserData::DB_CatTaskValue(key, 0, false, false);
    const int target = table.GetKeyAndType_Int(key, DataCatTaskType::TaskNum);
    if (fillText) fillText->SetText(std::to_string(value) + "/" + std::to_string(target));
    // Progress beyond the target is capped, so 7 of 5 gives 1.0, and a target of 0 shows a full
    // bar instead of dividing by zero.
    if (fillImg) fillImg->SetFillAmount(target > 0 ? std::min(1.0f, float(value) / float(target)) : 1.0f);
    if (rewardCount) rewardCount->SetText(table.GetKeyAndType(key, DataCatTaskType::TaskReward));
    const bool reached = value >= target;
    const bool claimed = reached && UserData::DB_CatTaskGet(key, false, false);
    if (noObj) noObj->SetActive(!reached);
    if (yesObj) yesObj->SetActive(claimed);
    if (claimButton) claimButton->SetActive(reached && !claimed);
}

void TaskItem::Click() {
    AudioManage::Bt();
    // The claim has to be stored before Init, which reads it back to choose between button and
    // mark.
    UserData::DB_CatTaskGet(key, true, true);
    Init(catPanel.TryGet(), i);
    UserData::DB_CatFoodCount(UserData::DB_CatFoodCount() + kReward);
    if (catPanel) catPanel->RefreShFood();
}

void TaskItem::ClickNo() { AudioManage::Bt(); }

} // namespace game
