// The end of a won level: the periodic win check, the start of the win, the values stored for it, the
// bonus in which the moves left become specials that fire and every removed piece flies as a coin,
// the skip button and the hand-over to the win panel.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <functional>

#include "board_ui/BoardPieces.h"
#include "board_ui/GameUI.h"
#include "board_ui/TargetItem.h"
#include "board_ui/WinPanel.h"
#include "bridge/velmorasdk.h"
#include "data/LevelResult.h"
#include "data/Ulti.h"
#include "data/UserData.h"
#include "play/LevelControl.h"
#include "play/PlayEvents.h"
#include "play/board/DatavelmoraManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "shell/AudioManage.h"
#include "shell/MyUiManager.h"

namespace game {

using boardpieces::ForUncoveredPieces;
using boardpieces::IsSpecial;

namespace {
void Show(const engine::Ref<engine::GameObject>& obj) {
    if (obj) obj->SetActive(true);
}

// The coin counter's number; its text always holds one.
int CounterValue(const engine::Ref<engine::Text>& text) {
    if (!text) return 0;
    const std::string& s = text->text();
    int value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

} // namespace

// ---- the check and the start of the win

engine::Routine GameUI::checkwin() {
    while (true) {
        co_await engine::WaitSeconds(1.5f);
        if (!bwins) co_return;
        if (checkwinstate()) {
            velmorasdk::dd1();
            levelmanagersCandy::level(nowplaylevel + 1);
            TargetEnd();
            bwins = false;
        }
    }
}

void GameUI::TargetEnd() {
    if (targetEnded_) return;
    targetEnded_ = true;
    Animawin();
    isWin = true;
    if (AdFreeC_SkillObj) AdFreeC_SkillObj->SetActive(false);
    AudioManage::PlayME("quoltrw1");
    // A target met while the out-of-moves offer shows: the offer goes.
    CloseOffer();
    StartRoutine(IEWin());
}

engine::Routine GameUI::IEWin() {
    co_await engine::WaitSeconds(1);
    Win();
}

void GameUI::Win() {
    if (winSkill) return;
    AudioManage::Play3DME("velmorasoundwin1");
    LevelControl::winclearLose();
    winSkill = true;
    PlayEvents::LevelWon();
    if (winAnim) winAnim->gameObject().SetActive(true);
    Show(winlogo);
    AudioManage::StopAllMg();
    AudioManage::PlayME("quoltui_win");
    engine::RoutineHandle bonus = StartRoutine(WinSkillingIE());
    winCor = bonus;
    SetUserData();
}

void GameUI::SetUserData() {
    LevelResult::gameEndState = GameEndState::Win;
    LevelResult::gameEndData.jingzhuCoin = 200;
    UserData::DB_BraskKeyWinCount(UserData::DB_BraskKeyWinCount() + 1);
    if (UserData::BraskIsInCrownActiveIng()) UserData::DB_BraskCrownNumber(UserData::DB_BraskCrownNumber() + 1);
    if (UserData::BraskIsInKeyBoxActiveIng()) LevelResult::gameEndData.key = 1;
    // Every win raises the pass level by one, a replay of an earlier level too.
    UserData::DB_PassLevel(UserData::DB_PassLevel() + 1);
    UserData::DB_SelectLevel(UserData::DB_PassLevel());
    if (!UserData::DB_Hot_TodayOpenState() && UserData::DB_PassLevel() > 11) {
        if (UserData::DB_GameDayCount() % 2 == 1) UserData::StartHot2();
        else UserData::StartHot1();
    }
    UserData::AddLoveCount(1);
}

// ---- the bonus

void GameUI::winGold() {
    if (levelmanagersCandy::levelsType == LevelsType::_11 && !newtargetObjList.empty() && newtargetObjList[0] &&
        NewTargetWinText)
        NewTargetWinText->SetText(std::to_string(newtargetObjList[0]->numberint));
    Show(NewTargetWin);
    if (NewTargetListObj) NewTargetListObj->SetActive(false);
    if (targetItemTemplate) targetItemTemplate->gameObject().SetActive(false);
    if (!skipAnim) return;
    // The skip button goes just below the board: its top edge (its pivot) half a unit under the bottom
    // row's centre.
    engine::GameObject& skip = skipAnim->gameObject();
    skip.SetActive(true);
    const engine::Camera* camera = engine::Camera::main();
    auto* rect = skip.GetComponent<engine::RectTransform>();
    if (!camera || !rect) return;
    rect->UpdateLayoutChain();
    const float worldY = DatavelmoraManager::GetPositionByRowCol(0, 0).y - 0.5f;
    const float pixelY = camera->WorldToScreenPoint({0, worldY, 0}).y;  // window pixels, downwards
    const float nowY = engine::Canvas::WorldToWindow(skip.transform().position()).y;
    engine::Canvas* canvas = skip.GetComponentInParent<engine::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    const engine::Vec2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({at.x, at.y - (pixelY - nowY) / (scale > 0 ? scale : 1)});
}

engine::Routine GameUI::WinSkillingIE() {
    winGold();
    if (levelmanagersCandy::levelsType == LevelsType::_11) {
        ClickSkip();
        Show(winlaba);
        co_await engine::WaitSeconds(3.3f);
        co_return;
    }
    co_await engine::WaitSeconds(0.5f);
    Show(winlaba);
    co_await engine::WaitSeconds(0.5f);
    LevelControl::StartDetectDrop(false);
    co_await engine::WaitSeconds(2.3f);

    bwinsendskill = true;
    converted_ = true;
    std::vector<engine::Ref<Obj>> candidates;
    ForUncoveredPieces([&candidates](Obj& piece) {
        if (boardpieces::PlainIdleCandy(piece) || piece.data.key == "NGB") candidates.emplace_back(&piece);
    });
    Ulti::UpsetArr(candidates);
    winLeftStep = DatavelmoraManager::moveStep();
    for (int i = 0; i < int(candidates.size()) && i < winLeftStep && !isSkip; ++i) {
        DatavelmoraManager::moveStep(DatavelmoraManager::moveStep() - 1);
        RefreshMoveStep();
        AddScore(100 * (i + 1));
        AudioManage::Play3DME("quoltmadness_collect_fly");
        if (stepText) LevelControl::sendSkillWin(&stepText->gameObject(), candidates[size_t(i)].TryGet());
        co_await engine::WaitSeconds(0.3f);
    }
    co_await engine::WaitSeconds(1);

    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    const int rows = level ? level->GribVisibleSize.height : 0, cols = level ? level->GribVisibleSize.width : 0;
    for (int row = 0; row < rows && !isSkip; ++row)
        for (int col = 0; col < cols && !isSkip; ++col) {
            Obj* piece = LevelControl::PieceAt(row, col);
            if (!piece || !IsSpecial(*piece)) continue;
            LevelControl::FireSpecial(piece);
            co_await engine::WaitSeconds(0.05f);
        }
    co_await engine::WaitSeconds(1);
    SetWinflytime(0);
    isWinMoveEnd = true;
    while (engine::Clock::GameMs() - winflytime <= 1000) co_await engine::WaitSeconds(0.1f);
    LevelResult::gameEndData.coin = CounterValue(NewTargetWinText);
    CLickauto = true;
    ClickSkip();
}

void GameUI::SetWinflytime(int time) { winflytime = engine::Clock::GameMs() + time; }

void GameUI::ClickSkip() {
    // Only once: a second skip would count the specials and moves into the coins again.
    if (isSkip) return;
    if (!CLickauto) {
        bwinsendskill = true;
        int specials = 0;
        ForUncoveredPieces([&specials](Obj& piece) { specials += IsSpecial(piece) ? 1 : 0; });
        const int coin = (specials + DatavelmoraManager::moveStep()) * 5 + CounterValue(NewTargetWinText);
        LevelResult::gameEndData.coin = coin;
        if (NewTargetWinText) NewTargetWinText->SetText(std::to_string(coin));
    }
    isSkip = true;
    if (winCor) winCor.Stop();
    WinNextOpenPlay();
}

void GameUI::WinNextOpenPlay() {
    if (winUi) return;
    PlayEvents::StarsCounted(3);
    // The moves not converted score what the conversion would have given them.
    const int m = DatavelmoraManager::moveStep();
    const int L = converted_ ? winLeftStep : m;
    if (m > 0) {
        int64_t sum = 0;
        for (int k = 0; k < m; ++k) sum += 100 * (int64_t(L) - k);
        const int64_t room = int64_t(INT_MAX) - std::max(0, DatavelmoraManager::score);
        AddScore(int(std::clamp<int64_t>(sum, 0, room)));
    } else {
        RefreshScore();
    }
    LevelResult::gameEndData.star = DatavelmoraManager::star;
    if (UserData::DB_LevelStar(nowplaylevel, false, 0) < DatavelmoraManager::star)
        UserData::DB_LevelStar(nowplaylevel, true, DatavelmoraManager::star);
    DatavelmoraManager::moveStep(0);
    RefreshMoveStep();
    winUi = true;
    // The bonus is over: its skip button goes with it rather than showing beside the panel.
    if (skipAnim) skipAnim->gameObject().SetActive(false);
    MyUiManager::OpenUI<WinPanel>();
}

} // namespace game
