/*
 * Sells one kind of goods in three pack sizes. A request is checked in full before the panel
 * changes any state; then the stored reward type sets the title and the rows. A row takes the
 * coins itself, calls back to have the goods added, and closes the panel, so the adding step
 * neither checks nor charges a price.
 */
#include "board_ui/BuySkillPanel.h"

#include <any>
#include <exception>

#include "board_ui/BuyPropsSkillItem.h"
#include "board_ui/GameUI.h"
#include "data/DataMathLangauge.h"
#include "data/DataPropsCoin.h"
#include "data/UserData.h"
#include "platform/core/Statics.h"
#include "shell/AudioManage.h"
#include "shell/TopBar.h"
#include "shell/Transition.h"
#include "shell/UiBuild.h"

namespace game {

namespace {
engine::StaticReset reset_("BuySkillPanel", [] { BuySkillPanel::instance.Reset(); });

constexpr engine::Vec2 kSize{620, 700};

// The shop's title: the name of its goods.
const char* GoodsName(RewardType type) {
    switch (type) {
        case RewardType::Reward01: return "Hammer";
        case RewardType::Reward02: return "Column Clear";
        case RewardType::Reward03: return "Row Clear";
        case RewardType::Reward04: return "Wrapped Candy";
        case RewardType::Reward05: return "Striped Candy";
        case RewardType::Reward06: return "Colour Bomb";
        case RewardType::Reward07: return "Extra Life";
        case RewardType::Reward044: return "Shuffle";
        default: return "";
    }
}
} // namespace

std::string BuySkillPanel::PriceRow(RewardType type) {
    const int t = int(type);
    // Value 5 gives "Reward05"; Reward044 has its own test because its row name doesn't follow the
    // one-digit pattern.
    if (t >= 1 && t <= 7) return "Reward0" + std::to_string(t);
    if (type == RewardType::Reward044) return "Reward044";
    return "";
}

void BuySkillPanel::Show(const UIArgs& objs) {
    // The pointer form of any_cast gives null on a different stored type instead of throwing, so
    // an empty list and a wrong type end in the same refusal.
    const RewardType* type = objs.empty() ? nullptr : std::any_cast<RewardType>(&objs[0]);
    if (!type) return Refuse("the reward type on offer is missing");
    const std::string row = PriceRow(*type);
    const auto& table = DataPropsCoin::Instance().dDataObj;
    if (row.empty() || !table || !table->ContainsKey(row))
        return Refuse("reward type " + std::to_string(int(*type)) + " has no row in the booster price table");
    try {
        // The prices are read here only to see whether a read throws. A bad column then refuses
        // the whole offer before instance, rewardType or any row has changed.
        for (const DataPropsCoinType column : {DataPropsCoinType::_1, DataPropsCoinType::_2, DataPropsCoinType::_3})
            DataPropsCoin::Instance().GetKeyAndType_Int(row, column);
    } catch (const std::exception& e) {
        return Refuse("the price table's row " + row + ": " + e.what());
    }

    instance = this;
    MyUIBase::Show(objs);
    rewardType = *type;
    if (title) title->SetText(DataMathLangauge::Instance().GetKeyAndType(GoodsName(rewardType)));
    // The rows are filled again on each successful opening, since the same three rows serve
    // whichever goods are on offer. A row's position decides both its pack size and its price
    // column.
    for (size_t i = 0; i < buyPropsSkillItems.size(); ++i)
        if (buyPropsSkillItems[i]) buyPropsSkillItems[i]->Init(this, int(i), rewardType);
    if (TopBar* top = TopBar::Current()) top->ShowTop_H();
}

void BuySkillPanel::Buy(int count) {
    AudioManage::Bt();
    const int t = int(rewardType);
    // Values 1 to 3 become PropsSkillType 0 to 2, and 4 to 6 become the other enum's 0 to 2, so
    // value 5 adds to entry 1 there. Reward044 is the fourth PropsSkillType entry, outside the run
    // of numbers. A type that matches no branch adds nothing.
    if (t >= 1 && t <= 3) UserData::DB_PropsSkill(PropsSkillType(t - 1), true, count);
    else if (rewardType == RewardType::Reward044) UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3, true, count);
    else if (t >= 4 && t <= 6) UserData::DB_PlayPropsSkill(PlayPropsSkvelmoraillType(t - 4), true, count);
    else if (rewardType == RewardType::Reward07) UserData::AddLoveCount(count);
}

void BuySkillPanel::Close() {
    instance.Reset();
    MyUIBase::Close();
    if (TopBar* top = TopBar::Current()) {
        // On the board the bar that Show brought up is hidden again; in other scenes it isn't
        // hidden here.
        if (Transition::currentSceneType == SceneType::velmoragamein) top->HideTop();
        else top->ClearTop_defsortingOrder();
    }
    // Runs on every close, bought or not, and is skipped when no GameUI exists.
    if (GameUI* ui = GameUI::instance.TryGet()) ui->RefreshPropsSkill();
}

void BuySkillPanel::BuildTemplate(engine::GameObject& root) {
    const auto [panel, content] = ui::MakeDialogPanel<BuySkillPanel>(root, kSize);
    ui::MakeImage(content, "ribbon", "panel_ribbon", {500, 126}, {0, 344})->SetRaycastTarget(false);
    panel->title = ui::MakeText(content, "Title", "", {400, 76}, {0, 354}, 44, engine::Color::White());
    panel->title->SetBestFit(true);
    for (int i = 0; i < 3; ++i) {
        // The rows' centres lie at y = 170, 0 and -170, which leaves 20 between rows of height
        // 150.
        engine::GameObject* row = ui::MakeRect(content, "BuyPropsSkillItem" + std::to_string(i), {540, 150},
                                               {0, 170.0f - 170.0f * float(i)});
        ui::MakeImage(row, "bg", "row_bg", {540, 150})->SetRaycastTarget(false);
        auto* item = row->AddComponent<BuyPropsSkillItem>();
        // Gives Count() the right pack size even before Init; with the default index each row
        // would count 3.
        item->index = i;
        item->image = ui::MakeImage(row, "image", "", {104, 104}, {-196, 0});
        item->image->SetRaycastTarget(false);
        item->image->SetPreserveAspect(true);
        item->countText = ui::MakeText(row, "countText", "", {120, 70}, {-76, 0}, 44, ui::kPanelInk);
        engine::Button* buy = ui::MakeButton(row, "Buy" + std::to_string(i), "", {230, 100}, {140, 0});
        ui::MakeImage(&buy->gameObject(), "coin", "reward_coin", {54, 54}, {-62, 3})->SetRaycastTarget(false);
        item->texts = ui::MakeText(&buy->gameObject(), "texts", "", {130, 64}, {26, 2}, 40, engine::Color::White());
        buy->AddListener([ref = engine::Ref<BuyPropsSkillItem>(item)] {
            if (ref) ref->ClickBuy();
        });
        panel->buyPropsSkillItems.emplace_back(item);
    }
    ui::MakeCloseButton(content, kSize, [ref = engine::Ref<BuySkillPanel>(panel)] {
        if (ref) ref->Close();
    });
}

} // namespace game
