/*
 * Turns the calls made on the board's specials into lines of text, logged and appended to one
 * shared list in the order they arrive. The entry points defined here hand their pieces to a
 * single private recorder, which writes each piece as its row and column. The pieces themselves
 * are only read, so a call leaves the board as it was.
 */
#include "match/SkillManager.h"

#include "pieces/Obj.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("SkillManager", [] { SkillManager::insance.Reset(); });

// The position's x is the row and y the column, cut to whole numbers.
std::string CellOf(const Obj* obj) {
    return obj ? std::to_string(int(obj->data.pos.x)) + "," + std::to_string(int(obj->data.pos.y)) : "none";
}
} // namespace

void SkillManager::Record(const std::string& name, const Obj* obj1, const Obj* obj2, const std::string& more) {
    std::string call = name + " " + CellOf(obj1);
    // A missing second piece adds nothing, while a missing first one still reads "none".
    if (obj2) call += " " + CellOf(obj2);
    if (!more.empty()) call += " " + more;
    engine::Log::Info("specials (still to come): " + call);
    calls.push_back(call);
}

void SkillManager::Skill_ClickPoint(Obj* obj) { Record("Skill_ClickPoint", obj); }
void SkillManager::RemoveObj(Obj* desObj, Obj* obj, SkilltarvinType isSkill, const std::string& skillid) {
    Record("RemoveObj", desObj, obj, std::string(SkilltarvinTypeName(isSkill)) + " " + skillid);
}
void SkillManager::AddBigC_Skill(Obj* obj1, Obj* obj2) { Record("AddBigC_Skill", obj1, obj2); }
void SkillManager::AddC_SkillQueue(SkillQueueData entry) {
    // An entry of type 3 without a partner records the bomb's cell, then "type 3" and the name of
    // its SkillType.
    Record("AddC_SkillQueue", entry.obj.TryGet(), entry.targetObj.TryGet(),
           "type " + std::to_string(entry.type) + " " + SkilltarvinTypeName(entry.SkillType));
}
void SkillManager::TriggerSkill_4(Obj* obj1, Obj* obj2) { Record("TriggerSkill_4", obj1, obj2); }
void SkillManager::TriggerSkill_5(Obj* obj1, Obj* obj2) { Record("TriggerSkill_5", obj1, obj2); }
void SkillManager::TriggerSkill_6(Obj* obj1, Obj* obj2) { Record("TriggerSkill_6", obj1, obj2); }
void SkillManager::TriggerSkill_XX(Obj* obj1, Obj* obj2) { Record("TriggerSkill_XX", obj1, obj2); }
void SkillManager::TriggerSkill_LX(Obj* obj1, Obj* obj2) { Record("TriggerSkill_LX", obj1, obj2); }
void SkillManager::TriggerSkill_XH(Obj* obj1, Obj* obj2) { Record("TriggerSkill_XH", obj1, obj2); }
void SkillManager::TriggerSkill_XV(Obj* obj1, Obj* obj2) { Record("TriggerSkill_XV", obj1, obj2); }

} // namespace game
