// The player's swaps: whether two neighbours may change places, the exchange in the grid, and what an
// accepted swap starts: the match test of the moved pieces, the combination of two specials, or the
// firing of a lone special.
#include <algorithm>

#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameManager.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/match/SkillTypeMax.h"
#include "data/Ulti.h"
#include "shell/AudioManage.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
using engine::Vec2;

constexpr float kTestDelay = 0.15f;  // the match test, and a lone special's firing, after a swap

bool IsSpecial(const Obj& o) { return o.data.skillType != SkilltarvinType::None; }
Obj* PieceOf(engine::GameObject* g) { return g ? g->GetComponent<Obj>() : nullptr; }

// The piece is still the one a routine was started for: alive, on the board, not set up anew.
bool Same(const engine::Ref<Obj>& ref, int64_t serial) {
    const Obj* piece = ref.TryGet();
    return piece && piece->serial() == serial && piece->gameObject().activeInHierarchy() &&
           piece->data.objState() != ObjState::RemoveOK;
}

// The piece and the pieces of its type that would line up with it at the cell (only the length is used).
ObjList LineList(Obj& piece, Vec2 at) {
    // The list starts with the piece itself, so a size above 1 means that at least one neighbour
    // matches. Types from 7 up match nothing and keep size 1.
    ObjList list{&piece};
    if (piece.data.type >= 7) return list;
    const ObjList column = piece.GetCol(at, piece.data.type, nullptr, 1), row = piece.GetRow(at, piece.data.type, nullptr, 1);
    list.insert(list.end(), column.begin(), column.end());
    list.insert(list.end(), row.begin(), row.end());
    return list;
}
} // namespace

// Compares the squared distance in cells, with pos.x as the row and pos.y as the column. Cells
// (2,3) and (2,4) give 1 and pass; (2,3) and (3,4) give 2 and fail, so diagonals are out. A piece
// compared with itself gives 0 and passes.
bool ObjGevelmoraneration::DistanceChecker(engine::GameObject* obj1, engine::GameObject* obj2) const {
    const Obj* a = PieceOf(obj1);
    const Obj* b = PieceOf(obj2);
    if (!a || !b) return false;
    const Vec2 d = a->data.pos - b->data.pos;
    return d.x * d.x + d.y * d.y <= 1.0f;
}

float ObjGevelmoraneration::GetDirRotationZ(Vec2 pos, Vec2 targetPos) {
    // y is the column and is looked at first: 0 points to a higher column, 180 to a lower one.
    // Rows decide only when the columns are equal.
    if (targetPos.y > pos.y) return 0;
    if (targetPos.y < pos.y) return 180;
    if (targetPos.x < pos.x) return -90;
    if (targetPos.x > pos.x) return 90;
    return 0;
}

// Exchanges the stored cells first, then writes each piece into the grid at its new cell, so
// data.pos and objArray agree afterwards. Only the bookkeeping changes here; the visible motion
// comes from MovePair.
void ObjGevelmoraneration::SwapCandyPosition(Obj* jewel1, Obj* jewel2) {
    if (!jewel1 || !jewel2) return;
    std::swap(jewel1->data.pos, jewel2->data.pos);
    objArray.at(int(jewel1->data.pos.x), int(jewel1->data.pos.y)) = jewel1;
    objArray.at(int(jewel2->data.pos.x), int(jewel2->data.pos.y)) = jewel2;
}

// Tells whether the piece would have count matching pieces beside it at pos, itself not counted: 2
// means a line of three. Column and row are judged separately, so one match above and one to the
// left don't add up to 2.
bool ObjGevelmoraneration::PD_CanRemove(Obj* obj1, Vec2 pos, int count) const {
    if (!obj1 || obj1->data.type > 6) return false;
    const int type = obj1->data.type;
    return int(obj1->GetCol(pos, type, nullptr, 1).size()) >= count || int(obj1->GetRow(pos, type, nullptr, 1).size()) >= count;
}

// ---- the swap rule

bool ObjGevelmoraneration::RuleChecker(engine::GameObject* g1, engine::GameObject* g2) {
    Obj* obj1 = PieceOf(g1);
    Obj* obj2 = PieceOf(g2);
    if (!obj1 || !obj2) return false;
    const GameManager* manager = engine::Expect(GameManager::instance, __func__);
    if (manager && manager->debugMove) {
        AudioManage::Play3DME("quoltswitch_sound_1");
        MovePair(*obj1, *obj2);
        SwapCandyPosition(obj1, obj2);
        return false;
    }
    if (obj1->data.type >= 7 && obj2->data.type >= 7 && !IsSpecial(*obj1) && !IsSpecial(*obj2)) {
        RefuseSwap(*obj1, *obj2);
        return false;
    }
    // Both cells are saved because SwapCandyPosition overwrites data.pos, while the tests and the
    // effect need the cells from before the swap.
    const Vec2 cell1 = obj1->data.pos, cell2 = obj2->data.pos;
    // The lists and the combination are worked out before a colour bomb's type is overwritten
    // below, so they see the pieces' own types.
    const ObjList list1 = LineList(*obj1, cell2), list2 = LineList(*obj2, cell1);
    const SkillTypeMax cType = Ulti::PD_IsCSkill(*obj1, *obj2);
    // A colour bomb takes its partner's type and keeps it until it fires.
    if (obj1->data.skillType == SkilltarvinType::C_SKILL) obj1->data.type = obj2->data.type;
    // With two colour bombs, obj1 has just taken obj2's type, so this hands obj2 its own type
    // back.
    if (obj2->data.skillType == SkilltarvinType::C_SKILL) obj2->data.type = obj1->data.type;

    const bool line = PD_CanRemove(obj1, cell2, 2) || cType != SkillTypeMax::None || PD_CanRemove(obj2, cell1, 2);
    bool square = false;
    if (!line) {
        // A colour bomb as obj1, with no match next to either target cell, skips the square test
        // and goes on to the lone special branch.
        const bool bombAlone = obj1->data.skillType == SkilltarvinType::C_SKILL && !PD_CanRemove(obj1, cell2, 1) &&
                               !PD_CanRemove(obj2, cell1, 1);
        const RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
        if (!bombAlone && removal) {
            engine::Vec2 unused{-1, -1};
            // Each call tries one piece's type in the other piece's cell, so either of the two can
            // close the square.
            square = removal->Pd_FSkill(int(cell1.x), int(cell1.y), obj2->data.type, int(cell2.x), int(cell2.y), unused) ||
                     removal->Pd_FSkill(int(cell2.x), int(cell2.y), obj1->data.type, int(cell1.x), int(cell1.y), unused);
        }
    }
    const engine::Ref<engine::GameObject> ref1(g1), ref2(g2);

    if (line) {
        AudioManage::Play3DME("quoltswitch_sound_1");
        MovePair(*obj1, *obj2);
        SwapEffect(cell1, cell2);
        SwapCandyPosition(obj1, obj2);
        // The special waits to fire: obj1 when it is one, else obj2 (never the plain piece, which must
        // stay free to be tested, to fall and to be taken).
        if (IsSpecial(*obj1)) obj1->data.objState(ObjState::WaitRemove);
        else if (IsSpecial(*obj2)) obj2->data.objState(ObjState::WaitRemove);
        // Collectables moved by the swap are tested 0.3 s later.
        const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
        // Picks the swapped piece with this key, obj1 before obj2, or null when neither has it.
        const auto first = [&](const char* key) { return obj1->data.key == key ? obj1 : obj2->data.key == key ? obj2 : nullptr; };
        if (levelmanagersCandy::levelsType == LevelsType::_4)
            if (Obj* fish = first("H")) fish->TriggerHIe();
        if (level && level->isXN)
            if (Obj* token = first("NXN")) token->TriggerXNIe();
        if (level && level->isNQW)
            if (Obj* frog = first("NQW")) frog->TriggerXNIe();
        // A combination starts at once, without the match test; other lines wait for kTestDelay in
        // CandyProcess.
        if (cType != SkillTypeMax::None) SkillTypePD(cType, obj1, obj2);
        else KeepRoutine(StartRoutine(CandyProcess(list1, list2, ref1, ref2)));
        return true;
    }
    if (square) {
        AudioManage::Play3DME("quoltswitch_sound_1");
        MovePair(*obj1, *obj2);
        SwapCandyPosition(obj1, obj2);
        // A closed square puts one matching piece beside the corner in the row and one in the
        // column, so that piece's list has 3 entries and passes the size test in CandyProcess,
        // though no line exists.
        KeepRoutine(StartRoutine(CandyProcess(list1, list2, ref1, ref2)));
        SwapEffect(obj1->data.pos, obj2->data.pos);  // on obj2's old cell, pointing back
        return true;
    }
    // Reached only without a line, combination or square: the special still fires, with obj1
    // preferred when both are special.
    if (IsSpecial(*obj1) || IsSpecial(*obj2)) {
        AudioManage::Play3DME("quoltswitch_sound_1");
        MovePair(*obj1, *obj2);
        SwapEffect(cell1, cell2);
        SwapCandyPosition(obj1, obj2);
        ClickMoveSkill(IsSpecial(*obj1) ? obj1 : obj2);
        return true;
    }
    RefuseSwap(*obj1, *obj2);
    return false;
}

// Only animations, sound and effect run; the grid and both data.pos stay as they were.
void ObjGevelmoraneration::RefuseSwap(Obj& a, Obj& b) {
    AudioManage::Play3DME("quoltswitch_sound_2");
    a.SetBackAnimation(&b.gameObject());
    b.SetBackAnimation(&a.gameObject());
    SwapEffect(a.data.pos, b.data.pos);
}

void ObjGevelmoraneration::MovePair(Obj& a, Obj& b) {
    // Both positions are read before either piece moves, so the first motion can't change the
    // second one's target.
    const engine::Vec3 at1 = a.transform().localPosition(), at2 = b.transform().localPosition();
    a.MoveTo(at2);
    b.MoveTo(at1);
}

void ObjGevelmoraneration::SwapEffect(Vec2 from, Vec2 to) {
    if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__))
        fx->Fx_Swop(DatavelmoraManager::GetPositionByRowCol(int(from.x), int(from.y)).xy(), GetDirRotationZ(from, to));
}

// ---- what an accepted swap starts

void ObjGevelmoraneration::SkillTypePD(SkillTypeMax cType, Obj* obj1, Obj* obj2) {
    SkillManager* skills = engine::Expect(SkillManager::insance, __func__);
    levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (!skills || !obj1 || !obj2) return;
    switch (cType) {
    case SkillTypeMax::C2Max:
        if (level) level->clearSkillPower();
        skills->AddBigC_Skill(obj1, obj2);
        break;
    case SkillTypeMax::C3Skill: {
        if (level) level->clearSkillPower();
        // The bomb may be either of the two pieces, so it is sorted out first; the queue entry
        // then carries the partner's type and skill along with the partner itself.
        Obj* bomb = obj1->data.skillType == SkilltarvinType::C_SKILL ? obj1 : obj2;
        Obj* partner = bomb == obj1 ? obj2 : obj1;
        skills->AddC_SkillQueue({bomb, partner->data.type, partner->data.skillType, partner});
        break;
    }
    case SkillTypeMax::H_V_HV4: skills->TriggerSkill_4(obj1, obj2); break;
    case SkillTypeMax::HL_VL5: skills->TriggerSkill_5(obj1, obj2); break;
    case SkillTypeMax::HL_VL6: skills->TriggerSkill_6(obj1, obj2); break;
    case SkillTypeMax::XX7: skills->TriggerSkill_XX(obj1, obj2); break;
    case SkillTypeMax::XT8: skills->TriggerSkill_LX(obj1, obj2); break;
    case SkillTypeMax::XH9: skills->TriggerSkill_XH(obj1, obj2); break;
    case SkillTypeMax::XV10: skills->TriggerSkill_XV(obj1, obj2); break;
    default: break;
    }
}

// The parameters are taken by value because the routine goes on after RuleChecker has returned and
// its locals are gone.
engine::Routine ObjGevelmoraneration::CandyProcess(ObjList list1, ObjList list2, engine::Ref<engine::GameObject> obj1,
                                                   engine::Ref<engine::GameObject> obj2) {
    const engine::Ref<Obj> piece1(PieceOf(obj1.TryGet())), piece2(PieceOf(obj2.TryGet()));
    // Serials are noted before the wait, so that a piece set up anew during it is recognised as a
    // different one.
    const int64_t serial1 = piece1 ? piece1->serial() : 0, serial2 = piece2 ? piece2->serial() : 0;
    co_await engine::WaitSeconds(kTestDelay);
    // Either piece may have gone meanwhile (taken by another match, pooled and set up anew).
    const bool alive1 = Same(piece1, serial1), alive2 = Same(piece2, serial2);
    // Noted before the match tests, which may take the pieces.
    const bool special = (alive1 && IsSpecial(*piece1)) || (alive2 && IsSpecial(*piece2));
    if (alive1 && alive2) {
        RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
        if (removal && list1.size() > 1) removal->CheckObj(piece1.Get());
        // piece2 is tested again because the check of piece1 may just have taken it.
        if (removal && list2.size() > 1 && Same(piece2, serial2)) removal->CheckObj(piece2.Get());
    }
    // A piece that is gone is passed as null and skipped. Since ClickMoveSkill waits kTestDelay
    // once more, a special fires here about 0.15 + 0.15 = 0.3 s after the swap.
    if (special) ClickMoveSkill2(Same(piece1, serial1) ? piece1.Get() : nullptr, Same(piece2, serial2) ? piece2.Get() : nullptr);
    co_await engine::WaitForEndOfFrame();
}

// With now set, the special fires within this call and ObjWait follows; otherwise a routine fires
// it after kTestDelay, tied to the serial the piece has at this moment.
void ObjGevelmoraneration::ClickMoveSkill(Obj* obj, bool now) {
    if (!obj) return;
    if (now) {
        if (SkillManager* skills = engine::Expect(SkillManager::insance, __func__)) skills->Skill_ClickPoint(obj);
        if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->ObjWait();
        return;
    }
    KeepRoutine(StartRoutine(IEClickMoveSkill(obj, obj->serial())));
}

void ObjGevelmoraneration::ClickMoveSkill2(Obj* obj1, Obj* obj2) {
    if (obj1 && IsSpecial(*obj1)) ClickMoveSkill(obj1);
    if (obj2 && IsSpecial(*obj2)) ClickMoveSkill(obj2);
}

engine::Routine ObjGevelmoraneration::IEClickMoveSkill(engine::Ref<Obj> obj, int64_t serial) {
    co_await engine::WaitSeconds(kTestDelay);
    // The piece may have been removed or reused during the wait; firing it then would set off
    // whatever now lives on that object.
    if (!Same(obj, serial)) co_return;
    if (SkillManager* skills = engine::Expect(SkillManager::insance, __func__)) skills->Skill_ClickPoint(obj.Get());
}

// Finished handles are dropped on each call, so the list doesn't grow with the number of swaps; a
// routine that ended at its start isn't stored.
void ObjGevelmoraneration::KeepRoutine(engine::RoutineHandle handle) {
    std::erase_if(swapRoutines, [](const engine::RoutineHandle& h) { return !h.Running(); });
    if (handle.Running()) swapRoutines.push_back(std::move(handle));
}

bool ObjGevelmoraneration::SwapRoutinesRunning() const {
    // Each handle is asked, since finished ones stay in the list until the next KeepRoutine.
    return std::any_of(swapRoutines.begin(), swapRoutines.end(), [](const engine::RoutineHandle& h) { return h.Running(); });
}

// ---- per move

void ObjGevelmoraneration::Clear() { removeStr_List.clear(); }

} // namespace game
