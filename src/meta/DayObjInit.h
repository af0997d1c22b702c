#pragma once
// One day of the seven-day sign-in with a single reward: its label, icon and amount (or minutes for a
// timed booster), and the claimed mark. The slot reads its row of the sign-in table when the panel
// opens; a claim stores and grants the slot's plain or advert amount and flies its icons to the map's
// level button.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class DayObjInit : public engine::Component {
public:
    virtual void InitSignDay(int _index);
    virtual void CheckIsSign();
    virtual void Reward();
    virtual void RewardAds();

    // The integers of a sign-in cell, comma-separated, empty entries skipped; false when the row is
    // missing or an entry is no integer.
    static bool ReadCell(const std::string& row, int column, std::vector<int>& out);

    engine::Ref<engine::Text> DayNumText;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> IconCountText;
    engine::Ref<engine::GameObject> TimeObj;
    engine::Ref<engine::Text> TimeText;
    engine::Ref<engine::GameObject> OKobj;  // the claimed mark, with its child "Image"

    int index = 0;
    int rewardType = 0, rewardNum = 0, adsrewardNum = 0;

protected:
    // The claimed mark's pulse.
    void PulseOk();
    // False for a slot whose row could not be read: it shows nothing and grants nothing.
    bool valid = false;

private:
    void Grant(int amount, bool sound);
};

} // namespace game
