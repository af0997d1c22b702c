/*
 * Fills and pays out a sign-in slot that holds a list of rewards, with one icon and text per
 * entry. Its three vectors hide the base's single ints of the same names, and entry i of each
 * describes the same reward, so InitSignDay accepts a row only when the lists match in length.
 * Grant walks those lists for both kinds of claim, and an emptied list is what keeps an unreadable
 * day from granting.
 */
#include "meta/DayObjInit_Mul.h"

#include "bridge/velmorapaymanagers.h"
#include "data/DatavelmoraSign.h"
#include "data/UserData.h"
#include "meta/LevelSceneUI.h"
#include "platform/core/Log.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

// Goes by the size of the amount alone, not by the reward's type: 30 gives "30m", while 20 gives
// "x20" and 200 gives "x200".
std::string DayObjInit_Mul::AmountText(int amount) {
    return amount > 20 && amount < 200 ? std::to_string(amount) + "m" : "x" + std::to_string(amount);
}

void DayObjInit_Mul::InitSignDay(int index_) {
    index = index_;
    const std::string row = "Day" + std::to_string(index + 1);
    if (DayNumText) DayNumText->SetText(row);
    // A row with more rewards than there are icons or texts is refused as well, so index i stays
    // inside both widget lists.
    valid = ReadCell(row, int(DataSignType::RewardId), rewardType) &&
            ReadCell(row, int(DataSignType::RewardCount), rewardNum) &&
            ReadCell(row, int(DataSignType::AdsCount), adsrewardNum) && rewardNum.size() == rewardType.size() &&
            adsrewardNum.size() == rewardType.size() && rewardType.size() <= iconImage.size() &&
            rewardType.size() <= iconCountText.size();
    if (!valid) {
        engine::Log::Error("sign-in: row " + row + " is missing or its lists are not integers of one length; the day stays empty");
        // A failed ReadCell can leave numbers behind, and the loops here and in Grant go by the
        // length of rewardType.
        rewardType.clear();
        rewardNum.clear();
        adsrewardNum.clear();
    }
    const MyResources* res = MyResources::instance.TryGet();
    // Walks the icons rather than the rewards, so that spare ones lose their old picture and text.
    for (size_t i = 0; i < iconImage.size(); ++i) {
        const bool used = i < rewardType.size();
        if (iconImage[i]) {
            const int type = used ? rewardType[i] : -1;
            iconImage[i]->SetSprite(res && type >= 0 && type < int(res->rewardProps.size()) ? res->GetRewardSprite(type)
                                                                                             : nullptr);
        }
        if (i < iconCountText.size() && iconCountText[i]) iconCountText[i]->SetText(used ? AmountText(rewardNum[i]) : "");
    }
    const int c = UserData::DB_BraskSignNumber();
    bool claimed = c >= index + 1;
    if (claimed && c == 7 && !UserData::DB_SignOk()) {
        // Each reward has its own stored amount, so the reopened day passes 0 for every one of
        // them.
        for (size_t i = 0; i < rewardType.size(); ++i) UserData::DB_BraskSignLastGetCount_7(index, int(i), 0, true);
        claimed = false;
    }
    ShowHide(!claimed);
    if (OKobj) OKobj->SetActive(claimed);
}

void DayObjInit_Mul::ShowHide(bool o) {
    // Spare icons stay hidden even when o is true.
    for (size_t i = 0; i < iconImage.size(); ++i)
        if (iconImage[i]) iconImage[i]->gameObject().SetActive(o && i < rewardType.size());
}

void DayObjInit_Mul::CheckIsSign() {
    ShowHide(false);
    PulseOk();
}

void DayObjInit_Mul::Reward() { Grant(rewardNum, false); }

void DayObjInit_Mul::RewardAds() { Grant(adsrewardNum, true); }

void DayObjInit_Mul::Grant(const std::vector<int>& amounts, bool showAmounts) {
    AudioManage::Play2DME("quoltui_sign7");
    RewardControl bundle;
    LevelSceneUI* map = LevelSceneUI::instance.TryGet();
    for (size_t i = 0; i < rewardType.size() && i < amounts.size(); ++i) {
        UserData::DB_BraskSignLastGetCount_7(index, int(i), amounts[i], true);
        bundle.Add(rewardType[i], amounts[i]);
        if (showAmounts && i < iconCountText.size() && iconCountText[i])
            iconCountText[i]->SetText("x" + std::to_string(amounts[i]));
        if (map) map->FlySkillReward(rewardType[i], amounts[i]);
    }
    // One call carries the whole bundle, and a day without rewards makes no call.
    if (!bundle.ltype.empty()) velmorapaymanagers::Reward(bundle, false);
}

} // namespace game
