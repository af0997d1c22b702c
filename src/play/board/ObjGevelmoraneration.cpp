/*
 * Builds the opening board in two stages: first it chooses a text key for each cell, then it turns
 * the keys into pooled pieces. Init reads the level's cells once and repeats ObjInit until a run
 * succeeds. A run walks the cells row by row, and each random draw is tested against seen_, which
 * holds the keys chosen so far and the level's own keys for the cells still ahead. Pieces are
 * taken from the pool only after the last key is settled, so a failed run creates none. The level
 * manager's instance must be set before Init.
 */
#include "play/board/ObjGevelmoraneration.h"

#include "play/board/GridvelmoraGeneration.h"
#include "play/board/PoolManager.h"
#include "data/TableText.h"
#include "data/Ulti.h"
#include "play/pieces/Obj_DJ.h"
#include "play/pieces/Obj_XDJ.h"
#include "platform/core/Expect.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset reset_("ObjGevelmoraneration", [] { ObjGevelmoraneration::instance.Reset(); });

// Lets Fits look two cells past an edge without range checks: the text equals no drawn candy key,
// so a line or square reaching off the board never counts.
const std::string kOffBoard = "ERROR";

// "A_B" to "F_B" count as the candies "A" to "F" for the no-match test.
std::string AsColour(const std::string& key) {
    if (key.size() == 3 && key[0] >= 'A' && key[0] <= 'F' && key[1] == '_' && key[2] == 'B') return key.substr(0, 1);
    return key;
}
} // namespace

// ---- the fill

void ObjGevelmoraneration::ReadCells() {
    const levelmanagersCandy& level = *levelmanagersCandy::instance;
    const int H = level.GribVisibleSize.height, W = level.GribVisibleSize.width;
    // Without a floor grid no cell counts as a hole.
    const GridvelmoraGeneration* floor = engine::Expect(GridvelmoraGeneration::instance, __func__);
    cells_ = BoardGrid<CellText>(H, W);
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            CellText& cell = cells_.at(r, c);
            cell.key = level.CellField(LevelLayer::obj, r, c, 0);
            cell.mapKey = AsColour(cell.key);
            // Both conditions are needed: a cell on floor "K" with a fixed key still gets its
            // piece.
            cell.startsEmpty = level.CellField(LevelLayer::floor, r, c, 0) == "K" && cell.key == "@";
            cell.hole = floor && floor->CheckFloorNull(r, c);
            if (cell.hole || cell.startsEmpty) continue;
            cell.field2 = level.CellField(LevelLayer::obj, r, c, 2);
            cell.field3 = level.CellField(LevelLayer::obj, r, c, 3);
        }
}

void ObjGevelmoraneration::Init() {
    ReadCells();
    fallback_ = false;
    bool failed = true;
    for (int run = 0; run < kTries && failed; ++run) failed = ObjInit();
    if (failed) {
        // In this mode RandomCandy no longer gives up, so the result of the extra run needs no
        // check.
        fallback_ = true;
        plainCells_.clear();
        ObjInit();
        fallback_ = false;
        std::string cells;
        for (const std::string& cell : plainCells_) cells += (cells.empty() ? "" : ", ") + cell;
        engine::Log::Warning("level " + std::to_string(levelmanagersCandy::level()) + ": no fill without a ready match in " +
                             std::to_string(kTries) + " runs; the cells " + cells + " took a plain draw");
    }
    buildColLastGameDic.assign(size_t(std::max(levelmanagersCandy::instance->GribVisibleSize.width, 0)), {});
}

bool ObjGevelmoraneration::ObjInit() {
    levelmanagersCandy& level = *levelmanagersCandy::instance;
    const int H = level.GribVisibleSize.height, W = level.GribVisibleSize.width;
    isInitEnd = false;
    // The working grids are rebuilt on each run, so nothing chosen in a failed run carries over.
    _objSkillArray = BoardGrid<CreateSkvelmoraillType>(H, W, CreateSkvelmoraillType(0));
    _ObjArray = BoardGrid<std::optional<std::string>>(H, W);
    seen_ = BoardGrid<std::string>(H, W);
    // Loading the level's keys first lets early draws respect fixed candies further on. With "A"
    // fixed at (0,1) and (0,2), a draw of "A" for (0,0) is refused. An undecided cell holds "@",
    // which matches no candy.
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) seen_.at(r, c) = Cell(r, c).mapKey;
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            const CellText& cell = Cell(r, c);
            if (cell.hole || cell.startsEmpty) continue;
            // Leaves before objArray is touched, so the pieces of a failed run need no clearing
            // up.
            if (ObjInstantiateInit(r, c) == kCreateError) return true;
        }

    isInitEnd = true;
    objArray = BoardGrid<engine::Ref<Obj>>(H, W);
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            const std::optional<std::string>& text = _ObjArray.at(r, c);
            if (!text) continue;
            if (Cell(r, c).key == "NXN") level.isXN = true;
            if (text->find("NSUO") != std::string::npos) level.istopsuo = true;
            ObjInstantiate(r, c, *text, int(_objSkillArray.at(r, c)), Cell(r, c).field2);
        }
    // Each drill head learns its body.
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c)
            if (Obj* piece = PieceAt(r, c)) {
                // Needs its own pass: only now does the grid also hold the pieces that come after
                // a head in row order.
                if (piece->_Obj_DJ) piece->_Obj_DJ->InitSetKey(piece);
                if (piece->_Obj_XDJ) piece->_Obj_XDJ->InitSetKey(piece);
            }
    return false;
}

std::string ObjGevelmoraneration::ObjInstantiateInit(int row, int col) {
    const CellText& cell = Cell(row, col);
    std::string key;
    // Field 0 decides the key unless it is "@"; then field 3 does, unless that is "@" too, and
    // only then is a candy drawn.
    if (cell.key == "@") {
        key = cell.field3;
        if (key == "@") {
            key = RandomCandy(row, col, "");
            if (key == kCreateError) return key;
        }
    } else {
        key = cell.key;
        // Field 2 is read as a special's id only on a candy with a fixed key; other cells keep
        // skill type 0.
        if (cell.field2 != "@" && levelmanagersCandy::IsCandyKey(key))
            _objSkillArray.at(row, col) =
                CreateSkvelmoraillType(levelmanagersCandy::GetCreateSkillTypeForID(TableText::ParseInt(cell.field2)));
    }
    // "G" in field 3 leaves the cell without a piece, and seen_ keeps the level's field 0 there.
    if (cell.field3 == "G") {
        _ObjArray.at(row, col).reset();
    } else {
        _ObjArray.at(row, col) = key;
        seen_.at(row, col) = AsColour(key);
    }
    return key;
}

// The reference into seen_ holds only until the next run replaces that grid.
const std::string& ObjGevelmoraneration::MapKey(int x, int y) const {
    return seen_.Has(x, y) ? seen_.at(x, y) : kOffBoard;
}

std::string ObjGevelmoraneration::GetMapKey(int x, int y) const { return MapKey(x, y); }

// Reads only the neighbours, never the cell itself. With "B" at (2,1) and (2,2), "B" at (2,3)
// fails on the two cells to its left.
bool ObjGevelmoraneration::Fits(const std::string& k, int x, int y, const std::string& mkey) const {
    const auto same = [&](int r, int c) { return MapKey(r, c) == k; };
    // The six lines of three through the cell.
    if ((same(x + 1, y) && same(x + 2, y)) || (same(x - 1, y) && same(x - 2, y)) ||
        (same(x, y + 1) && same(x, y + 2)) || (same(x, y - 1) && same(x, y - 2)) ||
        (same(x - 1, y) && same(x + 1, y)) || (same(x, y - 1) && same(x, y + 1)))
        return false;
    // The four 2x2 squares that hold the cell.
    if ((same(x, y + 1) && same(x + 1, y + 1) && same(x + 1, y)) ||
        (same(x, y + 1) && same(x - 1, y + 1) && same(x - 1, y)) ||
        (same(x, y - 1) && same(x + 1, y - 1) && same(x + 1, y)) ||
        (same(x, y - 1) && same(x - 1, y - 1) && same(x - 1, y)))
        return false;
    // A non-empty mkey bars one more key; the fill passes "" and bars none.
    return mkey.empty() || k != mkey;
}

std::string ObjGevelmoraneration::RandomCandy(int x, int y, const std::string& mkey) {
    for (int i = 0; i < kTries; ++i) {
        std::string k = getRandKey();
        if (Fits(k, x, y, mkey)) return k;
    }
    // The draws are random, so running out of them does not prove that no candy fits; a new run
    // may succeed.
    if (fallback_) {
        plainCells_.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
        return getRandKey();
    }
    return kCreateError;
}

void ObjGevelmoraneration::ObjInstantiate(int row, int col, const std::string& skey, int iCreateSkillType,
                                          const std::string& index) {
    Obj* piece = PlacePooledPiece(row, col);
    if (!piece) return;
    piece->Init(row, col, skey, iCreateSkillType, index);
    piece->data.buildNotDrop = false;
}

Obj* ObjGevelmoraneration::PlacePooledPiece(int row, int col) {
    PoolManager* pool = poolManager ? poolManager.Get() : engine::Expect(PoolManager::instance, __func__);
    // The range is checked before the pool is asked, so a cell off the grid uses up no object.
    if (!pool || !objArray.Has(row, col)) return nullptr;
    engine::GameObject* g = pool->OutObjStack().game.TryGet();  // the key handed out is not used
    Obj* piece = g ? g->GetComponent<Obj>() : nullptr;
    if (!piece) return nullptr;
    // A pooled object may still carry the scale of its earlier use.
    g->transform().SetLocalScale(engine::Vec3::One());
    objArray.at(row, col) = piece;
    return piece;
}

// ---- keys

int ObjGevelmoraneration::RandomInt(int start, int end) { return Ulti::RandomInt(start, end); }

std::string ObjGevelmoraneration::getRandKey() const {
    const std::vector<LevelObject>& weights = levelmanagersCandy::instance->gemSpawnChance;
    int sum = 0;
    for (const LevelObject& entry : weights) sum += entry.value;
    const int r = engine::Random::Range(0, sum);
    int running = 0;
    for (const LevelObject& entry : weights) {
        running += entry.value;
        // Each entry owns as many values of r as its weight. With weights A 10, B 30 and C 60, r =
        // 10 gives B, because 10 > 10 fails and 40 > 10 holds. An entry of weight 0 is never
        // drawn.
        if (running > r) return entry.key;
    }
    return "A";
}

std::string ObjGevelmoraneration::getDropKey(int col) {
    levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (!level || !level->dropdatastate || col < 0 || col >= int(level->dropData.size())) return "";
    std::vector<std::string>& column = level->dropData[size_t(col)];
    if (column.empty()) return "";
    // Takes the key out of the level's own data, so each is handed out once: a column {"A", "B",
    // "C"} yields "C", "B", "A", then "".
    std::string key = std::move(column.back());
    column.pop_back();
    return key;
}

} // namespace game
