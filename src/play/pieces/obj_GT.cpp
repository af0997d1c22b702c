/*
 * Pays "NGT" tokens out of iNGTCount, a level count shared by the collector boxes. The caller of
 * open names the goal item, the flight runs in the base class's IEopen, and the count falls at
 * once. The call that reaches 0 also cuts the goal, closes its box and starts the delayed
 * CloseAll.
 */
#include "play/pieces/obj_GT.h"

#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/PieceKinds.h"
#include "play/pieces/flyobj3.h"
#include "platform/anim/Animator.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

void obj_GT::BuildTemplate(engine::GameObject& g) { BuildBox(g, *g.AddComponent<obj_GT>(), "collector_box", true); }

void obj_GT::open(Obj*, const BoardHud::Target& _TargetTItem) {
    levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (!level || level->iNGTCount <= 0) return;
    engine::Animator* animator = openanibg.TryGet();
    if (!openstate) {
        if (animator) animator->SetBool("close", true);
        return;
    }
    AudioManage::Play3DME("quoltui_card_fly");
    if (animator) animator->SetBool("open", true);
    // The item's index is passed on, so IEopen skips its own search and flies to the item that was
    // credited.
    Run(IEopen(_TargetTItem.index, "NGT", &flyobj3::SetGT));
    level->iNGTCount -= 1;
    // With one token left, this call sends it, takes the count from 1 to 0 and goes on to the
    // closing.
    if (level->iNGTCount == 0) {
        for (int i = 0; i < kLastCuts; ++i) BoardHud::Get().rongcuo("NGT");
        openstate = false;
        // IEopen resets only "open" and "temp" 0.2 s later, so "close" stays set.
        if (animator) animator->SetBool("close", true);
        ShowClosed();
        Run(IEClose());
    }
}

engine::Routine obj_GT::IEClose() {
    co_await engine::WaitSeconds(1.5f);
    CloseAll();
}

void obj_GT::CloseAll() {
    if (SkillManager* skills = engine::Expect(SkillManager::insance, __func__)) skills->CloseAllGT();
}

const PieceKind obj_GT::kind{
    .name = "collector box",
    .keys = {"NGT"},
    .setUp =
        [](Obj& piece, const std::string&, int) {
            engine::GameObject* placed = PlaceOn(piece, &MyResources::Obj_GT);
            // Without a placed box the piece is not entered in allGT, and this set-up does not
            // raise isGT.
            if (!placed) return;
            obj_GT* box = placed->GetComponent<obj_GT>();
            piece.objGt = box;
            if (levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__)) level->isGT = true;
            if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->allGT.push_back(box);
        },
    .icon = [](const MyResources& res, const std::string&) { return GoalIcon(res, 18); },
    .flags = {{FlagFrom::SetUp, "NGT", &levelmanagersCandy::isGT}, {FlagFrom::LevelTarget, "NGT", &levelmanagersCandy::isGT}},
};

} // namespace game
