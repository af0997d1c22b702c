/*
 * Passes the board's calls on to the display, so that the caller needs no GameUI of its own. Calls
 * that need the display mostly look it up afresh through GameUI::instance; when there is none,
 * commands do nothing and questions get a neutral answer such as zero, the origin or an empty
 * optional. Init is the exception and throws. The multi-target icons are addressed by their index
 * in the display's list. The tutorial, the offer, the dead-board losses and the settings are
 * reached through static members, so they work without a display.
 */
#include "board_ui/GameUIHud.h"

#include "board_ui/GameUI.h"
#include "board_ui/GuideUI.h"
#include "board_ui/LoseBuyStepPanel.h"
#include "board_ui/PropsSkillBG.h"
#include "board_ui/TargetItem.h"
#include "bridge/velmorapaymanagers.h"
#include "bridge/velmorasdk.h"
#include "data/UserData.h"
#include "shell/MyUiManager.h"

namespace game {

namespace {
// Null when no display stands, so each caller tests it and none keeps the pointer beyond its own
// call.
GameUI* Display() { return GameUI::instance.TryGet(); }

TargetItem* Icon(int index) {
    const GameUI* ui = Display();
    // The range is checked while the index is still signed: -1 cast to size_t would become a huge
    // position. A null answer can also mean that the slot's reference is empty.
    if (!ui || index < 0 || index >= int(ui->newtargetObjList.size())) return nullptr;
    return ui->newtargetObjList[size_t(index)].TryGet();
}
} // namespace

// ---- the level's display

bool GameUIHud::Present() const { return Display() != nullptr; }

// Without a display the level does not start: the missing object throws.
void GameUIHud::Init() { GameUI::instance->Init(); }

void GameUIHud::RefreshMoveStep() {
    if (GameUI* ui = Display()) ui->RefreshMoveStep();
}

void GameUIHud::RefreshTargetNumber_FlyEnd(const std::string& key) {
    if (GameUI* ui = Display()) ui->RefreshTargetNumber_FlyEnd(key);
}

void GameUIHud::rongcuo(const std::string& key) {
    if (GameUI* ui = Display()) ui->rongcuo(key);
}

void GameUIHud::TargetAdd(const std::string& key, int count) {
    if (GameUI* ui = Display()) ui->TargetAdd(key, count);
}

// Not a plain query: each call counts one more piece as flying to the single target, so ask once
// per flight.
engine::Vec2 GameUIHud::GetTargetPos() {
    GameUI* ui = Display();
    return ui ? ui->GetTargetPos() : engine::Vec2{};
}

// Counts the list's slots, empty references included, so TargetAt can still answer nothing for an
// index below this number.
int GameUIHud::TargetCount() const {
    const GameUI* ui = Display();
    return ui ? int(ui->newtargetObjList.size()) : 0;
}

std::optional<BoardHud::Target> GameUIHud::TargetAt(int index) const {
    const TargetItem* icon = Icon(index);
    if (!icon) return std::nullopt;
    return Target{index, icon->key, icon->numberint};
}

// A missing icon gives the origin, which can't be told from a real point; TargetAt shows whether
// the icon exists.
engine::Vec3 GameUIHud::TargetWorldPos(int index) const {
    TargetItem* icon = Icon(index);
    return icon ? GameUI::UiToWorld(icon->gameObject()) : engine::Vec3{};
}

// Reads the display object it is handed, not GameUI::instance. The result is empty if that object
// has no GameUI or its template icon is gone.
BoardHud::SingleTarget GameUIHud::SingleTargetIcon(engine::GameObject& display) const {
    const GameUI* ui = display.GetComponent<GameUI>();
    const TargetItem* icon = ui ? ui->targetItemTemplate.TryGet() : nullptr;
    if (!icon) return {};
    return {icon->numberText, icon->image, icon->skeletonrenwu};
}

// Returns at once. The routine does its work half a second later, so the flying pieces are not yet
// forgotten when this call ends.
void GameUIHud::Clear() {
    if (GameUI* ui = Display()) ui->StartRoutine(ui->Clear());
}

void GameUIHud::PlayGoods(const std::string& clip) {
    if (GameUI* ui = Display()) ui->PlayGoods(clip);
}

void GameUIHud::ShowAssistMeter(const std::string& text) {
    if (GameUI* ui = Display(); ui && ui->DropCreateSkill) ui->DropCreateSkill->SetText(text);
}

void GameUIHud::ShowAssistGain(const std::string& text) {
    if (GameUI* ui = Display(); ui && ui->nd) ui->nd->SetText(text);
}

// True only with both texts in place, although each setter above checks just its own. With one of
// them set, that one is still written while this answers false.
bool GameUIHud::ShowsAssist() const {
    const GameUI* ui = Display();
    return ui && ui->DropCreateSkill && ui->nd;
}

void GameUIHud::PD_AdFreeCSkillIsShow(engine::Vec2 pos) {
    if (GameUI* ui = Display()) ui->PD_AdFreeCSkillIsShow(pos);
}

void GameUIHud::ShowClock(int seconds) {
    if (GameUI* ui = Display()) ui->ShowClock(seconds);
}

void GameUIHud::Lose() {
    if (GameUI* ui = Display()) ui->Lose();
}

// A level not yet in the map starts at 0, so its first dead board makes the count 1.
void GameUIHud::CountDeadBoardLoss() { GameUI::level_LoseCount[UserData::DB_SelectLevel()] += 1; }

void GameUIHud::WinNextOpenPlay() {
    if (GameUI* ui = Display()) ui->WinNextOpenPlay();
}

// ---- the end-of-level bonus

std::optional<engine::Vec3> GameUIHud::BonusCounterPos() const {
    const GameUI* ui = Display();
    if (!ui || !ui->NewTargetWinGB) return std::nullopt;
    return GameUI::UiToWorld(*ui->NewTargetWinGB);
}

void GameUIHud::SetWinflytime(int ms) {
    if (GameUI* ui = Display()) ui->SetWinflytime(ms);
}

void GameUIHud::BonusCoinLanded() {
    GameUI* ui = Display();
    if (!ui) return;
    // The number rises even when its text is missing. From the initial 10, the first coin makes it
    // 11.
    ui->NewTargetWinNumber += 1;
    if (ui->NewTargetWinText) ui->NewTargetWinText->SetText(std::to_string(ui->NewTargetWinNumber));
}

// ---- the out-of-moves offer

void GameUIHud::OpenOutOfMovesOffer() { MyUiManager::OpenUI<LoseBuyStepPanel>(); }

void GameUIHud::ResetOfferPrice() { LoseBuyStepPanel::showCount = 0; }

// ---- the armed booster

PropsSkillType GameUIHud::ArmedBooster() const {
    // Without a banner the answer is PropsSkill_0, which is also the hammer, so this alone doesn't
    // tell whether a booster is armed; propsSkillReadyIng does.
    const GameUI* ui = Display();
    const PropsSkillBG* banner = ui ? ui->propsSkillBG.TryGet() : nullptr;
    return banner ? banner->currentPropsSkillType : PropsSkillType::PropsSkill_0;
}

void GameUIHud::CloseLastPropsSkill() {
    if (GameUI* ui = Display()) ui->CloseLastPropsSkill();
}

void GameUIHud::PlaneHit() { velmorasdk::dd3(); }

// ---- the tutorial

bool GameUIHud::isGuideIng() const { return GuideUI::isGuideIng; }
int GameUIHud::GuideStep() const { return GuideUI::stepNumber; }
std::string GameUIHud::GuideType() const { return GuideUI::GuideType; }
// Both sizes must be positive: a grid of 3 rows and 0 columns has no cells.
bool GameUIHud::GuideHasCells() const { return GuideUI::GuideObj.rows() > 0 && GuideUI::GuideObj.cols() > 0; }
std::string GameUIHud::GuideCell(int row, int col) const { return GuideUI::GuideObj.Get(row, col, "0"); }
void GameUIHud::ClickNextStep() { GuideUI::ClickNextStep(); }
void GameUIHud::GuideWait() { GuideUI::Wait(); }
void GameUIHud::ClearGridHightLayer() { GuideUI::ClearGridHightLayer(); }

// ---- settings of the services above

bool GameUIHud::DebugKeys() const { return velmorasdk::getDebug() != 0; }
// Read anew at each call, so a changed setting counts from the next question on.
int GameUIHud::HintType() const { return velmorapaymanagers::tiptype; }
float GameUIHud::HintSeconds() const { return velmorapaymanagers::tiptimes; }

} // namespace game
