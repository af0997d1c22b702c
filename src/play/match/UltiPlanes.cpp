// The targets of planes: the goal keys, the clear order of a key, the cell a plain plane chooses and
// reserves, and the cells the carriers of the plane combinations fly to.
#include <algorithm>

#include "data/DataGameDown.h"
#include "data/DataGameObj.h"
#include "data/DataGameTop.h"
#include "data/Ulti.h"
#include "play/BoardHud.h"
#include "play/board/DownGeneration.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_BZ.h"
#include "play/pieces/Obj_EScript.h"
#include "play/pieces/Obj_HDJ.h"
#include "play/pieces/Obj_NG.h"
#include "play/pieces/Obj_NT.h"
#include "play/pieces/Obj_WJJ.h"
#include "play/pieces/Obj_YS.h"
#include "platform/core/Expect.h"
#include "platform/core/Random.h"

namespace game {

namespace {

using Cells = std::vector<engine::Vec2>;
constexpr int kNoOrder = 10000;  // a key in none of the tables
// Shares one scale with the clear order indexes, where the lower number is chosen first.
constexpr int kHatColourRank = 80;

// The board as the plane choices read it; every layer may be missing (no board scene).
struct Board {
    // Both sizes stay 0 without a level, so OnGrid refuses every cell and the loops over the board
    // do not run.
    int height = 0, width = 0;
    const levelmanagersCandy* level = nullptr;
    const ObjGevelmoraneration* pieces = nullptr;
    const TopvelmoraGeneration* covers = nullptr;
    const DownGeneration* downs = nullptr;
    const GridvelmoraGeneration* grid = nullptr;

    // Takes raw pointers to the current layers, so a Board is good for one query and is fetched
    // again by each function rather than stored.
    static Board Now() {
        Board b;
        b.level = levelmanagersCandy::instance.TryGet();
        if (b.level) {
            b.height = b.level->GribVisibleSize.height;
            b.width = b.level->GribVisibleSize.width;
        }
        b.pieces = ObjGevelmoraneration::instance.TryGet();
        b.covers = TopvelmoraGeneration::instance.TryGet();
        b.downs = DownGeneration::instance.TryGet();
        b.grid = GridvelmoraGeneration::instance.TryGet();
        return b;
    }
    bool OnGrid(int x, int y) const { return x >= 0 && x < height && y >= 0 && y < width; }
    Obj* Piece(int x, int y) const { return OnGrid(x, y) && pieces ? pieces->PieceAt(x, y) : nullptr; }
    const TopObj* Cover(int x, int y) const { return OnGrid(x, y) && covers ? covers->TopObjAt(x, y) : nullptr; }
    const DownObj* Tile(int x, int y) const { return OnGrid(x, y) && downs ? downs->downArray.Get(x, y, {}).TryGet() : nullptr; }
    // Any floor object counts, whatever its key, unlike isFloorNull, which treats the key E as no
    // floor.
    bool Floor(int x, int y) const { return OnGrid(x, y) && grid && grid->floorObjArray.Get(x, y, {}).TryGet(); }
    bool Flag(bool levelmanagersCandy::*flag) const { return level && level->*flag; }
};

// The covers that planes and carriers pass through to the piece under them.
bool PassableCover(const std::string& key) { return key == "NHTOP" || key == "NWK" || key == "NTS" || key == "NTS1"; }

bool IsTrap(const Obj& piece) { return piece.data.key == "NHDJ1" || piece.data.key == "NHDJ2"; }
// A trap without its objHdj part counts as closed.
bool TrapOpen(const Obj& piece) { return piece.objHdj && piece.objHdj->openstate; }

// The four-colour box over a cell: on the piece, then left, upper left and above.
template <class F>
bool ForBoxOver(const Board& b, const Obj* piece, int h, int w, F f) {
    // A box is anchored at its top left cell and rows grow upwards, so the cell (3, 4) may belong
    // to a box at (3, 4), (3, 3), (4, 3) or (4, 4). Positions off the board become null and are
    // passed over, as is a null piece.
    const Obj* candidates[4] = {piece, w - 1 >= 0 ? b.Piece(h, w - 1) : nullptr,
                                w - 1 >= 0 && h + 1 < b.height ? b.Piece(h + 1, w - 1) : nullptr,
                                h + 1 < b.height ? b.Piece(h + 1, w) : nullptr};
    for (const Obj* c : candidates)
        if (c && c->_Obj_YS && f(*c->_Obj_YS.Get())) return true;
    return false;
}

int Count(const std::vector<std::string>& keys, const std::string& key) { return int(std::count(keys.begin(), keys.end(), key)); }

} // namespace

// ---- goal keys and clear order

int Ulti::getOrderIndex(const std::string& key) {
    // Pieces, covers and tiles are asked in that order, and the first table that holds the key
    // decides; a table that is not there is passed over.
    const DataGameObj& objs = DataGameObj::Instance();
    if (objs.dDataObj && objs.dDataObj->ContainsKey(key)) return objs.GetKeyAndType_Int(key, DataGameObjType::clearorderindex);
    const DataGameTop& tops = DataGameTop::Instance();
    if (tops.dDataObj && tops.dDataObj->ContainsKey(key)) return tops.GetKeyAndType_Int(key, DataGameTopType::clearorderindex);
    const DataGameDown& downs = DataGameDown::Instance();
    if (downs.dDataObj && downs.dDataObj->ContainsKey(key)) return downs.GetKeyAndType_Int(key, DataGameDownType::clearorderindex);
    return kNoOrder;
}

// The pointer leads into the caller's ranks, so they must outlive it. A rank of exactly 10000, a
// key in no table, is still accepted as a last resort; one pushed above it, say 10002, is not.
const Cells* Ulti::GetMinList(const PlaneRanks& ranks) {
    // The ranks come in ascending order: the first of at most 10000 is the smallest.
    for (const auto& [rank, cells] : ranks)
        if (rank <= kNoOrder) return &cells;
    return nullptr;
}

bool Ulti::isbzSate(const Obj* piece) {
    const Board b = Board::Now();
    if (!b.Flag(&levelmanagersCandy::isBz) || !piece) return false;
    // Either of the two parts being in its removal state is enough; the planes and carriers then
    // leave the piece's cell out.
    return (piece->_Obj_BZ && piece->_Obj_BZ->removestate) || (piece->_Obj_BZ2 && piece->_Obj_BZ2->removestate);
}

bool Ulti::CheckFindYS(const Obj* piece, int h, int w) {
    return ForBoxOver(Board::Now(), piece, h, w, [](const Obj_YS& box) { return box.CheckFind(); });
}

// ---- a plain plane's target

engine::Vec2 Ulti::GetObjGround_X_Skill() {
    const Board b = Board::Now();
    SkillManager* skills = SkillManager::insance.TryGet();
    // The pair (-1, -1) means no target; callers must test for it before using it as a cell.
    if (!b.level || !skills) return {-1, -1};
    const bool isXN = b.level->isXN, isNQW = b.level->isNQW, isHDJ = b.level->isHDJ, isHat = b.level->isNMAOZI;
    const std::vector<std::string> goals = getRenwuKey();
    PlaneRanks ranks;
    for (int r = 0; r < b.height; ++r)
        for (int c = 0; c < b.width; ++c) {
            const Obj* P = b.Piece(r, c);
            // Cells that an earlier call reserved through AddFindX are left out here, which keeps
            // two planes from choosing the same one.
            if (isbzSate(P) || skills->CheckFindX(r, c)) continue;
            if (const TopObj* C = b.Cover(r, c)) {
                const std::string& key = C->top.Key;
                // A colour lock without its colour letter is no target; any other cover is one, alone.
                if (key.find("NSUO") != std::string::npos && key.find('X', 1) == std::string::npos) continue;
                ranks[getOrderIndex(key)].push_back({float(r), float(c)});
                continue;
            }
            // The tile is entered before the piece is looked at, so its cell remains a target even
            // when the piece is missing, special or a closed trap. If the piece qualifies as well,
            // the cell is entered twice, each time under its own rank.
            if (const DownObj* U = b.Tile(r, c)) ranks[getOrderIndex(U->down.Key)].push_back({float(r), float(c)});
            if (!P || P->data.skillType != SkilltarvinType::None) continue;
            const std::string& key = P->data.key;
            if (isHDJ && IsTrap(*P) && !TrapOpen(*P)) continue;
            if (key == "NYS" && CheckFindYS(P, r, c)) continue;
            int o = getOrderIndex(key);
            // These cells take the rank of the item, not of the pieces standing on them. An item
            // at row 5 offers rows 4 to 0 of its column, and a second item in the column enters
            // the cells below it again.
            if ((isXN && key == "NXN") || (isNQW && key == "NQW")) {
                // The item itself is no target: the cells below it in its column are.
                for (int below = r - 1; below >= 0; --below) {
                    const Obj* Q = b.Piece(below, c);
                    const TopObj* cover = b.Cover(below, c);
                    if (skills->CheckFindX(below, c) || !Q || Q->data.skillType != SkilltarvinType::None) continue;
                    if (cover && !PassableCover(cover->top.Key)) continue;
                    ranks[o].push_back({float(below), float(c)});
                }
                continue;
            }
            // Once no more colours are to be added, the hat stops being a target.
            if (isHat && key == "NMAOZI" && b.level->iAddcolorZ < 1) continue;
            if ((P->objscr && !P->objscr->openstate) || (P->objNG && !P->objNG->openstate)) continue;
            // Shifts the rank by the distance of max from 4: a max of 2 moves the piece two ranks
            // forward, a max of 6 two ranks back.
            if (P->_Obj_NT) o += P->_Obj_NT->max - 4;
            if (P->_Obj_NT2) o += P->_Obj_NT2->max - 4;
            // Every occurrence of the clear key among the goals brings the piece one rank forward.
            // With order 50, a max of 3 and the key listed twice, the rank becomes 50 - 1 - 2 =
            // 47.
            o -= Count(goals, P->data.clearkey);
            if ((b.level->isWJJ && key.find("NWJJ") != std::string::npos) || (key == "NNG" && !b.level->isNG)) continue;
            ranks[o].push_back({float(r), float(c)});
            // An additional entry: the piece also keeps its own rank, so this one matters only
            // when nothing on the board ranks below 80.
            if (isHat && P->data.type == 4) ranks[kHatColourRank].push_back({float(r), float(c)});
        }
    const Cells* best = GetMinList(ranks);
    if (!best || best->empty()) return {-1, -1};
    // Works on a copy, so reordering the cells leaves the ranks as they were.
    Cells chosen = *best;
    UpsetArr(chosen);
    // The reservation has to be made before returning, since the next call relies on it to skip
    // this cell.
    skills->AddFindX(chosen.front());
    return chosen.front();
}

// ---- the carriers' targets

bool Ulti::checkRewu(const std::vector<std::string>& rwlist, const std::string& key) {
    return std::find(rwlist.begin(), rwlist.end(), key) != rwlist.end();
}

namespace {
bool KeyAtOrAbove(int row, int col, const char* key) {
    const Board b = Board::Now();
    // The search includes the starting row and runs up to the top; a negative row is raised to 0.
    for (int r = std::max(row, 0); r < b.height; ++r)
        if (const Obj* p = b.Piece(r, col); p && p->data.key == key) return true;
    return false;
}
} // namespace

bool Ulti::findeTopNXN(int row, int col) { return KeyAtOrAbove(row, col, "NXN"); }
bool Ulti::findeTopNQW(int row, int col) { return KeyAtOrAbove(row, col, "NQW"); }

// Rates the 24 cells around (x, y) in a five by five square, leaving out the centre and whatever
// lies off the board. For example, a goal piece below an NXN, on a tile and under an NTS cover,
// adds 1 + 1 + 0.1 + 1 + 1 = 4.1 in a level with isXN.
float Ulti::GetGroundCountTL(int x, int y, const std::vector<std::string>& renwukeyList) {
    const Board b = Board::Now();
    const bool isXN = b.Flag(&levelmanagersCandy::isXN), isNQW = b.Flag(&levelmanagersCandy::isNQW),
               isHDJ = b.Flag(&levelmanagersCandy::isHDJ);
    float score = 0;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const int r = x + dx, c = y + dy;
            if (!b.OnGrid(r, c)) continue;
            if (const Obj* P = b.Piece(r, c)) {
                // Leaves the whole cell out, so its tile and cover do not score either.
                if (isbzSate(P)) continue;
                const std::string& clear = P->data.clearkey;
                bool counted = false;
                if (checkRewu(renwukeyList, clear)) {
                    score += 1;
                    // Takes back the point just given: the item itself earns nothing, while pieces
                    // below it in the column earn one further down.
                    if ((isXN && P->data.key == "NXN") || (isNQW && P->data.key == "NQW")) score -= 1;
                }
                if (isHDJ && IsTrap(*P)) {
                    if (TrapOpen(*P)) score += 1;
                    // Set for open and closed traps alike; it withholds the column points and the
                    // 0.1, but not a goal point already given.
                    counted = true;
                }
                if (!counted) {
                    if (isXN && clear != "NXN" && findeTopNXN(r, c)) score += 1;
                    if (isNQW && clear != "NQW" && findeTopNQW(r, c)) score += 1;
                    // Ten ordinary pieces weigh as much as one goal piece, so a full neighbourhood
                    // can outweigh a sparse one with a goal.
                    score += 0.1f;
                }
            }
            if (b.Tile(r, c)) score += 1;
            // A cover that is not passed through costs more than a tile and a goal piece together
            // bring in.
            if (const TopObj* C = b.Cover(r, c)) score += PassableCover(C->top.Key) ? 1 : -3;
        }
    return score;
}

// Returns (0, 0) both when checkNew refuses and when no cell qualifies; the search starts at row 1
// and column 1, so that pair is never a scored choice.
engine::Vec2 Ulti::GetObjGround_TANDL_SkillMax() {
    if (!levelmanagersCandy::checkNew()) return {0, 0};
    const Board b = Board::Now();
    const std::vector<std::string> goals = getRenwuKey();
    float best = -1;
    engine::Vec2 cell{0, 0};
    for (int r = 1; r < b.height; ++r)
        for (int c = 1; c < b.width; ++c) {
            if (!b.Floor(r, c)) continue;
            const float score = GetGroundCountTL(r, c, goals);
            // The strict comparison keeps the first of equal cells in scan order, and a cell must
            // score above -1 to be taken at all.
            if (score > best) {
                best = score;
                cell = {float(r), float(c)};
            }
        }
    return cell;
}

namespace {
// The row (byRow) or column carrier: counts per line, a random line of the highest count among those
// with floor, a random floor cell of it.
engine::Vec2 LineSkillMax(bool byRow) {
    const Board b = Board::Now();
    const std::vector<std::string> goals = Ulti::getRenwuKey();
    const bool isXN = b.Flag(&levelmanagersCandy::isXN), isNQW = b.Flag(&levelmanagersCandy::isNQW),
               isHDJ = b.Flag(&levelmanagersCandy::isHDJ);
    const int lines = byRow ? b.height : b.width;
    std::vector<int> count(size_t(std::max(lines, 0)), 0);
    for (int r = 0; r < b.height; ++r)
        for (int c = 0; c < b.width; ++c) {
            const Obj* P = b.Piece(r, c);
            const TopObj* C = b.Cover(r, c);
            if (Ulti::isbzSate(P) || (C && !PassableCover(C->top.Key))) continue;
            // A reference into count, which must therefore not be resized inside the loop.
            int& mine = count[size_t(byRow ? r : c)];
            // An open trap adds one. A closed one changes nothing for rows but takes one from its
            // column, never below 0; as the floor applies at once, the order of the scan affects
            // the total.
            if (isHDJ && P && IsTrap(*P)) {
                if (TrapOpen(*P)) mine += 1;
                else if (!byRow) mine = std::max(mine - 1, 0);
                continue;
            }
            if (P && Ulti::checkRewu(goals, P->data.clearkey)) {
                // For rows the item credits row 0 with 10, whatever row it stands in. For columns
                // it credits its own column by height: at row 6 it adds 62, at row 0 only 2.
                if ((isXN && P->data.key == "NXN") || (isNQW && P->data.key == "NQW")) {
                    if (byRow) count[0] += 10;
                    else mine += 10 * r + 2;
                } else {
                    mine += 1;
                }
                continue;
            }
            // A tile and a passable cover together still add only one, and cells with a goal piece
            // or trap have left the loop before this.
            if (b.Tile(r, c) || C) mine += 1;
        }
    const auto floorOf = [&](int line) {
        std::vector<engine::Vec2> cells;
        const int n = byRow ? b.width : b.height;
        for (int i = 0; i < n; ++i) {
            const int r = byRow ? line : i, c = byRow ? i : line;
            if (b.Floor(r, c)) cells.push_back({float(r), float(c)});
        }
        return cells;
    };
    // Lines without floor are kept out of the maximum; otherwise one of them could set a count
    // that no candidate reaches. Starting at 0 lets every line with floor stand as a candidate
    // when nothing on the board scored.
    int most = 0;
    for (int i = 0; i < lines; ++i)
        if (!floorOf(i).empty()) most = std::max(most, count[size_t(i)]);
    std::vector<int> candidates;
    for (int i = 0; i < lines; ++i)
        if (count[size_t(i)] == most && !floorOf(i).empty()) candidates.push_back(i);
    // Reached when no line has floor. Past this point the chosen line has at least one floor cell,
    // so taking the front is valid.
    if (candidates.empty()) return {-1, -1};
    // A default generator of its own, seeded from the engine's seed stream: one seed, one game.
    engine::SystemRandom random;
    std::vector<engine::Vec2> cells = floorOf(candidates[size_t(random.Next(0, int(candidates.size())))]);
    Ulti::UpsetArr(cells);
    return cells.front();
}
} // namespace

engine::Vec2 Ulti::GetObjGround_H_SkillMax() { return LineSkillMax(true); }
engine::Vec2 Ulti::GetObjGround_V_SkillMax() { return LineSkillMax(false); }

} // namespace game
