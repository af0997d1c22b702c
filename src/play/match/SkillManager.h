#pragma once
// The specials of the board: the skill hit that reaches one piece, the firing of a special by its kind
// and the routines that clear its row, column or 5x5 square, the colour-bomb queue and the double
// colour bomb, the combinations of two specials, and the busy flag that holds the board while a
// special plays. Plane flights and the boosters are still to come: a fired plane, the plane pairs and
// the effects are stand-ins (see the methods).
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "play/board/BoardGrid.h"
#include "play/match/AllSkillvelmoraType.h"
#include "play/pieces/Obj.h"
#include "play/pieces/SkilltarvinType.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace game {

// One entry of the colour-bomb queue: the bomb, the colour it clears (-1 the first idle candy's, 6 or
// more the most frequent), its swap partner's kind and the partner.
struct SkillQueueData {
    engine::Ref<Obj> obj;
    int type = 0;
    SkilltarvinType SkillType = SkilltarvinType::None;
    engine::Ref<Obj> targetObj;
    int64_t serial = 0;        // the bomb's set-up when it was queued
    int64_t targetSerial = 0;  // the partner's set-up when it was queued
};

// What one skill hit landed on, for a watcher of the board.
struct SkillHit {
    engine::Vec2 cell;                  // (row, column)
    SkilltarvinType kind = SkilltarvinType::None;
    std::string skillid = "";
    engine::Vec2 source{-1, -1};        // the special it came from; (-1, -1) none
    enum How { Hit, Removed, Tile } how = Hit;  // a skill hit, a routine's own removal, an under-tile's hit
};

// Specials, colour bombs and combinations of the board scene.
class SkillManager : public engine::Component {
public:
    static inline engine::Ref<SkillManager> insance;
    static inline double lastFeijiOne = engine::Clock::kNeverMs;  // game ms of this level's latest plane launch
    using Cells = std::vector<engine::Vec2>;
    using Rings = std::vector<Cells>;

    // A special as a routine started for it knows it: the piece, the number of its set-up, its cell,
    // its own skill id and type. A piece removed meanwhile, or pooled and set up anew, is no longer it.
    struct Special {
        engine::Ref<Obj> obj;
        int64_t serial = 0;
        engine::Vec2 cell{0, 0};
        std::string skillid = "";
        int type = 0;
        SkilltarvinType kind = SkilltarvinType::None;
        static Special Of(Obj* piece);
        // The same piece, still on the board; none once it was removed or set up anew.
        Obj* Here() const;
        // The same record, on the board or just removed (a source of hits); none once set up anew.
        Obj* Record() const;
        // Where it is drawn while it is the same record, else its cell's centre.
        engine::Vec3 World() const;
    };

    // The piece a routine started for, while it is still that piece on the board: the same set-up,
    // not removed, standing in the grid at its cell; else none.
    static Obj* SamePiece(const engine::Ref<Obj>& ref, int64_t serial);
    // The whole cell a piece stands on.
    static engine::Vec2 CellOf(const Obj& piece);

    // ---- hits and firing (SkillManager.cpp)
    // One skill hit on a live piece from the special obj (none: no source piece): a special older than
    // 800 ms fires, a younger one only goes back to None; anything else is removed with the kind.
    void RemoveObj(Obj* desObj, Obj* obj, SkilltarvinType isSkill, const std::string& skillid);
    // Fires a special by its kind (mailboxes and hats never fire).
    void TriggerSkill(Obj* obj);
    void TriggerStateStart();
    void Skill_Trigger(Obj* obj);
    // The common end of every special's routine: the busy flag goes and falls are asked for.
    void TriggerSkillEnd();
    // A special fires by itself (a tap, or a swap that lines nothing up).
    void Skill_ClickPoint(Obj* obj);
    // The targets of a colour bomb for the colour, each now WaitRemove; the under-tiles learn of them.
    ObjList FindSkillRemoveTarget(SkilltarvinType skillType, Obj* obj, int c_type);
    // One fresh removal id into the pieces; their cells, then the head cells, to the tile spread.
    void SetDownAffect(const ObjList& desObjs, const Cells& vector2s);
    // The effect of one activation at a world point and its cell.
    void BuildSkillFx(engine::Vec2 worldPos, engine::Vec2 pos, AllSkillvelmoraType skillType, int type, int path);
    void ObjDeviationAnim_Hv(engine::Vec2 pos, bool isH);
    void ObjDeviationAnim(engine::Vec2 worldPos);
    void ObjDeviationAnim_T(engine::Vec2 pos, engine::Vec2 worldPos);
    // The board camera shakes.
    void SkillUse_FX();
    // The control point of a curved flight: the midpoint pushed sideways (left of the flight for
    // orientation true) by half the distance divided by r.
    static engine::Vec3 GetCenterPost(engine::Vec3 start, engine::Vec3 end, int r, bool orientation);
    // The reservation grids, once the level is loaded.
    void InitArrays();

    // ---- boosters: empty until their work lands.
    engine::Routine Skill_PointRemove(engine::Ref<Obj> obj) { co_return; }
    engine::Routine Skill_LittleHV_PropsSkillUse(engine::Ref<Obj> obj, bool isL) { co_return; }

    // ---- obstacles after every move, and the cell test of a landing plane (SkillManagerObstacles.cpp)
    // Every trap of the board opens or closes (a trap key without its component is passed over).
    void ChangeHDJ();
    // Every "NDL2" piece stamped more than 5 s ago becomes "NDL1" again, with its picture (its type
    // stays); every stamp is read and forgotten.
    void ChangeDL();
    // A hit on the cell serves nothing the level still counts: false after the first flight (bcount
    // above 1), for a piece of a goal key, below a drop-down piece or frog of the column, on an
    // under-tile and under a grass, wall or lock-free shield cover.
    bool checkRenwu(float row, float column, int bcount);
    // The closing sweeps of the token boxes, once their kind's count is used up (SkillManagerBoxes.cpp):
    // every mailbox closes; every collector box goes with a puff (then falls are asked for); every
    // skill token box goes with a puff (its cells fill at the next fall).
    void CloseAllEmail();
    void CloseAllGT();
    void CloseAllFEID();

    // ---- clearing routines of single specials (SkillManagerLines.cpp); each returns the routine,
    // which the caller starts on this component.
    engine::Routine SkillRemoveIE_HV(engine::Ref<Obj> obj, Cells targetObjs, AllSkillvelmoraType skillType);
    engine::Routine SkillRemoveIE_LT(engine::Ref<Obj> obj, Cells targetObjs, AllSkillvelmoraType skillType);
    engine::Routine SkillRemoveIE_THVBIG(engine::Vec3 pos3, engine::Vec2 pos, Cells targetObjs,
                                         AllSkillvelmoraType skillType, std::string skillid);
    engine::Routine FlaySkillRemoveIE_LT(engine::Vec3 worldPos, engine::Vec2 pos, Cells targetObjs,
                                         AllSkillvelmoraType skillType);
    engine::Routine SkillRemoveIE_HVFly(engine::Vec3 worldPos, engine::Vec2 pos, Cells targetObjs,
                                        AllSkillvelmoraType skillType);
    // A fired plane. STAND-IN until the plane flights: it is removed with kind X_SKILL and id "0", and
    // its activity ends at once.
    void SkillRemoveIE_X(Obj* obj);

    // ---- colour bombs (SkillManagerBombs.cpp)
    void AddC_SkillQueue(SkillQueueData data);
    engine::Routine C_SkillLoopIE();
    engine::Routine C_SkillIE(SkillQueueData data);
    // The double colour bomb: obj1 the moved piece on its new cell, obj2 its partner.
    void AddBigC_Skill(Obj* obj1, Obj* obj2);
    engine::Routine IEAddBigC_Skill(Special obj1, Special obj2);
    // The square rings around a centre, innermost first, until the third empty one.
    void CC_SkillDesAllObj(int row_u, int col_l, int row_d, int col_r, Rings& list, int closeCount);
    engine::Routine CC_Des(Rings list);
    // The bottle burst around a cell: the same rings, all at once.
    void skillall(int row, int col);
    engine::Routine DesAll(Rings list);

    // ---- combinations of two specials (SkillManagerCombos.cpp); obj1 the moved piece
    void TriggerSkill_4(Obj* obj1, Obj* obj2);
    void TriggerSkill_5(Obj* obj1, Obj* obj2);
    void TriggerSkill_6(Obj* obj1, Obj* obj2);
    engine::Routine Skill_LittleHV(Special obj1, Special obj2);
    engine::Routine Skill_BigHV(Special obj1, Special obj2);
    engine::Routine Skill_Big_Tian(Special obj1, Special obj2);
    // The plane pairs. STAND-IN until the plane combinations: both pieces wait, obj2 then obj1 are
    // removed (L_SKILL for a plane with a wrapped special, X_SKILL for the others), and the activity
    // ends.
    void TriggerSkill_XX(Obj* obj1, Obj* obj2);
    void TriggerSkill_LX(Obj* obj1, Obj* obj2);
    void TriggerSkill_XH(Obj* obj1, Obj* obj2);
    void TriggerSkill_XV(Obj* obj1, Obj* obj2);

    // ---- what the board waits for
    // A routine of this component still runs (a clear, a combination, the bomb loop and its tail).
    bool RoutinesRunning() const;

    bool isCCSillIng = false;  // the colour-bomb queue or a double colour bomb runs (see SetCCRunning)
    std::deque<SkillQueueData> c_Skill_Queue;
    engine::RoutineHandle cSkillCor;  // the bomb loop; none when idle
    bool loseCSkill = false;          // from a run of bombs until 5 s after its queue ran empty
    bool loseCSkillfromove = false;   // the same, cleared 3 s earlier
    bool Skill_Big_Tianing = false;   // wrapped + wrapped runs
    bool Skill_BigHVing = false;      // striped + wrapped runs
    BoardGrid<bool> xArray;           // plane target reservations
    BoardGrid<bool> XNArray;          // cells reserved for the flyers of a bottle-nest burst
    bool skillXFlying = false;        // a plane flies
    double flytime = 0;

    // Told of every skill hit, in order (the test harness watches the board through it).
    std::function<void(const SkillHit&)> hitWatch;

protected:
    void Awake() override;

private:
    // Starts a routine of this component and keeps its handle for RoutinesRunning.
    void Run(engine::Routine routine);
    void Run(engine::Routine routine, engine::RoutineHandle& into);
    // One listed cell is hit: the piece standing there now, else the under-tile there.
    void HitCell(engine::Vec2 cell, Obj* source, SkilltarvinType kind, const std::string& id);
    // The under-tile of a cell without a piece takes the hit, if it has one.
    void HitTile(engine::Vec2 cell, const Obj* source, SkilltarvinType kind, const std::string& id);
    // A routine removes a piece it started for, unless that piece has gone meanwhile.
    void RemoveOwn(const Special& s, SkilltarvinType kind, const std::string& id);
    // A cell of a double bomb's ring or a bottle burst: its piece goes without firing, else its tile
    // is hit.
    void RingHit(engine::Vec2 cell, const std::string& id);
    void Watch(engine::Vec2 cell, SkilltarvinType kind, const std::string& id, const Obj* source, SkillHit::How how);
    // The routines of a row or column clear and of a wrapped blast for a special.
    engine::Routine LineClear(Special obj, Cells cells, AllSkillvelmoraType kind);
    engine::Routine LineWalk(engine::Vec3 from, engine::Vec2 cell, Cells cells, AllSkillvelmoraType kind, std::string id,
                             Special own);
    engine::Routine SquareBlast(Special obj, Cells cells, AllSkillvelmoraType kind);
    // A fresh skill id: the prefix, the millisecond, and "-" with a number from 10 to 99 unless bare.
    static std::string NewSkillId(const std::string& prefix, bool withNumber = true);
    // A plane pair's stand-in.
    void PlanePair(Obj* obj1, Obj* obj2, SkilltarvinType kind);
    // The bomb queue and the double bombs share isCCSillIng: it holds while either runs, so that the
    // first to end does not open the gates under the other.
    void SetCCRunning(bool queue, int doubles);

    std::vector<engine::RoutineHandle> routines_;
    bool bombQueueRuns_ = false;
    int doubleBombsRun_ = 0;
};

} // namespace game
