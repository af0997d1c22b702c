// Planes: a fired plane and the planes connected to it take off, each blasting its four neighbours;
// each plane object chooses a target of the level's goals, flies there on a curve and hits what it
// finds, or flies on when the cell no longer serves a goal. Carriers of the plane combinations fly the
// same way and deliver their blast, row or column. The reservation grid keeps two planes off one cell.
#include <cmath>
#include <exception>

#include "data/Ulti.h"
#include "play/BoardHud.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DownGeneration.h"
#include "play/board/DropManager.h"
#include "play/board/FloorObj.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/FxGeneration.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj_YS.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"

namespace game {

namespace {
constexpr double kBigGroupDelayMs = 300;  // a group of more than five planes chooses its targets late
constexpr size_t kBigGroup = 5;
constexpr float kLaunchGap = 0.025f;      // between the launches of one group
constexpr float kNeighbourWait = 0.2f;    // the take-off's blast of the four neighbours
constexpr double kOwnDropAfterMs = 600;   // the firing routine's own drop pass, after its take-off
constexpr float kChoiceRetry = 0.1f;
constexpr float kGrow = 0.1f;             // the plane object grows in
constexpr float kPulse = 0.01f;           // two pulses before the landing, the shrink at it
constexpr float kReleaseAfter = 3;        // a landing cell's reservation ends
constexpr float kPlaneDepth = -21, kCurveDepth = -23;
constexpr int kMaxFlights = 3;            // a plain plane re-targets on flights 0 to 2 only

engine::Vec2 Flat(engine::Vec3 p) { return {p.x, p.y}; }

// Where a flight lands: the floor object of the cell, else the cell's own place (a carrier sent to a
// cell without floor lands and blasts there).
engine::Vec3 LandingPoint(engine::Vec2 cell) {
    const int r = int(cell.x), c = int(cell.y);
    engine::Vec3 p = DatavelmoraManager::GetPositionByRowCol(r, c);
    if (const GridvelmoraGeneration* grid = GridvelmoraGeneration::instance.TryGet())
        if (const FloorObj* floor = grid->floorObjArray.Get(r, c, {}).TryGet()) p = floor->transform().position();
    p.z = kPlaneDepth;
    return p;
}

void AskForDrops() {
    if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(false);
}

// A blast's skill id: the game millisecond, made anew for each piece.
std::string MillisecondId() { return std::to_string(int64_t(engine::Clock::GameMs())); }
} // namespace

// ---- flags and reservations

bool SkillManager::PlaneInFlight() {
    const SkillManager* skills = engine::Expect(insance, __func__);
    return skills && skills->skillXFlying;
}

int SkillManager::PlanesInAir() const {
    int n = 0;
    for (const engine::Ref<engine::GameObject>& p : planes_) n += p.TryGet() && !p->IsDestroyPending();
    return n;
}

bool SkillManager::CheckFindX(int row, int col) const { return xArray.Get(row, col, false); }

void SkillManager::AddFindX(engine::Vec2 cell) {
    const int row = int(cell.x), col = int(cell.y);
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (grid && level) {
        const Obj* piece = grid->PieceAt(row, col);
        if (piece && piece->data.key == "NYS") {
            // The box over the cell gives one slot to the plane: on the piece, left, upper left, above.
            const int h = level->GribVisibleSize.height;
            const Obj* candidates[4] = {piece, col >= 1 ? grid->PieceAt(row, col - 1) : nullptr,
                                        col >= 1 && row + 1 < h ? grid->PieceAt(row + 1, col - 1) : nullptr,
                                        row + 1 < h ? grid->PieceAt(row + 1, col) : nullptr};
            for (const Obj* c : candidates)
                if (c && c->_Obj_YS) c->_Obj_YS->findRemove();
        }
    }
    if (xArray.Has(row, col)) xArray.at(row, col) = true;
}

engine::Routine SkillManager::IEDelFindx(engine::Vec2 cell) {
    co_await engine::WaitSeconds(kReleaseAfter);
    const int row = int(cell.x), col = int(cell.y);
    if (xArray.Has(row, col)) xArray.at(row, col) = false;
}

engine::Vec2 SkillManager::ChoosePlaneTarget() {
    engine::Vec2 target{-1, -1};
    try {
        target = Ulti::GetObjGround_X_Skill();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("plane target choice failed: ") + e.what());
        target = {-1, -1};
    }
    Watch(target, SkilltarvinType::X_SKILL, "", nullptr, SkillHit::Target);
    return target;
}

// ---- firing and take-off

engine::Routine SkillManager::SkillRemoveIE_X(engine::Ref<Obj> obj) {
    Obj* fired = obj.TryGet();
    if (!fired) co_return;
    if (fired->data.objState() != ObjState::RemoveOK) {
        skillXFlying = true;
        flytime = engine::Clock::GameMs();
        ObjList group;
        if (fired->data.objState() != ObjState::ReMoveIng) group.push_back(obj);
        fired->data.objState(ObjState::ReMoveIng);
        if (ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__))
            grid->IsObjGroundXAll(group, int(fired->data.pos.x), int(fired->data.pos.y));
        const int delay = group.size() > kBigGroup ? int(kBigGroupDelayMs) : 0;
        std::vector<Special> planes;
        for (const engine::Ref<Obj>& ref : group) planes.push_back(Special::Of(ref.TryGet()));
        for (const Special& plane : planes) {
            AudioManage::PlayME("quoltflyfly");
            SkillXPlay(plane, delay);
            co_await engine::WaitSeconds(kLaunchGap);
        }
    }
    co_await engine::WaitSeconds(0.01f);
    TriggerSkillEnd();
    while (engine::Clock::GameMs() - flytime < kOwnDropAfterMs) co_await engine::WaitSeconds(0.1f);
    AskForDrops();
}

void SkillManager::SkillXPlay(const Special& obj, int time) {
    // A plane removed meanwhile (by a line, a blast, an earlier plane) or pooled and set up anew is no
    // longer this plane: it does not fly.
    Obj* piece = SamePiece(obj.obj, obj.serial);
    if (!piece) return;
    const engine::Vec3 start = piece->transform().position();
    if (!piece->data.CXSKILL) SkillXplayNoFlay(obj, start, -1, -1);
    AudioManage::PlayME("quoltflyup");
    if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__))
        removal->Remove(piece, false, SkilltarvinType::X_SKILL, true, "0", -1, -1, 0);
    movetoRemoveX(start, SkilltarvinType::X_SKILL, 0, time);
}

void SkillManager::SkillXplayNoFlay(Obj* obj, int row, int col) {
    if (obj) SkillXplayNoFlay(Special::Of(obj), obj->transform().position(), row, col);
}

void SkillManager::SkillXplayNoFlay(const Special& obj, engine::Vec3 world, int row, int col) {
    if (row == -1) row = int(obj.cell.x);
    if (col == -1) col = int(obj.cell.y);
    BuildSkillFx(Flat(world), obj.cell, AllSkillvelmoraType::X_SKILL, obj.type, 1);
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return;
    const ObjList around = grid->IsObjGroundAllforX(row, col);
    if (around.empty()) return;
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
    std::vector<Special> listed;
    for (const engine::Ref<Obj>& ref : around) {
        Obj* p = ref.TryGet();
        if (!p) continue;
        if (level && level->isNQW && removal) removal->ClearQW(int(p->data.pos.x), int(p->data.pos.y));
        listed.push_back(Special::Of(p));
    }
    Run(IERemoveX4(std::move(listed)));
}

engine::Routine SkillManager::IERemoveX4(std::vector<Special> groundObjs) {
    co_await engine::WaitSeconds(kNeighbourWait);
    for (const Special& listed : groundObjs) {
        // Listed 0.2 s ago: a piece taken meanwhile (a plane of the group that has flown, a piece a
        // line removed) is not hit again, nor a pooled object that stands elsewhere now.
        Obj* piece = listed.Here();
        if (!piece || piece->data.key == "NXN" || piece->data.key == "NQW") continue;
        RemoveObj(piece, nullptr, SkilltarvinType::X_SKILL, MillisecondId());
    }
}

// ---- a plane object

void SkillManager::movetoRemoveX(engine::Vec3 startPos, SkilltarvinType _SkillType, int index, int time) {
    if (index == 1) startPos = startPos + engine::Vec3{0.3f, 0.3f, 0};
    else if (index == 2) startPos = startPos + engine::Vec3{-0.3f, 0.3f, 0};
    FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__);
    if (!fly || !fly->flyfeijiTemplate) return;
    engine::GameObject* plane = fly->flyfeijiTemplate->Instantiate(fly->flyParent.TryGet());
    plane->transform().SetLocalPosition({startPos.x, startPos.y, kPlaneDepth});
    plane->transform().SetLocalScale({1, 0, 0});
    engine::Tweens::Scale(plane, 1.0f, kGrow);
    std::erase_if(planes_, [](const engine::Ref<engine::GameObject>& p) { return !p.TryGet(); });
    planes_.emplace_back(plane);
    lastFeijiOne = engine::Clock::GameMs();
    Watch({startPos.x, startPos.y}, _SkillType, "", nullptr, SkillHit::Launch);
    AudioManage::PlayME("quoltflyfly");
    Run(feijioneIE(plane, _SkillType, time));
}

engine::Routine SkillManager::feijioneIE(engine::Ref<engine::GameObject> flyTr, SkilltarvinType _SkillType, int time) {
    while (engine::Clock::GameMs() - lastFeijiOne < double(time)) co_await engine::WaitSeconds(kChoiceRetry);
    const engine::Vec2 target = ChoosePlaneTarget();
    if (target.x >= 0) FJFlyx(flyTr, target, _SkillType, 0, false);
    else PlaneGone(flyTr);
}

void SkillManager::PlaneGone(engine::Ref<engine::GameObject> flyTr) {
    if (engine::GameObject* plane = flyTr.TryGet()) engine::GameObject::Destroy(plane);
    skillXFlying = false;
    AskForDrops();
}

void SkillManager::FJFlyx(engine::Ref<engine::GameObject> flyTr, engine::Vec2 topos, SkilltarvinType _SkillType, int flycount,
                          bool) {
    engine::GameObject* plane = flyTr.TryGet();
    if (!plane) {
        // The object went with its scene: nothing lands, but nothing may stay held either.
        skillXFlying = false;
        return;
    }
    const bool plain = _SkillType == SkilltarvinType::X_SKILL;
    if (!plain) AudioManage::PlayME("quoltfly2flay");
    const engine::Vec3 TopPos = LandingPoint(topos);
    const engine::Ref<SkillManager> self = this;
    // Grow, fly the curve, two pulses, land: a chain of tweens on the object, rerun from where it is
    // when the plane flies on.
    engine::Tweens::Scale(plane, 1.0f, kGrow).OnComplete([self, flyTr, topos, _SkillType, flycount, TopPos, plain] {
        engine::GameObject* p = flyTr.TryGet();
        if (!self || !p) return;
        AudioManage::Play3DME("quolttarget_fly");
        const engine::Vec3 from = p->transform().position();
        const float d = engine::Vec3::Distance(from, TopPos);
        engine::Vec3 control = GetCenterPost(from, TopPos, plain ? 2 : 4, Ulti::RandomInt(1, 10) < 5);
        control.z = kCurveDepth;
        const float duration = d * 0.045f + (plain ? 0.5f : 0.7f);
        engine::Tweens::Path(p, {control, TopPos}, duration, engine::PathType::CatmullRom, engine::PathMode::Full3D, 1)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, flyTr, topos, _SkillType, flycount] {
                engine::GameObject* q = flyTr.TryGet();
                if (!self || !q) return;
                engine::Tweens::Scale(q, 1.1f, kPulse).OnComplete([self, flyTr, topos, _SkillType, flycount] {
                    engine::GameObject* r = flyTr.TryGet();
                    if (!self || !r) return;
                    engine::Tweens::Scale(r, 1.1f, kPulse).OnComplete([self, flyTr, topos, _SkillType, flycount] {
                        if (!self) return;
                        if (_SkillType == SkilltarvinType::X_SKILL) self->LandPlane(flyTr, topos, flycount);
                        else self->LandCarrier(flyTr, topos, _SkillType);
                    });
                });
            });
    });
}

// ---- landings

void SkillManager::LandPlane(engine::Ref<engine::GameObject> flyTr, engine::Vec2 topos, int flycount) {
    const int row = int(topos.x), col = int(topos.y);
    StartRoutine(IEDelFindx(topos));
    Watch(topos, SkilltarvinType::X_SKILL, "", nullptr, SkillHit::Land);
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    Obj* P = grid ? grid->PieceAt(row, col) : nullptr;
    const bool U = Ulti::CheckObjNull_Down(row, col, false), C = Ulti::CheckObjNull_Top(row, col, false);
    bool flyOn = false;
    if (P && flycount < kMaxFlights) {
        const std::string& key = P->data.key;
        const bool servesNothing = checkRenwu(float(row), float(col), flycount) && key != "NGB" && key != "NMAOZI" &&
                                   key.find("DJ") == std::string::npos;
        flyOn = !U && !C && (key == "NXN" || key == "NQW" || servesNothing);
    } else if (!P) {
        flyOn = !U && flycount < kMaxFlights;
    }
    if (flyOn) {
        const engine::Vec2 target = ChoosePlaneTarget();
        if (target.x >= 0) FJFlyx(flyTr, target, SkilltarvinType::X_SKILL, flycount + 1, false);
        else PlaneGone(flyTr);
        return;
    }
    if (engine::GameObject* plane = flyTr.TryGet()) engine::Tweens::Scale(plane, 0.0f, kPulse);
    // Whatever the hit does, the plane's end must come: a flag left set would stop every fall.
    try {
        if (grid) grid->Clear();
        AudioManage::Play3DME("quoltflyhit");
        BoardHud::Get().PlaneHit();
        RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
        if (P) {
            P->data.objState(ObjState::ReMoveIng);
            if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__)) fx->Fx_XDown_Skill(Flat(P->transform().position()));
            Watch(topos, SkilltarvinType::X_SKILL, "0", nullptr, SkillHit::Hit);
            if (P->data.skillType != SkilltarvinType::None) {
                P->data.objState(ObjState::None);
                TriggerSkill(P);
            } else if (removal) {
                removal->Remove(P, true, SkilltarvinType::X_SKILL, true, "0", -1, -1, 0);
            }
        } else if (U && removal) {
            Watch(topos, SkilltarvinType::X_SKILL, "x", nullptr, SkillHit::Tile);
            removal->Remove(nullptr, true, SkilltarvinType::X_SKILL, true, "x", row, col, 0);
        }
        AskForDrops();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("plane landing hit failed: ") + e.what());
    }
    PlaneGone(flyTr);
}

void SkillManager::LandCarrier(engine::Ref<engine::GameObject> flyTr, engine::Vec2 topos, SkilltarvinType kind) {
    const int row = int(topos.x), col = int(topos.y);
    Watch(topos, kind, "", nullptr, SkillHit::Land);
    if (engine::GameObject* plane = flyTr.TryGet()) engine::Tweens::Scale(plane, 0.0f, kPulse);
    try {
        const engine::Vec3 F = LandingPoint(topos);
        BoardHud::Get().PlaneHit();
        if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__)) fx->Fx_XDown_Skill(Flat(F));
        if (kind == SkilltarvinType::L_SKILL || kind == SkilltarvinType::T_SKILL) {
            AudioManage::Play3DME("quolttnt3");
            Cells cells = Ulti::GetObjGround_L_Skill_Pos(row, col);
            cells.push_back({float(row), float(col)});
            Run(FlaySkillRemoveIE_LT(F, topos, std::move(cells), AllSkillvelmoraType::T_SKILL));
        } else if (kind == SkilltarvinType::H_SKILL) {
            AudioManage::Play3DME("quolthvhit");
            Run(SkillRemoveIE_HVFly(F, topos, Ulti::GetObjLittleH_Skill_Pos(row, col), AllSkillvelmoraType::H_SKILL));
        } else if (kind == SkilltarvinType::V_SKILL) {
            AudioManage::Play3DME("quolthvhit");
            Run(SkillRemoveIE_HVFly(F, topos, Ulti::GetObjLittleV_Skill_Pos(row, col), AllSkillvelmoraType::V_SKILL));
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("carrier landing failed: ") + e.what());
    }
    PlaneGone(flyTr);
}

} // namespace game
