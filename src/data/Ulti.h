#pragma once
// Static helpers used across the game: clocks, random draws, shuffles and booster/reward conversions.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/PropsSkillType.h"
#include "data/RewardType.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"

namespace game {

class Obj;
enum class SkilltarvinType : int;
enum class SkillTypeMax : int;
struct ShuffleData;

// Game-wide static helpers; never instantiated.
class Ulti {
public:
    Ulti() = delete;

    // Clocks. "Local" is the device's date and time taken as a plain date-time (zone offset kept in).
    // Decimal text of the local seconds since 1970, rounded to nearest with halves to even.
    static std::string GetTimeStamp();
    // Local seconds since 1970 as 32 bits (saturates once it no longer fits, from 2038 on).
    static int GetNowTime();
    // Local seconds since 0001-01-01 00:00.
    static int64_t GetCurrentSecond();
    // UTC milliseconds since 1970, a whole number.
    static double gethaomiao();
    // Local date "yyyyMMdd".
    static std::string GetNowTime_Day();
    // Local time of day "HH_mm_ss".
    static std::string GetNowTime_Hours();

    // Random integer in [start, end): five engine draws, one of them picked by a sixth draw.
    static int RandomInt(int start, int end);

    // The parts of a text between its separators, empty ones included ("a||b" gives "a", "", "b").
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    // In-place forward shuffles; each returns the list it was given.
    // Cells are (row, column) pairs; j is drawn with RandomInt.
    static std::vector<engine::Vec2>& RObjV(std::vector<engine::Vec2>& list);
    // Cells again, but each step draws j from a fresh general-purpose generator, seeded from the
    // engine's seed stream: the same seed gives the same order.
    static std::vector<engine::Vec2>& UpsetArr(std::vector<engine::Vec2>& list);
    // Pieces (any element type but cells); j is drawn with RandomInt.
    template <class T>
    static std::vector<T>& UpsetArr(std::vector<T>& list);

    // Backward shuffle of the first `length` items (a negative length means all of them); the items
    // from index length on stay in place. A length beyond the array throws std::out_of_range.
    template <class T>
    static void Shuffle(std::span<T> array, int length);
    template <class T>
    static void Shuffle(std::vector<T>& array, int length) { Shuffle(std::span<T>(array), length); }

    // Booster type <-> reward type, plain arithmetic on the numbers.
    static RewardType PropsToRewardType(PropsSkillType t);
    static RewardType PropsToRewardType(PlayPropsSkvelmoraillType t);
    static PropsSkillType RewardTypeToProps(RewardType r);
    static PlayPropsSkvelmoraillType RewardTypeToPlayProps(RewardType r);

    // Board queries, defined with the match engine (UltiBoard.cpp).
    // A new list: l1 from its last piece to its first, then bonus when given, then l2 in order.
    static std::vector<engine::Ref<Obj>> ListPlus(const std::vector<engine::Ref<Obj>>& l1,
                                                  const std::vector<engine::Ref<Obj>>& l2, Obj* bonus);

    // Board queries of the match test, the swaps and the goal credit (UltiMatch.cpp).
    // The neighbours of the piece's type, below, above, left, right.
    static std::vector<engine::Ref<Obj>> GetObjGround(const Obj& obj);
    // The occupied neighbours of any type, below, above, left, right.
    static std::vector<engine::Ref<Obj>> GetObjGround_NoType(const Obj& obj);
    // Cell (row x, column y) is on the board, has a floor and a piece; with isCandy the piece must also
    // be a candy (type 6 or less, or 99 or more).
    static bool CheckCandyNull(int x, int y, bool isCandy);
    // The names of two kinds, the smaller value first, joined by "_" ("H_SKILL_V_SKILL").
    static std::string GetSkillStr(SkilltarvinType skillType1, SkilltarvinType skillType2);
    // The combination that two pieces' kinds make; None unless both are specials.
    static SkillTypeMax PD_IsCSkill(const Obj& obj1, const Obj& obj2);
    // A goal key whose credit counts at once, without a flight.
    static bool isNotFly(const std::string& key);

    // Skill areas (UltiAreas.cpp): the cells or pieces a special, a combination or a booster acts on,
    // in the order they are hit. Cells are (row, column); `isCandy` has no effect.
    // The cell takes a skill hit: on the grid and holding a tile or a piece; a cover that skills hit
    // takes it, else an empty cell's tile does, else the piece's own flag decides.
    static bool CheckGroudHVT_Skill(int x, int y, bool isCandy);
    // The cell is on the grid and holds a piece.
    static bool CheckObjNull_Skill(int x, int y, bool isCandy);
    // A row clear from (x, y): its own cell, then outward, left before right at each distance.
    static std::vector<engine::Vec2> GetObjLittleH_Skill_Pos(int x, int y);
    // A column clear from (x, y): its own cell, then outward, below before above at each distance.
    static std::vector<engine::Vec2> GetObjLittleV_Skill_Pos(int x, int y);
    // The 5x5 square around (x, y) without its centre: the inner ring, then the outer one.
    static std::vector<engine::Vec2> GetObjGround_L_Skill_Pos(int x, int y);
    // The area of up to 9x9 around the piece's cell, grown ring by ring through hittable cells.
    static std::vector<engine::Vec2> GetObjBigGround_Tian9_9(const Obj* obj);
    // The same around the cell (x, y), for a centre whose piece has gone.
    static std::vector<engine::Vec2> GetObjBigGround_Tian9_9(int x, int y);
    // One growth step from (x, y): its hittable neighbours not yet in objListAll, appended to it.
    static std::vector<engine::Vec2> FindeGroudT9_9(std::vector<engine::Vec2>& objListAll, int x, int y);
    // The pieces standing in the cells now, in the cells' order.
    static std::vector<engine::Ref<Obj>> getObjforList(const std::vector<engine::Vec2>& objs1);
    // The row and column boosters: every piece of the piece's row, left to right, and of its column,
    // top to bottom.
    static std::vector<engine::Ref<Obj>> GetObjLittleH_PropsSkill(const Obj* obj);
    static std::vector<engine::Ref<Obj>> GetObjLittleV_PropsSkill(const Obj* obj);
    // The pieces that take a skill hit now, each set to WaitRemove, in list order: those that skills
    // hit and that are not already on their way out, and every piece of type 7 or more whatever its
    // state. Pieces gone since they were listed are left out.
    static std::vector<engine::Ref<Obj>> RemoveState(const std::vector<engine::Ref<Obj>>& objList);

    // A colour bomb's candidates for the colour c (UltiColourBomb.cpp): the uncovered pieces without a
    // special, rows from the bottom, columns from the left. c -1: the colour of the first idle candy;
    // 0 to 5: that colour's pieces in any state; 6 or more: the most frequent colour's (a tie goes to
    // the higher colour). On a level of type 11: a random quarter of them all, whatever their colour.
    static std::vector<engine::Ref<Obj>> GetObj_C_Skill(int c);

    // Neighbour and junction queries (UltiQueries.cpp). Neighbours come below, above, left, right.
    // A candy's neighbours on floored cells, any type; none for a piece above type 5.
    static std::optional<std::vector<engine::Ref<Obj>>> GetObjGround_NoTypeXIAOYU5(const Obj* obj);
    // The piece's neighbours on floored cells that are specials.
    static std::vector<engine::Ref<Obj>> GetObjGround_SKill(const Obj* obj);
    // The cell is on the grid and holds an under-tile; a cover.
    static bool CheckObjNull_Down(int x, int y, bool isCandy);
    static bool CheckObjNull_Top(int x, int y, bool isCandy);
    // Some piece of the column (any row) has the key "NXN".
    static bool checktopXN(int col);
    // Every cell of tPos is in pos_List (true for an empty tPos).
    static bool PD_IsShuffleEndDropPos_X(const std::vector<engine::Vec2>& tPos, const std::vector<engine::Vec2>& pos_List);
    // The first junction around the cell whose three cells are all free, or none: targetPos the cell
    // and two cells that are to share its colour, changePos the cell whose piece, swapped with the
    // cell's own, then lines up three.
    static std::optional<ShuffleData> GetConnectionPos(float row, float col, const std::vector<engine::Vec2>& pos_List);

    // Tiles laid during play, and projectiles (UltiTiles.cpp).
    // The cells of the 3x3 block around (x, y) that grass spreads to, in the order they are tried: the
    // cell, the row below, the row above, right and left; each on the board, without a tile, floored
    // and under a piece that lets grass grow.
    static std::vector<engine::Vec2> CreateZHDown(int x, int y);
    // The cells a grass box with its anchor at (x, y) spreads to as it goes, tested as CreateZHDown's:
    // its own four and the ring of twelve around them (rows x - 2 to x + 1, columns y - 1 to y + 2).
    static std::vector<engine::Vec2> CreateCXDown(int x, int y);
    // The cell is on the board and has no tile (isCandy is not read); on the board with no floor (or
    // floor "E"); its piece, if any, lets a tile be laid under it (no box, hat or emitter).
    static bool isDownNull(int x, int y, bool isCandy);
    static bool isFloorNull(int x, int y);
    static bool CheckObjIsNoRemove(int x, int y);
    // At most c cells where a projectile may land: an idle plain candy of colour 0 to 3 on normal
    // floor, with no cover and no tile. The cells are gathered from the bottom row up, the whole list
    // shuffled, and the first c taken.
    static std::vector<engine::Vec2> GetMaoziObj(int c);
    // The cells a colour launcher's line hits from its anchor (x, y) in its direction (1 up, 2 down, 3
    // left, 4 right), nearest first: those that hold a piece now, up to the board's edge.
    static std::vector<engine::Vec2> getwjj(int x, int y, int dir);

    // The goal keys of the level (UltiGoals.cpp), duplicates kept: the keys of the target icons still
    // counting, "NMAOZI" while hats are still to make "E" candies, the colour letter of every lock
    // still shut, and the colour of every launcher still wanting candies. A piece serves a goal when
    // its clear key is one of them.
    static std::vector<std::string> getRenwuKey();
};

template <class T>
std::vector<T>& Ulti::UpsetArr(std::vector<T>& list) {
    const int count = int(list.size());
    for (int i = 0; i < count; ++i) {
        int j = RandomInt(i, count);
        std::swap(list[i], list[j]);
    }
    return list;
}

template <class T>
void Ulti::Shuffle(std::span<T> array, int length) {
    if (length < 0) length = int(array.size());
    if (std::size_t(length) > array.size()) throw std::out_of_range("Ulti::Shuffle: length beyond the array");
    while (length > 1) {
        int k = engine::Random::Range(0, length);
        std::swap(array[k], array[length - 1]);
        length -= 1;
    }
}

} // namespace game
