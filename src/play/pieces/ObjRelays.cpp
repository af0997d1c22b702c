// Multi-cell obstacles: the anchor cell a covered cell belongs to, the walk of a hit to the anchor's
// component and the clear-down of a finished obstacle, and the kinds with no component of their own.
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "play/match/RemoveManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObjState.h"
#include "play/pieces/PieceKinds.h"
#include "platform/core/Expect.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
// The anchor is the top-left cell: "2" lies right of it, "3" below, "4" below-right.
engine::Vec2 Anchor(engine::Vec2 cell) {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (!level || !level->obj.Has(int(cell.x), int(cell.y))) return cell;
    const std::string tag = levelmanagersCandy::GetObjKey_1(int(cell.x), int(cell.y));
    if (tag == "2") return {cell.x, cell.y - 1};
    if (tag == "3") return {cell.x + 1, cell.y};
    if (tag == "4") return {cell.x + 1, cell.y - 1};
    return cell;
}

} // namespace

engine::Vec2 Obj::GetPanziObjPos() const { return Anchor(data.pos); }
engine::Vec2 Obj::GetStrawberryObjPos() const { return Anchor(data.pos); }
std::optional<engine::Vec2> PanziAnchor(const Obj& piece) { return piece.GetPanziObjPos(); }

Obj* Obj::Walk2x2(bool (*holds)(const Obj&)) {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return nullptr;
    const int height = BoardHeight();
    const auto holder = [grid, holds](int row, int col) -> Obj* {
        Obj* piece = grid->PieceAt(row, col);
        return piece && holds(*piece) ? piece : nullptr;
    };
    const int row = int(data.pos.x), col = int(data.pos.y);
    // A piece cleared off the board with its obstacle earlier in the same hit takes no more hits.
    if (grid->PieceAt(row, col) != this) return nullptr;
    if (holds(*this)) return this;
    if (col - 1 >= 0)
        if (Obj* left = holder(row, col - 1)) return left;
    if (col - 1 >= 0 && row + 1 < height)
        if (Obj* upLeft = holder(row + 1, col - 1)) return upLeft;
    if (row + 1 < height)
        if (Obj* up = holder(row + 1, col)) return up;
    return nullptr;
}

Obj* Obj::Walk3x3(bool (*holds)(const Obj&)) {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return nullptr;
    const int row = int(data.pos.x), col = int(data.pos.y);
    if (grid->PieceAt(row, col) != this) return nullptr;
    if (holds(*this)) return this;
    const int height = BoardHeight();
    // From every other cell of a lamp the first cell of this order that holds one is its anchor.
    const std::pair<int, int> probes[] = {{0, -1}, {1, -1}, {1, 0}, {2, 0}, {2, -1}, {2, -2}, {1, -2}, {0, -2}};
    for (const auto& [dr, dc] : probes) {
        const int r = row + dr, c = col + dc;
        if (c < 0 || r >= height) continue;
        if (Obj* piece = grid->PieceAt(r, c); piece && holds(*piece)) return piece;
    }
    return nullptr;
}

void Obj::ClearObstacle(int side) {
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return;
    const int row = int(data.pos.x), col = int(data.pos.y);
    std::vector<std::pair<int, int>> cells = {{row, col}, {row, col + 1}, {row - 1, col}, {row - 1, col + 1}};
    if (side == 3)
        cells.insert(cells.end(), {{row - 2, col}, {row - 2, col + 1}, {row - 2, col + 2}, {row - 1, col + 2}, {row, col + 2}});
    for (const auto& [r, c] : cells)
        if (Obj* piece = grid->PieceAt(r, c)) {
            piece->data.objStateDirect(ObjState::RemoveOK);
            engine::GameObject::Destroy(&piece->gameObject());
        }
    for (const auto& [r, c] : cells)
        if (grid->objArray.Has(r, c)) grid->objArray.at(r, c).Reset();
}

// ---- the kinds with no component of their own

// The two-stage piece "NDL1" / "NDL2": its target raises the level's turn of those pieces.
extern const PieceKind kTwoStage{
    .name = "two-stage piece",
    .keys = {"NDL1", "NDL2"},
    .turnFlag = &levelmanagersCandy::isDL,
    .turn =
        [](GameManager&) {
            if (SkillManager* skills = engine::Expect(SkillManager::insance, __func__)) skills->ChangeDL();
        },
    .icon = [](const MyResources& res, const std::string& key) { return key == "NDL1" ? PieceIcon(res, 134) : std::nullopt; },
    .flags = {{FlagFrom::LevelTarget, "NDL1", &levelmanagersCandy::isDL}, {FlagFrom::TargetShown, "NDL1", &levelmanagersCandy::isDL}},
};

// An "SJ" piece takes its connected group along, one piece after the other, itself first.
extern const PieceKind kSjGroup{
    .name = "SJ group",
    .keys = {"SJ5", "SJ10"},
    .left =
        [](RemoveManager& removal, Obj& piece, int, SkilltarvinType) {
            removal.RemoveSJ(&piece);
            return true;
        },
};

// The pot clears its row and column and lays jam along them as it goes.
extern const PieceKind kPot{
    .name = "pot",
    .keys = {"MFG1"},
    .left =
        [](RemoveManager& removal, Obj& piece, int, SkilltarvinType) {
            removal.RemoveMFG(&piece);
            return false;
        },
};

// Grass plants grass tiles around it as it goes; a launcher's line takes the second stage whole, and
// that plants them too.
extern const PieceKind kGrass{
    .name = "grass",
    .keys = {"NZHUA1", "NZHUA2"},
    .leaving =
        [](RemoveManager& removal, Obj& piece, int, SkilltarvinType kind) {
            if (piece.data.key == "NZHUA1" || kind == SkilltarvinType::WJJ_SKILL)
                removal.DesNZHUA1Obj(&piece, int(piece.data.pos.x), int(piece.data.pos.y));
        },
    .flags = {{FlagFrom::LevelTarget, "NZHUA1", &levelmanagersCandy::isNZHUA1},
              {FlagFrom::DropRule, "NZHUA2", &levelmanagersCandy::isNZHUA1}},
};

extern const PieceKind kNHP{
    .name = "two-stage NHP",
    .keys = {"NHP1", "NHP2"},
    .icon = [](const MyResources& res, const std::string&) { return PieceIcon(res, 51); },
    .flags = {{FlagFrom::LevelTarget, "NHP1", &levelmanagersCandy::isNHP1},
              {FlagFrom::DropRule, "NHP2", &levelmanagersCandy::isNHP1}},
};

extern const PieceKind kNBS{
    .name = "two-stage NBS",
    .keys = {"NBS1", "NBS2"},
    .icon = [](const MyResources& res, const std::string& key) { return key == "NBS1" ? GoalIcon(res, 17) : std::nullopt; },
    .flags = {{FlagFrom::LevelTarget, "NBS1", &levelmanagersCandy::isNBS1},
              {FlagFrom::DropRule, "NBS2", &levelmanagersCandy::isNBS1}},
};

extern const PieceKind kPig{
    .name = "pig",
    .keys = {"NPIG"},
    .flags = {{FlagFrom::LevelTarget, "NPIG", &levelmanagersCandy::isNPIG},
              {FlagFrom::DropRule, "NPIG", &levelmanagersCandy::isNPIG}},
};

extern const PieceKind kNZZ{
    .name = "three-stage NZZ",
    .keys = {"NZZ1", "NZZ2", "NZZ3"},
    .setUp =
        [](Obj& piece, const std::string& key, int type) {
            if (key == "NZZ3") piece.transform().SetLocalScale({1.07f, 1.1f, 1});
            piece.ShowOwnPicture(type);
        },
    .icon = [](const MyResources& res, const std::string& key) { return key == "NZZ1" ? GoalIcon(res, 6) : std::nullopt; },
    .flags = {{FlagFrom::LevelTarget, "NZZ1", &levelmanagersCandy::isNZZ1},
              {FlagFrom::DropRule, "NZZ3", &levelmanagersCandy::isNZZ1}},
};

extern const PieceKind kNJD{
    .name = "NJD",
    .keys = {"NJD"},
    .flags = {{FlagFrom::LevelTarget, "NJD", &levelmanagersCandy::isJD}, {FlagFrom::DropRule, "NJD", &levelmanagersCandy::isJD}},
};

extern const PieceKind kNYZ{
    .name = "NYZ",
    .keys = {"NYZ"},
    .icon = [](const MyResources& res, const std::string&) { return GoalIcon(res, 20); },
};

} // namespace game
