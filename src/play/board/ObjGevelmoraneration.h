#pragma once
// The candy grid of the board: the live piece grid that every board part reads, its initial fill at
// level start, which gives every cell that holds a piece its key so that no random candy completes a
// line of three or a 2x2 square, then creates the pieces, and the column refill's batches of new
// pieces. It also judges the player's swaps, routes every hit on a piece to its effect (once per
// removal id), answers the neighbour and group queries of the hits, and plays the board-wide part of
// blasts.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "play/board/BoardGrid.h"
#include "play/board/CObj.h"
#include "play/board/ShuffleData.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace game {

class PoolManager;
class Obj_WJJ;
class obj_maozi;
enum class SkillTypeMax : int;

// Owner of the live piece grid.
class ObjGevelmoraneration : public engine::Component {
public:
    static inline engine::Ref<ObjGevelmoraneration> instance;
    static constexpr int kTries = 1001;  // draws per random cell, and runs of the whole fill
    static constexpr const char* kCreateError = "CreateError";

    // The fill at level start, after the layers: runs of ObjInit until one succeeds. Should every run
    // fail, one more run lets the cells that find no allowed draw take a plain one, with a warning.
    void Init();
    // One run; true when a random cell found no candy that fits and the fill must start again.
    bool ObjInit();
    // The key of one cell; "CreateError" when no candy fits.
    std::string ObjInstantiateInit(int row, int col);
    // A weighted candy for cell (row x, column y) completing no line and no square; "CreateError" when
    // 1001 draws found none.
    std::string RandomCandy(int x, int y, const std::string& mkey);
    // The key the no-match test sees at (row x, column y); "ERROR" off the board.
    std::string GetMapKey(int x, int y) const;
    // Creates one piece from the pool, on its cell at once.
    void ObjInstantiate(int row, int col, const std::string& skey, int iCreateSkillType, const std::string& index);
    static int RandomInt(int start, int end);
    // A weighted colour draw of the level's spawn list ("A" when no weight counts).
    std::string getRandKey() const;
    // The next scripted key of a column (bottom row of the drop grid first), or "".
    std::string getDropKey(int col);
    // ---- swaps (ObjGevelmoranerationSwap.cpp)
    // The two pieces' cells are the same or orthogonal neighbours.
    bool DistanceChecker(engine::GameObject* obj1, engine::GameObject* obj2) const;
    // The swap of the first-touched piece with its neighbour: true when it is accepted and a move is
    // to be spent; false when refused (both bounce back) or made as a developer free move.
    bool RuleChecker(engine::GameObject* obj1, engine::GameObject* obj2);
    // Exchanges the two pieces' cells in their records and in the grid.
    void SwapCandyPosition(Obj* jewel1, Obj* jewel2);
    // obj1 at the cell would have at least `count` pieces of its type in line (column or row).
    bool PD_CanRemove(Obj* obj1, engine::Vec2 pos, int count) const;
    // Starts the combination of a swapped pair of specials.
    void SkillTypePD(SkillTypeMax cType, Obj* obj1, Obj* obj2);
    // The match test of an accepted swap, 0.15 s later, of each piece whose line list (counted at the
    // swap) holds more than itself; then a special among them fires by itself.
    engine::Routine CandyProcess(ObjList list1, ObjList list2, engine::Ref<engine::GameObject> obj1,
                                 engine::Ref<engine::GameObject> obj2);
    // A special fires by itself: now (and a move is spent), or 0.15 s later.
    void ClickMoveSkill(Obj* obj, bool now = false);
    void ClickMoveSkill2(Obj* obj1, Obj* obj2);
    engine::Routine IEClickMoveSkill(engine::Ref<Obj> obj, int64_t serial);
    // The angle (degrees about z) of the swap effect from one cell towards another.
    static float GetDirRotationZ(engine::Vec2 pos, engine::Vec2 targetPos);
    // A swap's match test or a lone special's routine still runs.
    bool SwapRoutinesRunning() const;
    // A new move (or a plane landed): every removal id may hit every piece again.
    void Clear();
    // The piece object under a window point (the main camera's view, the pieces' layer); during a
    // tutorial step only the cells it guides answer. None for a hole, an empty cell or off the board.
    engine::GameObject* GetTouchObj(engine::Vec3 mouseposition) const;

    // ---- hits (ObjGevelmoranerationHits.cpp)
    // One hit on one piece; true when the caller is to destroy it.
    bool DesObjObj(const std::string& mainKey, Obj* obj, const std::string& removeStr, SkilltarvinType isSkill,
                   const std::string& skillid);
    // One hit on each neighbour of a plain match (a multi-cell obstacle on its anchor), once per id.
    void DesGroundObjObj(const std::string& mainKey, const ObjList& objs, const std::string& removeStr,
                         SkilltarvinType isSkill, const std::string& skillid);
    // The neighbours (left, right, above, below) that a removal of the key damages; empty for none.
    ObjList IsObjGround(int row, int col, const std::string& inkey1, SkilltarvinType _skill,
                        const std::string& skillid) const;
    // The neighbours a plane's blast takes (a special only 1000 ms after it was made); empty for none.
    ObjList IsObjGroundAllforX(int row, int col) const;
    // The planes connected to a cell that take off with it.
    void IsObjGroundXAll(ObjList& list, int row, int col);
    void AddXAll(ObjList& list, Obj* obj);
    // The connected group of a group block's key.
    void IsGroundBZ(ObjList& list, int row, int col, const std::string& bzkey);
    void AddBZAll(ObjList& list, Obj* obj, const std::string& bzkey);
    // The neighbours of a chain block's key.
    void IsGroundNT(ObjList& list, int row, int col, const std::string& ntkey);
    // The connected "SJ" pieces of one family, breadth first from the piece.
    ObjList GetGroundObjs_SJ(Obj* obj);

    // ---- board-wide effects of obstacles and emitters (ObjGevelmoranerationBoardEffects.cpp)
    // The candy box has burst at its position: four tokens turn plain candies into candy-box pieces.
    void tghfly(engine::Vec3 pos);
    // The "E" target is met on a level with hats: every hat closes, and the "E" candies go (silently,
    // 1 s later and again 2 s after that; no fall is asked for).
    void closeMaoziAll();
    engine::Routine removeAllz();
    // A credited piece of the key feeds a launcher of its colour: true when one took it (a candy flies
    // from the piece to it, none when the cell holds no piece any more).
    bool WJJfly(const std::string& key, int row, int col);
    // The first launcher of the key that still wants candies, by order 1 to 5, then list order; it
    // reserves one. None when none wants any.
    Obj_WJJ* clearWJJ(const std::string& key);
    // A hat's clear-down still runs.
    bool SweepRunning() const { return removeAllzCor.Running(); }
    engine::RoutineHandle removeAllzCor;

    // ---- blasts and conversions (ObjGevelmoranerationFx.cpp)
    // Every piece of the board is pushed away from the point.
    void ObjDeviationAnim(engine::Vec2 worldPos);
    // The pieces on the ring two cells around the cell are pushed away from the point.
    void ObjDeviationAnim_T(engine::Vec2 pos, engine::Vec2 worldPos);
    // The lines beside a row (isH) or column blast are pushed outward from the blast's cell.
    void ObjDeviationAnim_HV(engine::Vec2 pos, bool isH);
    // The removal animation of a key at a board position (none for a type without one).
    void FxRemoveObjEspecially(const std::string& key, engine::Vec2 position);
    // The removal animations of the candies and the colour bomb (types 0 to 6): the piece's picture,
    // fading.
    static constexpr int kRemoveAnimTypes = 7;
    static std::string RemoveAnimPath(int type);
    static void BuildRemoveAnimTemplate(engine::GameObject& g, int type);
    // One random uncovered, idle plain candy becomes a special of the kind; none when there is none.
    Obj* RangeChangeSkill(SkilltarvinType skillType);

    // ---- the shuffle (ObjGevelmoranerationShuffle.cpp): the movable pieces (uncovered candies and
    // the colour bomb, every special wherever it stands) are dealt anew on their cells, one move
    // planted for sure; a board where none can be planted is lost.
    // The request: true when the shuffle started. Refused while an effect shows, within 500 ms of a
    // chain block's removal, during a colour-bomb chain and while a shuffle runs.
    bool xipai();
    engine::Routine ShuffleIE();
    // The first junction that a cell of the list gives, trying the cells in list order; none when no
    // cell gives one.
    static std::optional<ShuffleData> FindJunction(const std::vector<engine::Vec2>& cells);
    // The level is lost at once: counted among the level's losses of a board no shuffle helps, the
    // loss panel, and the board takes no more touches.
    void Lose();
    engine::RoutineHandle shuffleRoutine;

    // The piece on a cell, or none (also for a cell off the board, or before the grid exists). Inline:
    // the fall planning and the move finder ask for thousands of cells per pass.
    Obj* PieceAt(int row, int col) const { return objArray.Has(row, col) ? objArray.at(row, col).TryGet() : nullptr; }

    // ---- the move finder (ObjGevelmoranerationTips.cpp): would moving obj1 into obj2's cell be a
    // move, counting only the lines obj1 makes there? Neither piece may stand under a cover. When a
    // test answers with the lines, warnObjs becomes the row run, then the column run (obj1 not in it).
    // Any move: obj1 is a special, or a line of count + 1 with the moved piece.
    bool PD_CanRemoveAndSkill(const Obj* obj1, const Obj* obj2, ObjList& warnObjs, int count) const;
    // The move makes the shape of that special: C_SKILL five in a line (warnObjs kept), T_SKILL two
    // lines of three, H_SKILL four in a line, X_SKILL a 2x2 square and no line.
    bool PD_CanRemoveSkill(const Obj* obj1, const Obj* obj2, ObjList& warnObjs, SkilltarvinType Skill) const;
    // The move makes a plain line of count + 1 (or swaps two specials).
    bool GetTipList(const Obj* obj1, const Obj* obj2, ObjList& warnObjs, int count) const;
    // A piece of obj1's colour stands beside obj2's cell (obj1's own cell aside). Without one, obj1
    // moved there lines nothing up: of the tests above only the square's and the special's can pass,
    // so a search over many pairs may leave the others out for such a pair.
    bool MayLineUp(const Obj* obj1, const Obj* obj2) const;

    // ---- the assist step's shape templates around a new cell, numbered in their order of trial
    // (ShapeTemplates.cpp): the "S" request, the colour bomb's lines, the T and L crossings.
    static std::map<int, std::vector<engine::Vec2>> GetSList(int row, int col);
    static std::map<int, std::vector<engine::Vec2>> GetCList(int row, int col);
    static std::map<int, std::vector<engine::Vec2>> GetTList(int row, int col);

    // ---- the refill (ObjGevelmoranerationRefill.cpp): one batch of new pieces for the listed cells
    // ("row,col,istate", istate 1 below a feeding hole): keys, assist shapes, colours, then the pieces,
    // each made above the top row of its column and falling into its cell.
    void BuildObj(const std::vector<std::string>& list);
    // A new batch grid with a key (or "@", colour open) for each listed cell.
    void DebugCreateObj(const std::vector<std::string>& list);
    // The idle candies of colour 0 to 5 on the board, as entries the assist shapes may take in.
    void FullObjInTempObj();
    // Makes every new entry of the batch, rows from the bottom, columns from the left.
    void CreateTopDropKey();
    // One new piece for (row, col), entered there at once, started above the board and falling in.
    Obj* ObjInstantiate_Top2(int row, int col, const std::string& key, bool centerDown);
    // Extra start height of a new piece in the column, to stack it above the column's last new piece
    // while that one is still above the top row; the new piece becomes the column's last.
    float GetTopBuildPos(int col, engine::GameObject* game);

    // ---- refill keys (ObjGevelmoranerationKeys.cpp)
    // The configured key of a new piece in the column: its scripted drop, the special columns of
    // level 100, the column rule; "" for none.
    std::string checkTopConfig(int col);
    // The key once the spawn budgets and the completed targets allow it; "" when refused.
    std::string GetDDOverKey(const std::string& key, int col);
    // The key's target is complete (remembered for the rest of the level).
    bool checkRW(const std::string& key);
    // A plain weighted draw in crush3 percent of the cases.
    bool getcrush3() const;
    // A colour for the cell completing no line of three and neither of two squares with the pieces
    // on the board.
    std::string getKeyNoCrush(int row, int col) const;
    // The key of the piece on (row x, column y); "ERROR" off the board or on an empty cell.
    std::string GetDropTmpKey(int x, int y) const;
    // One colour key of the spawn list, weights ignored ("" for an empty list).
    std::string geteasyRandKey() const;
    // Colours every cell of the batch still open.
    void FullInRand();
    // What a batch key makes: the piece key and the create id of its special (-1 none).
    struct TopDropPiece {
        std::string key = "";
        int createSkill = -1;
    };
    static TopDropPiece GetTopDropPiece(const std::string& batchKey);

    // ---- assist shapes (ObjGevelmoranerationAssist.cpp): while the assist meter is above 1.0, new
    // cells are coloured so that they land as shapes the match engine turns into specials.
    void CreateSkill();
    std::string GetRSKill() const;   // one weighted draw of a kind letter ("X" when none counts)
    SkilltarvinType getRskillT();    // a draw, kept in skill, as a kind
    void CreateAllSkill(CObj& cell, int row, int col, SkilltarvinType kind);
    bool Create_XSkill(CObj& cell, int row, int col);
    bool Create_HSkill(CObj& cell, int row, int col);
    bool Create_VSkill(CObj& cell, int row, int col);
    bool Create_CSkill(CObj& cell, int row, int col);
    bool Create_TSkill(CObj& cell, int row, int col);
    bool CreateS_(CObj& cell, int row, int col);
    // The key a template's cells can share, or "" when it does not fit.
    std::string CheckSKillE(const std::vector<engine::Vec2>& cells) const;
    void SetAtKey(const std::vector<engine::Vec2>& cells, const std::string& key);
    // An idle special stands left of, right of or below the cell.
    bool groudSkill(const CObj& cell, int row, int col) const;
    bool CheckIsSkill(const std::vector<engine::Vec2>& cells) const;
    void skillCut();  // one shape paid: the meter goes down by 1.0
    // The columns of a row in the order the assist step visits them: from the middle outwards.
    static std::vector<int> VisitOrder(int width);

    engine::Ref<PoolManager> poolManager;  // set in the scene
    bool isInitEnd = false;
    std::optional<std::vector<engine::Ref<obj_maozi>>> AllMaozi;  // none until the first hat
    BoardGrid<engine::Ref<Obj>> objArray;
    BoardGrid<std::string> CreateobjArray;
    BoardGrid<std::optional<std::string>> _ObjArray;  // keys of the fill; none = no piece
    BoardGrid<CreateSkvelmoraillType> _objSkillArray;
    std::vector<engine::Ref<engine::GameObject>> buildColLastGameDic;  // the last piece made per column
    // The removal ids that hit each piece this move, by the piece's serial number (a pooled object set
    // up again is a new piece and starts with none).
    std::map<int64_t, std::vector<std::string>> removeStr_List;
    BoardGrid<std::optional<CObj>> cobjArry;
    bool Sskill = false;
    std::string skill = "";
    std::optional<ShuffleData> shuffleData___;  // the junction the last shuffle planted
    bool checkstate = true;
    std::map<int, std::string> topdwontemp;
    bool createskill = false;
    std::vector<std::string> rwoklist;
    std::vector<bool> xnColumns;  // this batch placed an "NXN" in the column
    std::vector<engine::RoutineHandle> swapRoutines;  // match tests and lone specials of swaps

protected:
    void Awake() override { instance = this; }
    // The developer key Q loses the level at once, while the debug switch is on.
    void Update() override;

private:
    // The piece layer's fields of every cell, read once per fill.
    struct CellText {
        std::string key = "", field2 = "", field3 = "";
        std::string mapKey = "";   // field 0 as the no-match test sees it
        bool hole = false;         // no floor: no piece
        bool startsEmpty = false;  // a random cell on floor "K"
    };
    void ReadCells();
    const CellText& Cell(int row, int col) const { return cells_.at(row, col); }
    // Refused, accepted by a line or a pair, by a square, or with a special alone.
    void RefuseSwap(Obj& a, Obj& b);
    void MovePair(Obj& a, Obj& b);
    void SwapEffect(engine::Vec2 from, engine::Vec2 to);
    void KeepRoutine(engine::RoutineHandle handle);
    // The list of a ledger entry, made on first use.
    std::vector<std::string>& Ledger(const Obj& obj) { return removeStr_List[obj.serial()]; }
    const std::string& MapKey(int x, int y) const;
    // A piece object from the pool, entered on the cell (not yet set up); none without a pool.
    Obj* PlacePooledPiece(int row, int col);
    bool Fits(const std::string& k, int x, int y, const std::string& mkey) const;

    BoardGrid<CellText> cells_;
    BoardGrid<std::string> seen_;  // per cell of this run: the key chosen, else the level's field 0
    bool fallback_ = false;  // the last run: a cell that finds no fitting draw takes a plain one
    std::vector<std::string> plainCells_;
};

} // namespace game
