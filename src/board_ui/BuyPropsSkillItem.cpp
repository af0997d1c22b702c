/*
 * Fills one offer row and turns a tap on it into a purchase. The price stored when the row is
 * filled is the one checked and charged later, so filling comes before selling.
 */
#include "board_ui/BuyPropsSkillItem.h"

#include "board_ui/BuySkillPanel.h"
#include "data/DataPropsCoin.h"
#include "data/UserData.h"
#include "shell/AudioManage.h"
#include "shell/TopBar.h"
#include "shell/MyResources.h"
#include "shell/MyUiManager.h"

namespace game {

void BuyPropsSkillItem::Init(BuySkillPanel* panel, int i, RewardType rewardType) {
    buySkillPanel = panel;
    index = i;
    if (image && MyResources::instance) image->SetSprite(MyResources::instance->GetRewardSprite(int(rewardType)));
    // Index 2 reads DataPropsCoinType(3) and sells Count() = 9.
    neetCoin = DataPropsCoin::Instance().GetKeyAndType_Int(BuySkillPanel::PriceRow(rewardType), DataPropsCoinType(i + 1));
    if (texts) texts->SetText(std::to_string(neetCoin));
    if (countText) countText->SetText("+" + std::to_string(Count()));
}

void BuyPropsSkillItem::ClickBuy() {
    AudioManage::Bt();
    BuySkillPanel* panel = buySkillPanel.TryGet();
    if (!panel) return;
    // A balance equal to the price still buys, leaving 0 coins.
    if (UserData::DB_Coin() < neetCoin) {
        MyUiManager::OpenUI("BuyGoldPanel");
        return;
    }
    UserData::DB_Coin(UserData::DB_Coin() - neetCoin);
    panel->Buy(Count());
    if (TopBar* top = TopBar::Current()) top->RefreshAnim(1);
    panel->Close();
}

} // namespace game
