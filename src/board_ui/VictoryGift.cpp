/*
 * Compares the stored crown count with the count last shown and lets the bar grow, stay or shrink.
 * MyStart saves the new count before it starts a routine, so the same change is not played again
 * next time.
 */
#include "board_ui/VictoryGift.h"

#include <algorithm>

#include "board_ui/VictoryGiftPanel.h"
#include "data/UserData.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"

namespace game {

float VictoryGift::Fill(int count) {
    switch (count) {
        case 0: return 0;
        case 1: return 0.36f;
        case 2: return 0.665f;
        default: return 1.0f;
    }
}

void VictoryGift::MyStart() {
    const int c = UserData::DB_BraskCrownNumber(), s = UserData::DB_BraskCrownNumberState();
    if (s < c) {
        UserData::DB_BraskCrownNumberState(c);
        // The growth starts one crown below the new count. For 2 crowns the bar starts at 0.36 and
        // climbs in steps of 0.02 until it reaches or passes 0.665; then the icon and "2/3"
        // follow.
        setdata(c - 1);
        StartRoutine(uplevel());
        AudioManage::Play3DME("quoltui_win_crown");
    } else if (s == c) {
        setdata(c);
    } else {
        UserData::DB_BraskCrownNumberState(c);
        setdata(c + 1);
        StartRoutine(uplevel2());
    }
}

void VictoryGift::ShowCount(int count) {
    const int shown = std::min(count, 3);
    for (size_t i = 0; i < iconlist.size(); ++i)
        if (iconlist[i]) iconlist[i]->gameObject().SetActive(int(i) == shown);
    if (linetext) linetext->SetText(std::to_string(shown) + "/3");
}

void VictoryGift::setdata(int c) {
    ShowCount(c);
    if (c >= 0 && Line) Line->SetFillAmount(Fill(c));
}

engine::Routine VictoryGift::uplevel() {
    co_await engine::WaitSeconds(0.1f);
    const int count = UserData::DB_BraskCrownNumber();
    // Above 3 crowns setdata has already filled the bar, and the target of 0 skips the loop.
    const float target = count > 3 ? 0 : Fill(count);
    while (Line && Line->fillAmount() < target) {
        Line->SetFillAmount(Line->fillAmount() + 0.02f);
        co_await engine::WaitSeconds(0.02f);
    }
    ShowCount(count);
}

engine::Routine VictoryGift::uplevel2() {
    co_await engine::WaitSeconds(0.1f);
    const int count = UserData::DB_BraskCrownNumber();
    const float target = count > 3 ? 0 : Fill(count);
    while (Line && Line->fillAmount() > target) {
        // Falling to 1 crown starts at 0.665 and stops at the first step not above 0.36, after 8
        // steps.
        Line->SetFillAmount(Line->fillAmount() - 0.04f);
        co_await engine::WaitSeconds(0.02f);
    }
    ShowCount(count);
}

void VictoryGift::ClickHelp() {
    AudioManage::Bt();
    MyUiManager::OpenUI<VictoryGiftPanel>();
}

} // namespace game
