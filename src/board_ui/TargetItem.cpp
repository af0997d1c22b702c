/*
 * Shows one goal with its remaining count and, when the count runs out, sweeps the goal's leftover
 * pieces off the board. Init picks the look from MyKey, and RefreshCount takes the changes after
 * that: it plays a reaction, writes the number and stops there while something remains. At zero it
 * swaps the number for the tick and hands key to ClearNow, which starts RemoveClear routines.
 * Those work on the board over several seconds through LevelControl.
 */
#include "board_ui/TargetItem.h"

#include <algorithm>
#include <vector>

#include "board_ui/GameUI.h"
#include "bridge/velmorasdk.h"
#include "play/LevelControl.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "shell/AnimSkeleton.h"
#include "shell/AudioManage.h"
#include "shell/UiBuild.h"

namespace game {

// ---- showing

void TargetItem::Init(int type, int number, engine::SpriteRef sprite) {
    MyKey = type;
    numberint = number;
    if (numberText) numberText->SetText(std::to_string(number));
    if (MyKey == 2 || MyKey == 4) {
        if (image) image->gameObject().SetActive(false);
        // initSkeleton chooses its skeleton by MyKey, so MyKey has to be set by now.
        initSkeleton();
    } else if (image) {
        image->SetSprite(std::move(sprite));
    }
}

// On a screen canvas the skeletal icon is a UI skeleton, sized by its holder.
void TargetItem::initSkeleton() {
    // Without a holder renwuani stays empty, which skeletonok allows for.
    if (!skeletonrenwu) return;
    renwuani = AnimSkeleton::AddToObject_UI(*skeletonrenwu, MyKey == 4 ? "diaoluoyu" : "heiqie");
    renwuani->SetAnimation(0, "fish1", true);
}

void TargetItem::RefreshCount(int number) {
    if (MyKey == 2 || MyKey == 4) {
        AudioManage::Play3DME("quoltrw1");
        skeletonok();
        velmorasdk::dd2();
    } else {
        engine::GameObject* icon = &gameObject();
        // A bounce still running is stopped first, so quick count changes do not pull the scale
        // two ways. The new one takes 0.6 s and ends at 1.0, which also restores an icon caught
        // halfway.
        engine::Tweens::Kill(icon);
        engine::Tweens::Sequence(icon)
            .Append(engine::Tweens::Scale(icon, 0.7f, 0.2f))
            .Append(engine::Tweens::Scale(icon, 1.2f, 0.2f))
            .Append(engine::Tweens::Scale(icon, 1.0f, 0.2f));
    }
    numberint = number;
    if (numberText) numberText->SetText(std::to_string(number));
    if (number > 0) return;
    if (numObj) numObj->SetActive(false);
    // Build puts the animator on yesObj itself, so the object is switched on before yesok sets the
    // animator's flag.
    if (yesObj) yesObj->SetActive(true);
    yesok();
    ClearNow(key);
}

void TargetItem::skeletonok() {
    // Only type 4 reacts here; type 2 goes on with the loop from initSkeleton.
    if (MyKey != 4 || !renwuani) return;
    engine::Tweens::Kill(&renwuani->gameObject());
    renwuani->SetAnimation(0, "fish2", false);
    renwuani->SetAnimation(1, "fish1", true);
}

void TargetItem::yesok() {
    if (openani) openani->SetBool("over", true);
}

void TargetItem::SetHightLayer() {
    if (canvas) canvas->SetOverrideSorting(true);
}

void TargetItem::ClearHightLayer() {
    if (canvas) canvas->SetOverrideSorting(false);
}

// ---- a met target's leftovers

void TargetItem::ClearNow(const std::string& met) {
    levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (!level) return;
    // The level's flags and the table below are separate steps, and one key can use both: "NDL1"
    // drops isDL and then starts routines for "NDL1" and "NDL2". "NQW" has no row in the table, so
    // it only drops its flag.
    if (level->isNQW && met == "NQW") level->isNQW = false;
    if (level->isdeng && met == "NCD1") level->isdeng = false;
    if (level->isHDJ && met == "NHDJ1") level->isHDJ = false;
    if (level->isDL && met == "NDL1") level->isDL = false;
    // Each met kind takes its pieces (both stages of a two-stage kind) off the board.
    static const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> clears = {
        {{"NJD"}, {"NJD"}},
        {{"NPIG"}, {"NPIG"}},
        {{"NBS1", "NBS2"}, {"NBS1", "NBS2"}},
        {{"NNG"}, {"NNG1", "NNG2"}},
        {{"NDL1", "NDL2"}, {"NDL1", "NDL2"}},
        {{"NHDJ1", "NHDJ2"}, {"NHDJ1", "NHDJ2"}},
        {{"NHP1", "NHP2"}, {"NHP1", "NHP2"}},
        {{"NZHUA1", "NZHUA2"}, {"NZHUA2", "NZHUA1"}},
        {{"NZZ1", "NZZ2", "NZZ3"}, {"NZZ1", "NZZ2", "NZZ3"}},
        {{"NXN"}, {"NXN"}},
    };
    // One routine starts per piece key and they run side by side: "NNG" gives two, for "NNG1" and
    // "NNG2". A key found in no row starts none.
    for (const auto& [keys, pieces] : clears)
        if (std::find(keys.begin(), keys.end(), met) != keys.end())
            for (const std::string& piece : pieces) StartRoutine(RemoveClear(piece));
    if (level->isNMAOZI && met == "E")
        LevelControl::closeMaoziAll();
}

// The key is taken by value because the routine outlives the call that starts it and needs its own
// copy across the waits.
engine::Routine TargetItem::RemoveClear(std::string pieceKey) {
    co_await engine::WaitSeconds(0.1f);
    for (int pass = 0; pass < 2; ++pass) {
        // Looked up again for the second pass, since the level may have changed in the 5 s
        // between; without a level the size is 0 by 0 and no cell is visited.
        const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
        const int rows = level ? level->GribVisibleSize.height : 0, cols = level ? level->GribVisibleSize.width : 0;
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col) {
                // The cell is read at the moment the scan reaches it, as the board can change
                // during the short waits. A wait follows a removal only, so 9 matching pieces
                // spread over about 0.09 s and a board without any is scanned in one go.
                Obj* piece = LevelControl::PieceAt(row, col);
                if (!piece || piece->data.key != pieceKey) continue;
                LevelControl::KillObj(piece);
                co_await engine::WaitSeconds(0.01f);
            }
        // Drops are started after the whole scan, to fill the holes it made. Pieces that slipped
        // past the scan are left for the second pass.
        LevelControl::StartDetectDrop(false);
        co_await engine::WaitSeconds(5);
    }
}

// ---- building

TargetItem* TargetItem::Build(engine::GameObject* parent, const std::string& name, engine::Vec2 position) {
    engine::GameObject* root = ui::MakeRect(parent, name, {110, 130}, position);
    auto* item = root->AddComponent<TargetItem>();
    item->canvas = root->AddComponent<engine::Canvas>();
    item->canvas->SetSortingOrder(kHighLayer);
    item->image = ui::MakeImage(root, "image", "", {90, 90}, {0, 15});
    item->image->SetRaycastTarget(false);
    item->skeletonrenwu = ui::MakeRect(root, "skeletonrenwu", {90, 90}, {0, 15});
    // The number sits in its own holder, so RefreshCount can hide it through numObj.
    item->numObj = ui::MakeRect(root, "numObj", {110, 40}, {0, -45});
    item->numberText = ui::MakeText(item->numObj.Get(), "numberText", "0", {110, 40}, {}, 32);
    engine::Image* tick = ui::MakeImage(root, "yesObj", "hud_tick", {44, 44}, {28, -40});
    tick->SetRaycastTarget(false);
    item->yesObj = &tick->gameObject();
    item->openani = item->yesObj->AddComponent<engine::Animator>();
    item->yesObj->SetActive(false);
    // Init does not switch the icon on; whoever uses it must activate the root.
    root->SetActive(false);
    return item;
}

} // namespace game
