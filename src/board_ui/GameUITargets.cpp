// The board display's targets: the icons of a level's targets, the counting of collected pieces, the
// relief rule, the refill's budgets of collectables, the top-ups of types 4 and 7, the score and the
// win test.
#include <algorithm>

#include "board_ui/GameStarTop.h"
#include "board_ui/GameUI.h"
#include "board_ui/TargetItem.h"
#include "bridge/velmorasdk.h"
#include "play/LevelControl.h"
#include "play/board/DatavelmoraManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shell/UiBuild.h"

namespace game {

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// Equals, Contains and TrapOrKey share one signature so that CountPieces can take any of them as
// its matching rule.
bool Equals(const std::string& key, const std::string& wanted) { return key == wanted; }
bool Contains(const std::string& key, const std::string& wanted) { return Has(key, wanted); }
// "NHDJ1" counts both sides of the open/close trap.
bool TrapOrKey(const std::string& key, const std::string& wanted) {
    return wanted == "NHDJ1" ? key == "NHDJ1" || key == "NHDJ2" : key == wanted;
}

} // namespace

// ---- the icons of a level

void GameUI::InitTargetList() {
    // Needs the level manager to exist and the scene to hold at least as many icons as the level
    // has targets; neither is checked here.
    const levelmanagersCandy& level = *levelmanagersCandy::instance;
    // In type 11 the NGB icon counts up from 0 as pieces arrive. Every other icon starts at its
    // target value and counts down.
    const bool counting = levelmanagersCandy::levelsType == LevelsType::_11;
    // Icons past the level's list keep their scene state: hidden, counting 0, so they never hold a win.
    for (size_t i = 0; i < level.NewTarget.size(); ++i) {
        const LevelObject& target = level.NewTarget[i];
        TargetItem& icon = *newtargetObjList[i];
        icon.gameObject().SetActive(true);
        icon.numberint = counting && target.key == "NGB" ? 0 : target.value;
        if (icon.numberText) icon.numberText->SetText(std::to_string(icon.numberint));
        icon.key = target.key;
        // Its kind's icon, and the level flag the target raises.
        if (icon.image) icon.image->SetSprite(LevelControl::TargetIcon(target.key));
        LevelControl::RaiseTargetFlag(target.key);
    }
}

// ---- counting collected pieces

void GameUI::RefreshTargetNumber_FlyEnd(const std::string& flown) {
    std::string key = flown;
    // Removes each "velmora" (7 letters) wherever it stands, so "NvelmoraNG" becomes "NNG" and can
    // match an icon's key. The search restarts from the front after each cut.
    for (size_t at; (at = key.find("velmora")) != std::string::npos;) key.erase(at, 7);
    AnimaiconHappy();
    // Levels with a target list cut the icon that has the key; the others have one current target,
    // kept in the level data and copied to the template icon.
    if (levelmanagersCandy::checkNew()) {
        TargetCut(key);
    } else if (LevelObject* target = currentTarget()) {
        target->value -= 1;  // whatever the key
        targetItemTemplate->RefreshCount(target->value);
    }
    // The delivery that meets the last target wins, unless the level was lost meanwhile.
    if (bwins && checkwinstate()) {
        velmorasdk::dd1();
        TargetEnd();
        return;
    }
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (levelmanagersCandy::levelsType == LevelsType::_4 || (level && level->isXN)) Invoke("VNewObj", 0.1f);
}

// Cuts the first icon with this key and stops. The relief rule below runs even when no icon
// matched, and nothing here tests for a win.
void GameUI::TargetCut(const std::string& key) {
    for (const engine::Ref<TargetItem>& ref : newtargetObjList) {
        TargetItem* icon = ref.TryGet();
        if (!icon || icon->key != key) continue;
        const bool up = levelmanagersCandy::levelsType == LevelsType::_11 && key == "NGB";
        icon->RefreshCount(icon->numberint + (up ? 1 : -1));
        break;
    }
    rongcuo1(key);
}

// Raises the first icon with this key; a key without an icon is ignored.
void GameUI::TargetAdd(const std::string& key, int count) {
    for (const engine::Ref<TargetItem>& ref : newtargetObjList) {
        TargetItem* icon = ref.TryGet();
        if (!icon || icon->key != key) continue;
        icon->RefreshCount(icon->numberint + count);
        return;
    }
}

// Counts a piece without the happy animation or the win test of RefreshTargetNumber_FlyEnd. On
// single-target levels it does nothing.
void GameUI::rongcuo(const std::string& key) {
    if (levelmanagersCandy::checkNew()) TargetCut(key);
}

// Once per level, the first cut of a glass or jelly target that finds none of its kind left on the
// board takes ten more off it.
void GameUI::rongcuo1(const std::string& key) {
    if (rongcuontgh) return;
    std::string part;
    if (key == "NTGH") part = "TGH";
    else if (key == "NNG") part = "NNG";
    else return;
    // Matches part of a key, so a piece "NNG123" still counts as "NNG" and holds the relief back.
    if (CountPieces(Contains, part) > 0) return;
    engine::Log::Info("no " + part + " left on the board: " + key + " takes ten");
    // Set before the loop because TargetCut calls back into this function; set later, each of the
    // ten cuts would start ten more. An icon showing 12 drops to 2.
    rongcuontgh = true;
    for (int i = 0; i < 10; ++i) TargetCut(key);
}

// Walks the visible grid only and skips cells without a piece. Without a level manager the count
// is 0.
int GameUI::CountPieces(bool (*match)(const std::string&, const std::string&), const std::string& wanted) const {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (!level) return 0;
    int count = 0;
    for (int row = 0; row < level->GribVisibleSize.height; ++row)
        for (int col = 0; col < level->GribVisibleSize.width; ++col)
            if (const Obj* piece = LevelControl::PieceAt(row, col); piece && match(piece->data.key, wanted)) count++;
    return count;
}

// ---- pieces in flight to the single target

engine::Vec2 GameUI::GetTargetPos() {
    // Asking for the position also books one piece as on its way, so call it once per flying
    // piece. YUBuild works from this reduced count, and Clear sets it back to the target's value.
    currentCountLs -= 1;
    const engine::Vec3 at = UiToWorld(targetItemTemplate->gameObject());
    return {at.x, at.y};
}

engine::Vec3 GameUI::UiToWorld(engine::GameObject& hud) { return ui::UiToWorld(hud); }

engine::Routine GameUI::Clear() {
    co_await engine::WaitSeconds(0.5f);
    // Has to come before YUBuild, which reads currentCountLs to work out how many fish are
    // missing.
    if (LevelObject* target = currentTarget()) currentCountLs = target->value;
    if (levelmanagersCandy::levelsType == LevelsType::_7) YUBuild();
}

// ---- the refill's budgets and top-ups

void GameUI::CalcDown() {
    levelmanagersCandy& level = *levelmanagersCandy::instance;
    struct Budget {
        bool levelmanagersCandy::*flag;
        int levelmanagersCandy::*count;
        const char* target;
        const char* piece;
    };
    // Each row ties a level flag to the budget it controls, the target's key and the key its
    // pieces carry on the board. The last two may differ: target "NNG" is counted by pieces
    // "NNG123".
    static const Budget budgets[] = {
        {&levelmanagersCandy::isXN, &levelmanagersCandy::iAddXn, "NXN", "NXN"},
        {&levelmanagersCandy::isNG, &levelmanagersCandy::iAddNG, "NNG", "NNG123"},
        {&levelmanagersCandy::isJD, &levelmanagersCandy::iAddJD, "NJD", "NJD"},
        {&levelmanagersCandy::isHDJ, &levelmanagersCandy::iaddHDJ, "NHDJ1", "NHDJ1"},
        {&levelmanagersCandy::isDL, &levelmanagersCandy::iaddDL, "NDL1", "NDL2"},
        {&levelmanagersCandy::isNPIG, &levelmanagersCandy::iAddNPIG, "NPIG", "NPIG"},
        {&levelmanagersCandy::isNHP1, &levelmanagersCandy::iAddNHP1, "NHP1", "NHP2"},
        {&levelmanagersCandy::isNBS1, &levelmanagersCandy::iAddNBS1, "NBS1", "NBS2"},
        {&levelmanagersCandy::isNZHUA1, &levelmanagersCandy::iAddNZHUA1, "NZHUA1", "NZHUA2"},
        {&levelmanagersCandy::isNZZ1, &levelmanagersCandy::iAddNZZ1, "NZZ1", "NZZ3"},
        {&levelmanagersCandy::isNE, &levelmanagersCandy::iNeCount, "NE", "XXXNE"},
        {&levelmanagersCandy::isGT, &levelmanagersCandy::iNGTCount, "NGT", "XXXNE"},
        {&levelmanagersCandy::isFEID, &levelmanagersCandy::iFEIDCount, "NFEID", "XXXNE"},
        {&levelmanagersCandy::isNMAOZI, &levelmanagersCandy::iAddcolorZ, "E", "E"},
    };
    // A budget whose flag is off keeps its old value; it is not reset to 0.
    for (const Budget& b : budgets)
        if (level.*b.flag) level.*b.count = CalcFuncTion(b.target, b.piece);
}

// What the refill may still add: the icon's open count less the pieces already on the board. An
// icon at 5 with 2 on the board gives 3; with 7 on the board it gives 0, not -2. A met target or
// one without an icon also gives 0.
int GameUI::CalcFuncTion(const std::string& GameUIkey1, const std::string& gamekey) const {
    const int onBoard = GameUIkey1 == "NHDJ1" ? CountPieces(TrapOrKey, "NHDJ1") : CountPieces(Equals, gamekey);
    for (const engine::Ref<TargetItem>& ref : newtargetObjList) {
        const TargetItem* icon = ref.TryGet();
        if (icon && icon->key == GameUIkey1 && icon->numberint > 0) return std::max(0, icon->numberint - onBoard);
    }
    return 0;
}

void GameUI::VNewObj() {
    if (levelmanagersCandy::levelsType != LevelsType::_4) return;
    const LevelObject* target = currentTarget();
    // Adds at most one piece per call, and only while the board holds too few: a target of 3 with
    // 2 on the board adds one, with 3 it adds none.
    if (target && target->value - CountPieces(Equals, "H") > 0) LevelControl::AddObjKey("H");
}

void GameUI::YUBuild() {
    if (levelmanagersCandy::levelsType != LevelsType::_7 || LevelControl::PDCon("YU")) return;
    const int fish = CountPieces(Equals, "YU1") + CountPieces(Equals, "YU2") + CountPieces(Equals, "YU3");
    // With 5 still to book and 2 of YU1 to YU3 on the board, d is 3, and the loop below runs until
    // three big fish are added, however many small ones come between. Zero or less adds none.
    const int d = currentCountLs - fish;
    engine::Log::Info("fish still to bring: " + std::to_string(d));
    // Small fish may come first; only a big one (4 to 6) counts.
    for (int big = 0; big < d;) {
        const int r = engine::Random::Range(1, 7);
        LevelControl::AddObjKey("YU" + std::to_string(r));
        if (r >= 4) big++;
    }
}

// ---- score and win test

void GameUI::AddScore(int score) {
    DatavelmoraManager::score += score;
    RefreshScore();
}

void GameUI::RefreshScore() {
    if (gameStarTop) gameStarTop->RefreshFill();
}

// Not a pure test: with winstates set, each call also starts Animawin and reports a win whatever
// the counts say.
bool GameUI::checkwinstate() {
    if (winstates) {
        Animawin();
        return true;
    }
    if (!levelmanagersCandy::checkNew()) {
        const LevelObject* target = currentTarget();
        // Without a current target the level is not won.
        return target && target->value <= 0;
    }
    // Type 11 ends when the moves run out, whatever its icons show.
    if (levelmanagersCandy::levelsType == LevelsType::_11) return DatavelmoraManager::moveStep() == 0;
    // Counts may fall below zero, so met means 0 or less. Icons that no longer exist count as met,
    // and so does an empty list.
    return std::all_of(newtargetObjList.begin(), newtargetObjList.end(),
                       [](const engine::Ref<TargetItem>& icon) { return !icon || icon->numberint <= 0; });
}

} // namespace game
