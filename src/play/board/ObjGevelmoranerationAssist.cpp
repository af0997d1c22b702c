// The refill's assist shapes: while the assist meter stands above 1.0, new cells of the batch are
// coloured so that they land as a shape the match engine turns into a special (five in a line, a T or
// L crossing, four in a line, a 2x2 square); each shape of a drawn kind costs 1.0. A pending "S"
// request places the first of its shapes that fits and costs nothing.
#include <algorithm>

#include "play/board/ObjGevelmoraneration.h"
#include "play/board/ShapeTemplates.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "data/DataGameObj.h"
#include "platform/core/Random.h"

namespace game {

namespace {
using Cells = std::vector<engine::Vec2>;

// The visited cell's neighbours looked at for an idle special: left, right, below.
constexpr int kAroundRows[] = {0, 0, -1};
constexpr int kAroundCols[] = {-1, 1, 0};

// A cover that shapes may not cross (ice "B" lets them).
bool BlockingCover(int row, int col) {
    const TopObj* cover = TopvelmoraGeneration::CoverOn(row, col);
    return cover && cover->top.Key != "B";
}

// A colour of the level's spawn list (types 0 to 5): the only refill keys a shape may share.
bool SpawnColour(const std::string& key) {
    const std::vector<LevelObject>& spawn = levelmanagersCandy::instance->gemSpawnChance;
    if (std::none_of(spawn.begin(), spawn.end(), [&](const LevelObject& e) { return e.key == key; })) return false;
    const int type = DataGameObj::Instance().GetKeyAndType_Int(key, DataGameObjType::type);
    return type >= 0 && type <= 5 && DataGameObj::Instance().GetKeyAndType(key, DataGameObjType::key) == key;
}

// No kind but "S" has a positive weight: a redraw until another kind comes would never end.
bool OnlySWeighs() {
    for (const LevelObject& e : levelmanagersCandy::instance->gemSpawnChanceSkill)
        if (e.key != "S" && e.value > 0) return false;
    return true;
}
} // namespace

std::vector<int> ObjGevelmoraneration::VisitOrder(int width) {
    static constexpr int kOffsets[] = {0, -1, 1, -2, 2, -3, 3, -4, 4, -5, 5};
    std::vector<int> order;
    const int m = width / 2;
    for (int i = 0; i < width; ++i)
        order.push_back(i < 11 ? std::clamp(m + kOffsets[i], 0, width - 1) : order.back());
    return order;
}

void ObjGevelmoraneration::CreateSkill() {
    float& meter = levelmanagersCandy::DropCreateSkill;
    if (meter <= 1.0f) return;
    const int H = cobjArry.rows(), W = cobjArry.cols();
    const std::vector<int> order = VisitOrder(W);
    const auto candidate = [this](int row, int col) -> CObj* {
        std::optional<CObj>& entry = cobjArry.at(row, col);
        return entry && !entry->IsObj && entry->key == "@" ? &*entry : nullptr;
    };

    // Draws until a kind other than "S" comes (once when only "S" weighs); an "S" raises the request.
    const bool onlyS = OnlySWeighs();
    for (;;) {
        const SkilltarvinType kind = getRskillT();
        if (kind == SkilltarvinType::S_SKILL) Sskill = true;
        if (kind != SkilltarvinType::S_SKILL || onlyS) break;
    }

    // The "S" request: the first of its shapes that fits, from the bottom row up.
    for (int row = 0; row < H && Sskill; ++row)
        for (int col : order) {
            CObj* cell = candidate(row, col);
            if (!cell) continue;
            if (!Sskill) break;
            if (!groudSkill(*cell, row, col) && CreateS_(*cell, row, col)) Sskill = false;
        }

    // Drawn kinds, one draw per open cell, below the two top rows, while the meter lasts.
    for (int row = 0; row < H - 2; ++row)
        for (int col : order) {
            CObj* cell = candidate(row, col);
            if (!cell) continue;
            if (meter <= 1.0f) return;
            CreateAllSkill(*cell, row, col, getRskillT());
        }
}

std::string ObjGevelmoraneration::GetRSKill() const {
    const std::vector<LevelObject>& weights = levelmanagersCandy::instance->gemSpawnChanceSkill;
    int sum = 0;
    for (const LevelObject& e : weights) sum += std::max(e.value, 0);
    const int r = sum > 0 ? engine::Random::Range(0, sum) : 0;
    int running = 0;
    for (const LevelObject& e : weights) {
        running += std::max(e.value, 0);
        if (running > r) return e.key;
    }
    return "X";
}

SkilltarvinType ObjGevelmoraneration::getRskillT() {
    skill = GetRSKill();
    if (skill == "C") return SkilltarvinType::C_SKILL;
    if (skill == "T") return SkilltarvinType::T_SKILL;
    if (skill == "H") return SkilltarvinType::H_SKILL;
    if (skill == "V") return SkilltarvinType::V_SKILL;
    if (skill == "S") return SkilltarvinType::S_SKILL;
    return SkilltarvinType::X_SKILL;
}

void ObjGevelmoraneration::CreateAllSkill(CObj& cell, int row, int col, SkilltarvinType kind) {
    bool placed = false;
    switch (kind) {
    case SkilltarvinType::X_SKILL: placed = Create_XSkill(cell, row, col); break;
    case SkilltarvinType::H_SKILL: placed = Create_HSkill(cell, row, col); break;
    case SkilltarvinType::V_SKILL: placed = Create_VSkill(cell, row, col); break;
    case SkilltarvinType::T_SKILL: placed = Create_TSkill(cell, row, col); break;
    case SkilltarvinType::C_SKILL: placed = Create_CSkill(cell, row, col); break;
    default: break;
    }
    if (placed) skillCut();
}

namespace {
// The first template that fits takes the shared key; the visited cell takes it too.
template <class Next>
bool PlaceFirst(ObjGevelmoraneration& grid, CObj& cell, int count, Next next) {
    for (int i = 0; i < count; ++i) {
        const Cells cells = next(i);
        const std::string key = grid.CheckSKillE(cells);
        if (key.empty()) continue;
        cell.key = key;
        grid.SetAtKey(cells, key);
        return true;
    }
    return false;
}

bool PlaceFromList(ObjGevelmoraneration& grid, CObj& cell, const std::vector<ShapeTemplate>& shapes, int row, int col) {
    return PlaceFirst(grid, cell, int(shapes.size()),
                      [&](int i) { return ShapeTemplates::Cells(shapes[size_t(i)], row, col); });
}

bool PlaceFromMap(ObjGevelmoraneration& grid, CObj& cell, const std::map<int, Cells>& shapes) {
    return PlaceFirst(grid, cell, int(shapes.size()), [&](int i) { return shapes.at(i); });
}
} // namespace

bool ObjGevelmoraneration::Create_XSkill(CObj& cell, int row, int col) { return PlaceFromList(*this, cell, ShapeTemplates::X(), row, col); }
bool ObjGevelmoraneration::Create_HSkill(CObj& cell, int row, int col) { return PlaceFromList(*this, cell, ShapeTemplates::H(), row, col); }
bool ObjGevelmoraneration::Create_VSkill(CObj& cell, int row, int col) { return PlaceFromList(*this, cell, ShapeTemplates::V(), row, col); }
bool ObjGevelmoraneration::Create_CSkill(CObj& cell, int row, int col) { return PlaceFromMap(*this, cell, GetCList(row, col)); }
bool ObjGevelmoraneration::Create_TSkill(CObj& cell, int row, int col) { return PlaceFromMap(*this, cell, GetTList(row, col)); }
bool ObjGevelmoraneration::CreateS_(CObj& cell, int row, int col) { return PlaceFromMap(*this, cell, GetSList(row, col)); }

std::string ObjGevelmoraneration::CheckSKillE(const Cells& cells) const {
    std::string shared;
    for (const engine::Vec2& c : cells) {
        const int row = int(c.x), col = int(c.y);
        if (!cobjArry.Has(row, col) || BlockingCover(row, col)) return "";
        const std::optional<CObj>& entry = cobjArry.at(row, col);
        if (!entry) return "";
        if (entry->key == "@") continue;
        if (entry->bChange || entry->skill) return "";
        // A new cell may share only a colour of the spawn list (an obstacle's or a special's key would
        // spread past its spawn budget).
        if (!entry->IsObj && !SpawnColour(entry->key)) return "";
        if (shared.empty()) shared = entry->key;
        else if (entry->key != shared) return "";
    }
    return shared.empty() ? geteasyRandKey() : shared;
}

void ObjGevelmoraneration::SetAtKey(const Cells& cells, const std::string& key) {
    for (const engine::Vec2& c : cells) {
        const int row = int(c.x), col = int(c.y);
        if (!cobjArry.Has(row, col)) continue;
        std::optional<CObj>& entry = cobjArry.at(row, col);
        if (!entry || entry->key != "@") continue;
        entry->key = key;
        entry->bChange = true;
    }
}

bool ObjGevelmoraneration::groudSkill(const CObj& cell, int row, int col) const {
    (void)cell;
    Cells around;
    for (int i = 0; i < 3; ++i) around.push_back({float(row + kAroundRows[i]), float(col + kAroundCols[i])});
    return CheckIsSkill(around);
}

bool ObjGevelmoraneration::CheckIsSkill(const Cells& cells) const {
    for (const engine::Vec2& c : cells) {
        const int row = int(c.x), col = int(c.y);
        if (!cobjArry.Has(row, col) || BlockingCover(row, col)) continue;
        const std::optional<CObj>& entry = cobjArry.at(row, col);
        if (!entry) return false;
        if (entry->skill) return true;
    }
    return false;
}

void ObjGevelmoraneration::skillCut() {
    levelmanagersCandy::DropCreateSkill -= 1.0f;
    skill = "";
}

} // namespace game
