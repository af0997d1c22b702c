/*
 * Fills one sign-in slot from a table row and pays out its reward. InitSignDay parses the row
 * through ReadCell, sets valid, the type and the amounts, and chooses what the slot displays.
 * Reward and RewardAds both end in Grant, which relies on those fields, so InitSignDay has to run
 * first.
 */
#include "meta/DayObjInit.h"

#include <charconv>

#include "bridge/velmorapaymanagers.h"
#include "data/DataMathLangauge.h"
#include "data/DatavelmoraSign.h"
#include "data/UserData.h"
#include "meta/LevelSceneUI.h"
#include "meta/RewardItem.h"
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

namespace {
// Gives null when the resources are absent or the type lies outside rewardProps, so a bad type in
// the table yields no picture instead of an out-of-range index.
engine::SpriteRef RewardSprite(int type) {
    const MyResources* res = MyResources::instance.TryGet();
    return res && type >= 0 && type < int(res->rewardProps.size()) ? res->GetRewardSprite(type) : nullptr;
}
} // namespace

// Cuts the cell at commas and parses each piece whole: "3,,5" gives 3 and 5, an empty cell gives
// true with no numbers, and "3,x" gives false with the 3 already in out. The list is therefore
// usable only on true.
bool DayObjInit::ReadCell(const std::string& row, int column, std::vector<int>& out) {
    out.clear();
    const auto& rows = DatavelmoraSign::Instance().dDataObj;
    if (!rows || !rows->ContainsKey(row)) return false;
    const std::string cell = rows->CellOrEmpty(row, column);
    size_t at = 0;
    while (at <= cell.size()) {
        size_t end = cell.find(',', at);
        if (end == std::string::npos) end = cell.size();
        if (end > at) {
            int v = 0;
            const auto [p, ec] = std::from_chars(cell.data() + at, cell.data() + end, v);
            if (ec != std::errc() || p != cell.data() + end) return false;
            out.push_back(v);
        }
        at = end + 1;
    }
    return true;
}

void DayObjInit::InitSignDay(int _index) {
    index = _index;
    const int n = _index + 1;
    const std::string row = "Day" + std::to_string(n);
    if (DayNumText) DayNumText->SetText(std::to_string(n) + DataMathLangauge::Instance().GetKeyAndType("Day"));
    std::vector<int> ids, counts, ads;
    // Each cell must hold exactly one number, so a list such as "1,2" makes the day invalid too.
    valid = ReadCell(row, int(DataSignType::RewardId), ids) && ReadCell(row, int(DataSignType::RewardCount), counts) &&
            ReadCell(row, int(DataSignType::AdsCount), ads) && ids.size() == 1 && counts.size() == 1 &&
            ads.size() == 1;
    if (!valid) {
        engine::Log::Error("sign-in: row " + row + " is missing or not one reward of integers; the day stays empty");
        rewardType = rewardNum = adsrewardNum = 0;
        if (IconImage) IconImage->gameObject().SetActive(false);
        if (IconCountText) IconCountText->gameObject().SetActive(false);
        if (TimeObj) TimeObj->SetActive(false);
        // The mark still follows the stored sign count, which does not depend on the row.
        if (OKobj) OKobj->SetActive(UserData::DB_BraskSignNumber() >= n);
        return;
    }
    rewardType = ids[0];
    rewardNum = counts[0];
    adsrewardNum = ads[0];
    const bool timed = RewardItem::IsTimed(rewardType);
    if (TimeObj) TimeObj->SetActive(timed);
    if (IconCountText) IconCountText->gameObject().SetActive(!timed);
    if (timed && TimeText) TimeText->SetText(std::to_string(rewardNum) + "m");
    if (!timed && IconCountText) IconCountText->SetText("x" + std::to_string(rewardNum));
    if (IconImage) IconImage->SetSprite(RewardSprite(rewardType));
    const int c = UserData::DB_BraskSignNumber();
    bool claimed = c >= n;
    // With a count of 7 and DB_SignOk false, the day is shown as open again: 0 is passed as its
    // stored amount and the mark stays off.
    if (claimed && c == 7 && !UserData::DB_SignOk()) {
        UserData::DB_BraskSignLastGetCount(index, 0, true);
        claimed = false;
    }
    if (IconImage) IconImage->gameObject().SetActive(true);
    if (OKobj) OKobj->SetActive(claimed);
}

void DayObjInit::CheckIsSign() { PulseOk(); }

void DayObjInit::PulseOk() {
    if (!OKobj) return;
    OKobj->SetActive(true);
    engine::GameObject* image = OKobj->FindChild("Image");
    if (!image) return;
    engine::Sequence pulse = engine::Tweens::Sequence(image);
    const float steps[] = {1.4f, 1, 1.2f, 1};
    // The four scalings run back to back, starting at 0, 0.2, 0.4 and 0.6 seconds, and the last
    // one ends at scale 1.
    for (int i = 0; i < 4; ++i)
        pulse.Insert(0.2f * float(i), engine::Tweens::Scale(image, steps[i], 0.2f).SetEase(engine::Ease::OutSine));
}

void DayObjInit::Reward() { Grant(rewardNum, true); }

void DayObjInit::RewardAds() { Grant(adsrewardNum, false); }

void DayObjInit::Grant(int amount, bool sound) {
    if (sound) AudioManage::Play2DME("quoltui_sign7");
    if (!valid) return;
    UserData::DB_BraskSignLastGetCount(index, amount, true);
    RewardControl bundle;
    bundle.Add(rewardType, amount);
    velmorapaymanagers::Reward(bundle, false);
    // The map is needed just for the flying icons; the reward has been handed over by now, with or
    // without it.
    if (LevelSceneUI* map = LevelSceneUI::instance.TryGet()) map->FlySkillReward(rewardType, amount);
}

} // namespace game
