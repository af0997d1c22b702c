#pragma once
// The removal manager of the board: the match test of a piece and the special a shape makes, the
// removal pass that takes marked pieces off the board with their hits on covers, tiles and
// neighbouring obstacles, the final destruction of a piece with its goal credit, the leave operations
// of the goal pieces, the removal ids and the cascade sound.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "play/pieces/Obj.h"
#include "play/pieces/SkilltarvinType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace game {

class PoolManager;

// Matches, removals and goal credit of the board.
class RemoveManager : public engine::Component {
public:
    static inline engine::Ref<RemoveManager> instance;
    static inline int removeNumber = 0;  // the removal-id counter, reset with every move (Clear) and level

    // ---- match test (RemoveManagerMatch.cpp)
    // The match test of one piece; true when it was matched or a special was made. Always asks for a
    // removal pass, whose first sweep runs before this returns when none was running.
    bool CheckObj(Obj* piece);
    bool NewCheckObj(Obj* piece);
    // The best special of the piece's colour group, and the piece that becomes it (K None: none).
    void GetSkill(Obj* piece, SkilltarvinType& K, Obj*& S);
    // The special that one piece's own lines form.
    SkilltarvinType CheckSearchSkill(Obj* piece);
    // (row, col) is a corner of a 2x2 square of the type (a cell equal to (y_row, y_col) is judged by
    // the piece on (row, col)); pos gets the square's diagonal cell.
    bool Pd_FSkill(int row, int col, int type, int y_row, int y_col, engine::Vec2& pos) const;
    bool Pd_XSkill(int row, int col, int type, int y_row, int y_col) const;
    bool IsFSkill(std::span<const engine::Vec2> cells, int type, int n_row, int n_col, int y_row, int y_col) const;
    static bool FindObjByList(const ObjList& list, const Obj* obj);
    // Makes the chosen piece the special it was given, crediting icount pieces; false for none.
    bool Change(Obj* obj, int icount);
    // The match test of every piece, rows from the bottom; true when any matched.
    bool RefreshRemoveObj();

    // ---- removal passes and the hit protocol (RemoveManager.cpp)
    // The next removal id (the counter, then one more).
    static int GetRemoveNumber();
    // The level's set-up: nothing to prepare.
    void Init() {}
    // A new move: ids and the cascade count start again.
    void Clear();
    // The cascade sound: one step up (at most 12) and its sound.
    void removesound();
    // Asks for a removal pass: one runs at once when none runs; otherwise the running one goes once more.
    void AddRemobeDes();
    engine::Routine RemoveDes();
    // Removes or damages one piece; true when it went on to its final destruction.
    bool Remove(Obj* mObj, bool desGround, SkilltarvinType isSkill, bool playfx, const std::string& skillid, int downx,
                int downy, int crushindex);
    // Frogs above the cell lose this move's jump.
    void ClearQW(int x, int y);
    // The final destruction of a piece: goal credit, the key's effect, then off the board.
    void DesObjGame(Obj* obj, const std::string& lastKey, int crushindex, SkilltarvinType skilltype);
    // Off the board silently: no credit, sound or effect; the object back to the pool.
    void KillObj(Obj* obj);

    // ---- spreading tiles and the pieces that lay tiles as they go (RemoveManagerSpread.cpp)
    // Pieces held by a routine with the serial of their set-up, so that one taken meanwhile is skipped.
    using HeldPieces = std::vector<std::pair<engine::Ref<Obj>, int64_t>>;
    // A fresh removal id for the pieces, then the cell form over their cells.
    void SetDownAffect(const ObjList& desObjs);
    // The cascade sound; on a level with spreading tiles the first head cell holding a tile that
    // spreads lays its key under every target cell, hidden.
    void SetDownAffect(const std::vector<engine::Vec2>& vsPos, const std::vector<engine::Vec2>& headPos);
    // Jam shows on the cells one by one, 0.05 s apart (the first 0.05 s after the start).
    engine::Routine AffectIE(std::vector<engine::Vec2> objs1_Pos);
    // A grass piece taken off the board plants grass tiles around its cell while the cell holds it.
    void DesNZHUA1Obj(Obj* obj, int row, int col);
    // Grass tiles on the block around (x, y), each stamped now and growing in; the grass target grows
    // by their number (obj takes no part).
    void createcx(Obj* obj, int x, int y);
    // The planting of one grass tile: the first swells over the block and shrinks back, the others
    // pop in as it shrinks.
    void createdownani(engine::GameObject* tile, int index);
    // The pot taken off the board: the pieces of its row and column that a special may take are
    // removed one by one while jam shows along both lines.
    void RemoveMFG(Obj* pot);
    engine::Routine RemoveMFGIE(HeldPieces downAffect);
    // An "SJ" piece taken off the board: its connected group leaves one piece after the other.
    void RemoveSJ(Obj* piece);
    engine::Routine SjRemoveIE(HeldPieces objs);
    // A routine of spreading tiles, a pot or a group still runs.
    bool SpreadRunning() const;

    // ---- goal credit and leaving goal pieces (RemoveManagerCredit.cpp)
    void RenwuNewFly(Obj* _obj, int crushindex);
    // Every hit on a tile: the tile takes it, then, on a level of spreading or ice tiles, a buried
    // collectable on the cell that no ice covers any more leaves for its target. True when the tile went.
    bool DesDownAndCollect(int row, int col);
    void DesCollectObj(int row, int col);
    void DesJObj(int row, int col);
    void DesHObj(int row, int col);
    void DesS4Obj(int row, int col);
    void DesYUObj(int row, int col);
    void DesMBObj(int row, int col);
    void DesXNObj(int row, int col, const std::string& NXNkey);

    int RemoveDesCountPool() const { return removeDesCountPool; }
    int ComboCount() const { return comboCount; }

    engine::Ref<PoolManager> poolManager;  // set in the scene
    engine::RoutineHandle removeDesCor;    // the running pass; none when idle
    int removeDesCountPool = 0;            // another pass is due when above 0
    int comboCount = 0;                    // the cascade count of this move, 0 to 12
    int removeNumber_____ = 0;             // copy of the counter

protected:
    void Awake() override { instance = this; }

private:
    // The piece of a leave operation: its goal sound and flight come first, then it goes.
    Obj* LeavingPiece(int row, int col) const;
    void Leave(Obj* piece);
    PoolManager* Pool() const;

    void RunSpread(engine::Routine routine);

    // The pieces whose removal is under way: a pass that their own hits start (a cover beside them
    // breaks and frees a piece to test) leaves them to the removal that runs.
    std::vector<const Obj*> removing_;
    std::vector<const Obj*> destroying_;  // the pieces whose final destruction runs
    std::vector<engine::RoutineHandle> spreadRoutines_;
};

} // namespace game
