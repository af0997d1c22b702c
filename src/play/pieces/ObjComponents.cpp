// The obstacle and emitter components under a piece: the sorting order they follow, and what a new
// set-up forgets of the last one.
#include <algorithm>

#include "play/pieces/Obj.h"
#include "play/pieces/Obj_BZ.h"
#include "play/pieces/Obj_CX.h"
#include "play/pieces/Obj_DJ.h"
#include "play/pieces/Obj_EScript.h"
#include "play/pieces/Obj_HDJ.h"
#include "play/pieces/Obj_NT.h"
#include "play/pieces/Obj_NW.h"
#include "play/pieces/Obj_Strawberry.h"
#include "play/pieces/Obj_TM.h"
#include "play/pieces/Obj_YS.h"
#include "play/pieces/Obj_panzi.h"
#include "play/pieces/obj_GT.h"
#include "play/pieces/obj_blq.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Clock.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace game {

void Obj::SetOrderLayer(int which, int order) {
    if (which == 1) data.defOrderLayer = order;
    else data.guideOrderLayer = order;
    const int shown = std::max(data.defOrderLayer, data.guideOrderLayer);
    if (img) img->SetSortingOrder(shown);
    if (strawberryObj) strawberryObj->SetHightLayer(shown);
    if (_Obj_panzi) _Obj_panzi->SetHightLayer(shown);
    if (_Obj_blp) _Obj_blp->SetHightLayer(shown);
    if (_Obj_YS) _Obj_YS->SetHightLayer(shown);
    if (_Obj_NW) _Obj_NW->SetHightLayer(shown);
    if (_Obj_BZ) _Obj_BZ->SetHightLayer(shown);
    if (_Obj_BZ2) _Obj_BZ2->SetHightLayer(shown);
    if (_Obj_DJ) _Obj_DJ->SetHightLayer(shown);
    if (_Obj_TM) _Obj_TM->SetHightLayer(shown);
    if (_Obj_CX) _Obj_CX->SetHightLayer(shown);
    if (_Obj_NT) _Obj_NT->SetHightLayer(shown);
    if (_Obj_NT2) _Obj_NT2->SetHightLayer(shown);
    if (objscr) objscr->SetHightLayer(shown);
    if (objGt) objGt->SetHightLayer(shown);
    if (objHdj) objHdj->SetHightLayer(shown);
    if (hv_idleAnim) hv_idleAnim->SetSortingOrder(shown);
}

// A pooled object keeps nothing of its last use: no motion of it goes on, no mark of it stays.
void Obj::ForgetLastUse() {
    CancelInvoke("TriggerH");
    CancelInvoke("TriggerXN");
    engine::Tweens::Kill(&gameObject());
    transform().SetLocalRotationZ(0);
    if (imgTr) {
        engine::Tweens::Kill(imgTr.Get());
        imgTr->transform().SetLocalPosition({});
    }
    fdconfig = std::string(1, 'R');  // (a literal here trips a false -Wrestrict of g++ 12)
    dltime = -20000;
    SkillTime = engine::Clock::kNeverMs;
    bremove = false;
    strawberryObj.Reset(); _Obj_panzi.Reset(); _Obj_blp.Reset(); _Obj_YS.Reset(); _Obj_BP.Reset();
    _Obj_NW.Reset(); _Obj_TM.Reset(); _Obj_CX.Reset(); _Obj_TGH.Reset(); _Obj_NT.Reset(); _Obj_NT2.Reset();
    _Obj_BZ.Reset(); _Obj_BZ2.Reset(); _obj_deng.Reset(); _Obj_WJJ.Reset(); _Obj_DJ.Reset(); MainDJ.Reset();
    _Obj_XDJ.Reset(); MainXDJ.Reset(); objscr.Reset(); _feidie.Reset(); objGt.Reset(); objNG.Reset();
    objYC.Reset(); objHdj.Reset(); obj_MQ.Reset(); _obj_maozi.Reset(); renwuani.Reset();
}

} // namespace game
