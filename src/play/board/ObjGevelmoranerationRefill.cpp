// The column refill of the candy grid: one batch of new pieces per drop pass, built on a batch grid
// (keys, assist shapes, colours) and then made above the board, each falling into its cell.
#include <sstream>

#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/pieces/Obj.h"

namespace game {

namespace {
struct ListEntry {
    int row = 0, col = 0, istate = 0;
};

// "row,col,istate".
ListEntry ParseEntry(const std::string& text) {
    ListEntry entry;
    char comma = 0;
    std::istringstream in(text);
    in >> entry.row >> comma >> entry.col >> comma >> entry.istate;
    return entry;
}
} // namespace

// DebugCreateObj replaces the batch grid the other steps work on, so it has to run first;
// CreateTopDropKey turns the finished keys into pieces, so it has to come last.
void ObjGevelmoraneration::BuildObj(const std::vector<std::string>& list) {
    DebugCreateObj(list);
    FullObjInTempObj();
    CreateSkill();
    FullInRand();
    CreateTopDropKey();
}

void ObjGevelmoraneration::DebugCreateObj(const std::vector<std::string>& list) {
    levelmanagersCandy& level = *levelmanagersCandy::instance;
    const int H = objArray.rows(), W = objArray.cols();
    cobjArry = BoardGrid<std::optional<CObj>>(H, W);
    // One "NXN" mark per board column (boards wider than 12 included).
    xnColumns.assign(size_t(W), false);
    for (const std::string& text : list) {
        const ListEntry entry = ParseEntry(text);
        // Entries outside the board are skipped here, which also keeps the xnColumns index below
        // in range.
        if (!cobjArry.Has(entry.row, entry.col)) continue;
        const int col = entry.col;
        std::string key = checkTopConfig(col);
        if (key != "NGB") {
            key = GetDDOverKey(key, col);
            // A second "NXN" for a marked column is given up: the key is emptied, the unit
            // returned, and the empty key becomes "@" below.
            if (key == "NXN" && xnColumns[size_t(col)]) {
                key = "";
                level.iAddXn += 1;  // the unit GetDDOverKey spent comes back
            }
            if (key.empty()) key = "@";
        }
        // Marked after the duplicate test, or the first "NXN" of a column would refuse itself.
        if (level.isXN && key == "NXN") xnColumns[size_t(col)] = true;
        cobjArry.at(entry.row, col) = CObj{.key = key, .D = entry.istate == 1};
    }
}

void ObjGevelmoraneration::FullObjInTempObj() {
    for (int row = 0; row < objArray.rows(); ++row)
        for (int col = 0; col < objArray.cols(); ++col) {
            const Obj* piece = PieceAt(row, col);
            if (!piece || piece->data.type < 0 || piece->data.type > 5 || piece->data.objState() != ObjState::None) continue;
            // Pieces already on the board join the batch grid as context; IsObj keeps
            // CreateTopDropKey from making them a second time.
            cobjArry.at(row, col) =
                CObj{.key = piece->data.key, .skill = piece->data.skillType != SkilltarvinType::None, .IsObj = true};
        }
}

void ObjGevelmoraneration::CreateTopDropKey() {
    // Rows run upwards from 0, so within a column the lower piece is made first and GetTopBuildPos
    // can stack the next one above it.
    for (int row = 0; row < cobjArry.rows(); ++row)
        for (int col = 0; col < cobjArry.cols(); ++col) {
            const std::optional<CObj>& entry = cobjArry.at(row, col);
            if (entry && !entry->key.empty() && !entry->IsObj) ObjInstantiate_Top2(row, col, entry->key, entry->D);
        }
}

Obj* ObjGevelmoraneration::ObjInstantiate_Top2(int row, int col, const std::string& key, bool centerDown) {
    (void)centerDown;  // a fed cell's piece starts above the top row as well
    Obj* piece = PlacePooledPiece(row, col);
    if (!piece) return nullptr;
    engine::GameObject* g = &piece->gameObject();
    const TopDropPiece made = GetTopDropPiece(key);
    piece->Init(row, col, made.key, made.createSkill, "0");
    // This call also records g as the column's latest piece, so it must run once per piece made.
    const float extra = GetTopBuildPos(col, g);
    const engine::Vec3 top = DatavelmoraManager::GetPositionByRowCol(objArray.rows() - 1, col);
    g->transform().SetLocalPosition({top.x, top.y + extra + 2 * DatavelmoraManager::gridGap, 0});
    piece->dropPath.push_back({float(row), float(col), g->transform().position().z});
    piece->data.enterGame = false;
    piece->data.buildNotDrop = false;
    piece->DropPath(true);
    return piece;
}

// Returns how far the column's previous new piece still stands above gridTotalHeight, and 0 when
// that piece is gone, inactive or already lower. If it stands 30 above, the next piece starts 30
// higher than the usual two gaps over the top row, so the two don't overlap at the start.
float ObjGevelmoraneration::GetTopBuildPos(int col, engine::GameObject* game) {
    if (col < 0) return 0;
    if (size_t(col) >= buildColLastGameDic.size()) buildColLastGameDic.resize(size_t(col) + 1);
    float extra = 0;
    const engine::GameObject* last = buildColLastGameDic[size_t(col)].TryGet();
    if (last && last->activeSelf()) {
        const float y = last->transform().localPosition().y;
        if (y > DatavelmoraManager::gridTotalHeight) extra = y - DatavelmoraManager::gridTotalHeight;
    }
    buildColLastGameDic[size_t(col)] = game;
    return extra;
}

} // namespace game
