#pragma once
// The specials of the board: firing, the combinations of two, the colour-bomb queue and the planes.
// STAND-IN until the specials land: every flag stays false and each entry point only records its call
// ("Skill_ClickPoint 2,3", "TriggerSkill_4 0,1 0,0"), in order; nothing fires.
#include <string>
#include <vector>

#include "pieces/SkilltarvinType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace game {

class Obj;

// One entry of the colour-bomb queue: the bomb, the type it clears, the partner's kind, the partner.
struct SkillQueueData {
    engine::Ref<Obj> obj;
    int type = 0;
    SkilltarvinType SkillType = SkilltarvinType::None;
    engine::Ref<Obj> targetObj;
};

// Specials, combinations and boosters (stand-in).
class SkillManager : public engine::Component {
public:
    static inline engine::Ref<SkillManager> insance;

    // A special fires by itself, as if tapped.
    void Skill_ClickPoint(Obj* obj);
    void AddBigC_Skill(Obj* obj1, Obj* obj2);
    void AddC_SkillQueue(SkillQueueData entry);
    void TriggerSkill_4(Obj* obj1, Obj* obj2);
    void TriggerSkill_5(Obj* obj1, Obj* obj2);
    void TriggerSkill_6(Obj* obj1, Obj* obj2);
    void TriggerSkill_XX(Obj* obj1, Obj* obj2);
    void TriggerSkill_LX(Obj* obj1, Obj* obj2);
    void TriggerSkill_XH(Obj* obj1, Obj* obj2);
    void TriggerSkill_XV(Obj* obj1, Obj* obj2);

    // One hit of a special on a piece (no source piece: the end-of-level bonus fires it).
    void RemoveObj(Obj* desObj, Obj* obj, SkilltarvinType isSkill, const std::string& skillid);

    // ---- boosters and per-move obstacles: empty until their work lands.
    engine::Routine Skill_PointRemove(engine::Ref<Obj> obj) { co_return; }
    engine::Routine Skill_LittleHV_PropsSkillUse(engine::Ref<Obj> obj, bool isL) { co_return; }
    void ChangeHDJ() {}
    void ChangeDL() {}

    bool isCCSillIng = false;  // the colour-bomb queue or a double bomb runs
    bool loseCSkill = false;
    bool skillXFlying = false;  // a plane group flies

    std::vector<std::string> calls;  // STAND-IN record of the entry points

protected:
    void Awake() override { insance = this; }

private:
    void Record(const std::string& name, const Obj* obj1, const Obj* obj2 = nullptr, const std::string& more = "");
};

} // namespace game
