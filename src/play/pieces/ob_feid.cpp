/*
 * Pays "NFEID" tokens out of iFEIDCount, a count on the level that all skill token boxes draw
 * from. The kind's hit entry calls open, which starts the token's flight and lowers the count at
 * once, before the token has left. The call that brings the count to 0 closes its own box and
 * starts the delayed CloseAll.
 */
#include "play/pieces/ob_feid.h"

#include "play/board/levelmanagersCandy.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/PieceKinds.h"
#include "play/pieces/flyobj3.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

void ob_feid::BuildTemplate(engine::GameObject& g) { BuildBox(g, *g.AddComponent<ob_feid>(), "skill_token_box", false); }

void ob_feid::open(Obj*, SkilltarvinType _SkillType) {
    levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    // With two tokens owed, two special hits pay and a third does nothing, whichever box it lands
    // on.
    if (_SkillType == SkilltarvinType::None || !level || level->iFEIDCount <= 0 || !openstate) return;
    AudioManage::Play3DME("quoltui_card_fly");
    Run(IEopen(-1, "NFEID", &flyobj3::SetHFEID));
    level->iFEIDCount -= 1;
    // Later calls stop at the test above while the count stays 0, so the closing is started once.
    if (level->iFEIDCount == 0) {
        openstate = false;
        ShowClosed();
        Run(IEClose());
    }
}

engine::Routine ob_feid::IEClose() {
    co_await engine::WaitSeconds(1.0f);
    CloseAll();
}

void ob_feid::CloseAll() {
    // Goes through the manager because the other boxes of the kind have to leave too, not just
    // this one.
    if (SkillManager* skills = engine::Expect(SkillManager::insance, __func__)) skills->CloseAllFEID();
}

const PieceKind ob_feid::kind{
    .name = "skill token box",
    .keys = {"NFEID"},
    .setUp =
        [](Obj& piece, const std::string&, int) {
            if (engine::GameObject* placed = PlaceOn(piece, &MyResources::Obj_feid))
                piece._feidie = placed->GetComponent<ob_feid>();
        },
    .hit =
        [](Obj& piece, const PieceHit& h) {
            if (piece._feidie) piece._feidie->open(&piece, h.isSkill);
        },
    .icon = [](const MyResources& res, const std::string&) { return PieceIcon(res, 131); },
    .flags = {{FlagFrom::LevelTarget, "NFEID", &levelmanagersCandy::isFEID}},
};

} // namespace game
