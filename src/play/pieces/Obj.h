#pragma once
// The piece on an occupied cell of the board: its record, its pictures and the obstacle made under it,
// its planned fall, its same-colour run scans, and the motions it asks of its animation component.
#include <cstdint>
#include <string>
#include <vector>

#include "play/pieces/ObjState.h"
#include "play/pieces/SkilltarvinType.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
class Template;
} // namespace engine

namespace game {

class ObjAnimManager;
class Obj_Strawberry;
class Obj_panzi;
class obj_blq;
class Obj_YS;
class Obj_BP;
class Obj_NW;
class Obj_TM;
class Obj_CX;
class obj_tgh;
class Obj_NT;
class Obj_BZ;
class obj_deng;
class Obj_WJJ;
class Obj_DJ;
class Obj_XDJ;
class Obj_EScript;
class ob_feid;
class obj_GT;
class Obj_NG;
class Obj_YC;
class Obj_HDJ;
class Obj_MQ;
class obj_maozi;

class Obj;
// Pieces in the order a scan or a query found them.
using ObjList = std::vector<engine::Ref<Obj>>;

// One piece of the board.
class Obj : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "board/Obj";
    static constexpr int kLayer = 8;         // the touch query looks at this layer only (mask 256)
    static constexpr int kRestOrder = -9;    // a piece at rest
    static constexpr int kNoColourType = 100;  // a special made with an explicit kind
    // The piece object: the piece, its animations, a cell-sized touch area, the picture holder
    // "imgTr" with the picture, a hidden highlight and "otherObj", the parent of what is made under it.
    static void BuildTemplate(engine::GameObject& g);
    // The picture of a special: the overlay over a neutral base (the piece colours the base when it has
    // a colour), or, with onBase false, the overlay alone as the whole piece (the colour bomb).
    static void BuildSkillTemplate(engine::GameObject& g, const std::string& overlay, bool onBase);

    // The piece's record: created anew at every set-up, so nothing of a pooled object's last use stays.
    class Data {
    public:
        // A request for None is ignored while the piece waits to be removed.
        ObjState objState() const { return objState_; }
        void objState(ObjState state) {
            if (state == ObjState::None && objState_ == ObjState::WaitRemove) return;
            objState_ = state;
        }
        // Sets the state whatever it was (a fresh special that is hit goes back to None even out of
        // WaitRemove).
        void objStateDirect(ObjState state) { objState_ = state; }

        int type = 0;  // colour 0 to 5, 6 the colour bomb, 100 a special without colour, else a picture index
        bool qw = false;      // a frog
        bool qwTiao = false;  // the frog jumps after the next move
        std::string clearkey = "";  // the target it counts for when it leaves the board
        bool isMyObj = false;
        bool objfly = false;
        std::string key = "";
        bool CXSKILL = false;  // a plane made by a colour bomb's beam
        engine::Vec2 pos{0, 0};  // the cell: x the row, y the column
        SkilltarvinType skillType = SkilltarvinType::None;
        SkilltarvinType nowSkillType = SkilltarvinType::None;
        bool isAddQueueC = false;
        engine::Vec2 portalPos{-1, -1};  // the receiving end it jumps to; (-1, -1) none
        std::string removeStr = "";
        std::string skillid = "";
        bool buildNotDrop = true;  // not yet entered in the grid
        int defOrderLayer = -10;
        int guideOrderLayer = -10;
        double jdremovetime = engine::Clock::kNeverMs;  // game ms when the cover over an "NJD" broke
        bool drop = true;
        bool drop2 = true;
        bool b_ByGroundRemove = false;
        bool b_RemoveBySkill = false;
        bool b_RemoveByGroundSkill = false;
        bool b_Change = false;
        bool can_Des = true;
        bool waitSkillTwoRemove = false;
        bool portalDropIng = false;
        bool changeSkillMove = false;
        bool enterGame = true;
        std::vector<engine::Vec2> portalEnds;  // receiving ends taken since the last move request

    private:
        ObjState objState_ = ObjState::None;
    };

    // ---- set-up and pictures
    // Sets the piece up on a cell for a level key, with the special of a create id (1 row, 2 column,
    // 3 L, 4 plane, 5 colour bomb; others none). `_index` is not used.
    void Init(int row, int col, std::string key, int iCreateSkillType, std::string _index);
    // The piece table's row of a level key: a lucky bag's key carries its letter after "NFD".
    static std::string TableKey(const std::string& key) {
        return key != "NFD" && key.find("NFD") != std::string::npos ? "NFD" : key;
    }
    void InitData();
    void Init_data(const std::string& key, int row, int col, int type);
    void InitObjSprite(const std::string& key, int row, int col, int type);
    void InitCrevelmoraateSkill(int iCreateSkillType);
    // The pictures a piece kind's set-up chooses from: the piece's own picture of its type with its
    // highlight, or the colour bomb's template.
    void ShowOwnPicture(int type);
    void ShowColourBomb();
    void clearChild();
    // which 1 sets the order of play, any other value the tutorial's; the larger one shows.
    void SetOrderLayer(int which, int order);
    // A layered piece loses a layer: it becomes `key`.
    void RefreshKeyImg(std::string key);
    // Makes the piece a special of the kind (None keeps the kind it has): with sound, its creation sound
    // and, unless cline, icount goal credits from its cell; with cline a line kind turns when its line
    // already holds one; with cleardown the tile under it takes a hit.
    void ChangevelmoraToSkill(SkilltarvinType newSkill, bool sound, int icount, bool cline, bool cleardown);

    // ---- conversions, frog jumps and collection tests (ObjConversions.cpp)
    // A piece of a match flies into the special made at (x, y) and is removed on the way.
    void ChangeSkillMove(float x, float y, int index);
    void ChangeSkillMoveEnd(int index);
    // A candy becomes another piece: a blue candy "E", a generator's "NNG2", a candy box's "TGH1", a
    // falling token "NXN".
    void changeZ();
    void changeNG();
    void changeNTGH();
    void changeXN();
    // The frog jumps up one cell after a move, changing places with the piece above.
    void QWTiao();
    engine::Routine IETiao();
    void MoveToQW(engine::Vec3 position);
    void MoveToqw2(engine::Vec3 position);
    // The collection tests of a fish (level type 4, rows 0 and 1) and of a falling token or frog (at the
    // bottom), and their forms 0.3 s later.
    void TriggerH();
    void TriggerXN();
    void TriggerHIe();
    void TriggerXNIe();

    // ---- multi-cell obstacles (ObjRelays.cpp)
    // The anchor cell of the obstacle the piece's cell belongs to, from the cell's anchor tag in the
    // level layout ("1" itself, "2" left, "3" above, "4" above-left); may lie off the board.
    engine::Vec2 GetPanziObjPos() const;
    engine::Vec2 GetStrawberryObjPos() const;
    // The piece holding the component of the 2x2 obstacle this piece belongs to, found from its cell:
    // the piece itself, or one step left, up-left or up; none when no cell of the walk holds it (the
    // hit is lost), or when the piece has left the board.
    Obj* Walk2x2(bool (*holds)(const Obj&));
    // The piece holding the lamp this piece belongs to: the piece itself, or the first of the eight
    // cells left of and above it (within two cells) that holds it; none as for Walk2x2.
    Obj* Walk3x3(bool (*holds)(const Obj&));
    // On the anchor: destroys the pieces of the side x side obstacle it heads and empties its cells at
    // once (the objects go at the end of the frame).
    void ClearObstacle(int side = 2);
    // The hits handed to the obstacles' components, and the clear-down of an obstacle its component
    // reports finished.
    void RemovePANZI(bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    void RemoveBQL(bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    void RemoveTM(bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    void RemoveCX(bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    void RemoveBP(const std::string& mainKey, bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    void RemoveNW(const std::string& mainKey, bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    void RemoveYS(const std::string& mainKey, bool skillRemove, const std::string& skillid);
    void RemoveNTGH(bool skillRemove, const std::string& skillid);
    void RemoveDeng(const std::string& mainKey, bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    engine::GameObject* RemoveCM();
    void DP_RemoveCMCount();
    void DP_RemovePANZICount();
    void DP_RemoveBQLCount();
    void DP_RemoveTMCount();
    void DP_RemoveCXCount();
    void DP_RemoveTGHCount();
    void DP_RemoveYSCount();
    void DP_RemoveBPCount();
    void DP_RemoveNWCount();
    void DP_RemoveDengCount();
    // The colour bottle's burst, on its anchor: once per bottle, 2 s after it filled.
    engine::Routine IERmoveBP();
    // The chain blocks (Obj_NT.cpp): a hit, the emptied block's first removal 0.5 s later, and the
    // wave that takes the blocks of its key joined to it, each after `time` (key "NNT" or "NNT2").
    void RemoveNT(bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    void RemoveNT2(bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    void DP_RemoveNTCount(const std::string& key);
    engine::Routine IERmoveNT(std::string key);
    void RmoveNT(const std::string& key, float time);
    engine::Routine IEremoveNT(std::string key, float time);
    // The group blocks (Obj_BZ.cpp).
    void RemoveBZ(bool skillRemove, const std::string& skillid);
    void RemoveBZ2(bool skillRemove, const std::string& skillid);
    void DP_RemoveBZCount();
    void DP_RemoveBZCount2();
    // The drills (Obj_DJ.cpp, Obj_XDJ.cpp): a hit on a head or a body goes to its drill.
    void RemoveJD();
    void DP_RemoveDJCount(Obj_DJ& drill);
    void RemoveXJD(bool isskill, const std::string& skillid);
    void DP_RemoveXDJCount();
    // The one-cell charging obstacles: the magic ball counts a hit, a hat takes addcount fills.
    void RemoveMQ();
    void RemoveMaozi(int crushindex, int addcount);

    // ---- same-colour runs: the pieces of `type` that would line up with one at Pos (x the row, y the
    // column), nearest first. typeY 1 counts idle pieces only. A walk stops at the caller's own column
    // (its own row for the vertical walks), so a swap test counts only pieces that stay in place.
    ObjList GetLeft(engine::Vec2 Pos, int type, int typeY) const;
    ObjList GetRight(engine::Vec2 Pos, int type, int typeY) const;
    ObjList GetTop(engine::Vec2 Pos, int type, int typeY) const;
    ObjList GetBot(engine::Vec2 Pos, int type, int typeY) const;
    // The line through Pos, left to right (top to bottom for GetCol), with bonus in the middle; empty
    // when neither side has a piece.
    ObjList GetRow(engine::Vec2 Pos, int type, Obj* bonus, int typeY) const;
    ObjList GetCol(engine::Vec2 Pos, int type, Obj* bonus, int typeY) const;
    ObjList GetRowTip(engine::Vec2 Pos, int type, Obj* bonus, int typeY) const;
    ObjList GetColTip(engine::Vec2 Pos, int type, Obj* bonus, int typeY) const;

    // ---- motion requests, played by the animation component
    void MoveTo(engine::Vec3 position);
    void MoveEnd(bool qw);
    // A refused swap with the other piece's object: out and back, once.
    void SetBackAnimation(engine::GameObject* other);
    void SwithOutEnd();
    void Center();
    // Blast nudges; never for a covered piece or one that does not fall.
    void ObjDeviationAnim(engine::Vec3 point);
    void ObjDeviationAnim_HV(engine::Vec2 direction, int i);
    void CloseShuffleAnim(engine::Vec3 position);
    void CloseShuffleAnimEnd();
    void PlaySkillC_ShakcAnim();
    void Close_Shake();
    void ClearSize();
    void SetRemoveStr(const std::string& id);
    // Where the piece is drawn in the board container, also while it moves.
    engine::Vec3 GetImgPostion() const;

    // ---- falls (ObjDrops.cpp). The whole fall is planned at once: straight down, diagonal slides,
    // pass-through holes and portals; every step moves the piece in the live grid at once, and
    // dropPath collects the cells that the fall then plays. True when the piece moves.
    bool FindAllDropPath();
    // Plays the planned cells, unless the piece falls already (they wait for the current path's end),
    // is on its way out, not yet placed, or has nothing planned. isNew: made above the board.
    void DropPath(bool isNew);
    // The landing: a sound, the collection of fish and drop-down pieces, else 0.15 s later the match
    // test, and a new pass when it matched nothing.
    void DropEnd();
    engine::RoutineHandle dropEndWait;  // the landing's 0.15 s wait

    // The number of the piece's last set-up: a fresh one each time a pooled object is set up, counted
    // for the whole run, so that no two set-ups share one.
    int64_t serial() const { return serial_; }

    int GoCenter = 0;
    engine::Ref<ObjAnimManager> animManager;
    engine::Ref<engine::GameObject> imgTr;  // the picture holder
    engine::Ref<engine::SpriteRenderer> img;
    engine::Ref<engine::SpriteRenderer> lightObj;
    engine::Ref<engine::GameObject> otherObj;
    engine::Ref<Obj_Strawberry> strawberryObj;
    engine::Ref<Obj_panzi> _Obj_panzi;
    engine::Ref<obj_blq> _Obj_blp;
    engine::Ref<Obj_YS> _Obj_YS;
    engine::Ref<Obj_BP> _Obj_BP;
    engine::Ref<Obj_NW> _Obj_NW;
    engine::Ref<Obj_TM> _Obj_TM;
    engine::Ref<Obj_CX> _Obj_CX;
    engine::Ref<obj_tgh> _Obj_TGH;
    engine::Ref<Obj_NT> _Obj_NT, _Obj_NT2;
    engine::Ref<Obj_BZ> _Obj_BZ, _Obj_BZ2;
    engine::Ref<obj_deng> _obj_deng;
    engine::Ref<Obj_WJJ> _Obj_WJJ;
    engine::Ref<Obj_DJ> _Obj_DJ;
    engine::Ref<Obj_DJ> MainDJ;
    engine::Ref<Obj_XDJ> _Obj_XDJ, MainXDJ;
    double SkillTime = engine::Clock::kNeverMs;  // game ms when it became a special by a match or a lucky bag
    engine::Ref<Obj_EScript> objscr;
    engine::Ref<ob_feid> _feidie;
    engine::Ref<obj_GT> objGt;
    engine::Ref<Obj_NG> objNG;
    engine::Ref<Obj_YC> objYC;
    engine::Ref<Obj_HDJ> objHdj;
    engine::Ref<Obj_MQ> obj_MQ;
    engine::Ref<obj_maozi> _obj_maozi;
    engine::Ref<engine::SkeletonAnimation> currentAnim;
    engine::Ref<engine::SkeletonAnimation> hv_idleAnim;
    std::string fdconfig = "R";  // the lucky bag's letter
    Data data;
    engine::Ref<engine::SkeletonAnimation> renwuani;
    std::vector<engine::Vec3> dropPath;  // planned fall: (row, column, depth) per step
    double dltime = -20000;  // game ms when the key became "NDL2"
    bool bremove = false;

protected:
    void Awake() override;

private:
    // Fall planning steps; dir +1 is the slide to the right, -1 to the left.
    bool IsPortal();
    bool FindDrop();
    int FindDownObj() const;  // the lowest cell of the straight fall, or -1
    bool RightDownMove() { return SlideDown(1); }
    bool LeftDownMove() { return SlideDown(-1); }
    bool SlideDown(int dir);
    bool PdUpCanRightDownMove(int row, int col) const { return MayTrySlide(row, col, 1); }
    bool PdUpCanLeftDownMove(int row, int col) const { return MayTrySlide(row, col, -1); }
    bool MayTrySlide(int row, int col, int dir) const;
    enum class SlideStep { End, Cancel, Accept };
    // One candidate cell of a slide (the same test either way; the board's edge ends both).
    SlideStep FindDownRightObj(int row, int col) const { return SlideCandidate(row, col); }
    SlideStep FindDownLeftObj(int row, int col) const { return SlideCandidate(row, col); }
    SlideStep SlideCandidate(int row, int col) const;
    void RefreshPos(int row, int col);
    engine::Routine DropEndIEWait();

    static int BoardHeight();
    Obj* PieceAbove() const;
    // One walk of a run scan, a cell at a time by (dRow, dCol).
    ObjList Walk(engine::Vec2 Pos, int type, int typeY, int dRow, int dCol) const;
    // The picture of a type, or none (logged once per type) when the registry has none.
    void ShowPicture(int type);
    void ClearPicture();
    // The template of a special kind under otherObj, its base in the piece's colour.
    void ShowSkill(SkilltarvinType kind);
    engine::GameObject* MakeUnder(const engine::Template* tpl);
    void ForgetLastUse();
    // The table's falling and removal flags and the target of a key.
    void TakeTableRow(const std::string& key);
    // The candy becomes the table piece of key, drawn as type.
    void BecomeTablePiece(const std::string& key, int type);

    int64_t serial_ = 0;
};

} // namespace game
