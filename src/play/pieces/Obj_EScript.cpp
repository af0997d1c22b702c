/*
 * Sends letters from a mailbox to its goal and shuts the boxes when the level owes no more. The
 * debt is iNeCount on the level, shared by all mailboxes, so whichever box brings it to zero
 * starts the closing. Setup registers each box with the game manager and marks the level as having
 * mail.
 */
#include "play/pieces/Obj_EScript.h"

#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/PieceKinds.h"
#include "platform/anim/Animator.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

void Obj_EScript::BuildTemplate(engine::GameObject& g) { BuildBox(g, *g.AddComponent<Obj_EScript>(), "mailbox", true); }

void Obj_EScript::open(Obj*, const BoardHud::Target& _TargetTItem) {
    levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    // With nothing owed, the call ends before any sound, animation or letter.
    if (!level || level->iNeCount <= 0) return;
    engine::Animator* animator = openanibg.TryGet();
    // A closed box only replays its closing; the debt stays as it was for an open box to pay.
    if (!openstate) {
        if (animator) animator->SetBool("close", true);
        return;
    }
    AudioManage::Play3DME("quoltui_card_fly");
    if (animator) animator->SetBool("open", true);
    Run(IEopen(_TargetTItem.index, "NE", nullptr));
    level->iNeCount -= 1;
    // With two letters owed, the first call leaves one and the box stays open; the second reaches
    // zero, shuts this box to further letters at once and schedules the closing of the rest.
    if (level->iNeCount == 0) {
        openstate = false;
        Run(IEClose());
    }
}

engine::Routine Obj_EScript::IEClose() {
    co_await engine::WaitSeconds(0.1f);
    CloseAll();
}

void Obj_EScript::CloseAll() {
    if (SkillManager* skills = engine::Expect(SkillManager::insance, __func__)) skills->CloseAllEmail();
}

// Clearing openstate is what makes later calls to open stop short of sending a letter.
void Obj_EScript::closestate() {
    openstate = false;
    if (engine::Animator* animator = openanibg.TryGet()) animator->SetBool("close", true);
    ShowClosed();
}

const PieceKind Obj_EScript::kind{
    .name = "mailbox",
    .keys = {"NE"},
    .setUp =
        [](Obj& piece, const std::string&, int) {
            engine::GameObject* placed = PlaceOn(piece, &MyResources::Obj_E);
            if (!placed) return;
            Obj_EScript* box = placed->GetComponent<Obj_EScript>();
            piece.objscr = box;
            if (levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__)) level->isEmail = true;
            if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->allEmail.push_back(box);
        },
    .icon = [](const MyResources& res, const std::string&) { return GoalIcon(res, 1); },
    .flags = {{FlagFrom::SetUp, "NE", &levelmanagersCandy::isNE}, {FlagFrom::LevelTarget, "NE", &levelmanagersCandy::isNE}},
};

} // namespace game
