#pragma once
// What the scenarios of the multi-cell obstacles share: a plain match laid along the bottom row under
// an obstacle, counts in the harness's logs, and the check that no obstacle piece outlives its anchor.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_BP.h"
#include "play/pieces/Obj_CX.h"
#include "play/pieces/Obj_NW.h"
#include "play/pieces/Obj_Strawberry.h"
#include "play/pieces/Obj_TM.h"
#include "play/pieces/Obj_YS.h"
#include "play/pieces/Obj_panzi.h"
#include "play/pieces/obj_blq.h"
#include "play/pieces/obj_deng.h"
#include "play/pieces/obj_tgh.h"
#include "support/BoardHarness.h"

namespace obstaclescene {

inline int Count(const std::vector<std::string>& list, const std::string& item) {
    return int(std::count(list.begin(), list.end(), item));
}

// Fresh candies of the colour on the first `length` cells of the bottom row, tested as the match they
// make (the cells above them are the obstacle's lowest ones).
inline void MatchBelow(testsupport::BoardHarness& board, const std::string& colour, int length = 3) {
    for (int col = 0; col < length; ++col) board.PutPiece(0, col, colour);
    board.removal().CheckObj(board.PieceAt(0, 0));
}

// The sounds played whose clip name begins with the text.
inline int SoundsStarting(const testsupport::BoardHarness& board, const std::string& start) {
    const std::vector<std::string> sounds = board.Sounds();
    return int(std::count_if(sounds.begin(), sounds.end(), [&](const std::string& s) { return s.rfind(start, 0) == 0; }));
}

// The piece holds the component of the obstacle of its key; none for a key of no multi-cell obstacle.
inline std::optional<bool> HoldsComponent(const game::Obj* anchor, const std::string& key) {
    const struct {
        const char* key;
        bool (*holds)(const game::Obj&);
    } kinds[] = {
        {"NPANZI", [](const game::Obj& p) { return bool(p._Obj_panzi); }}, {"NBQL", [](const game::Obj& p) { return bool(p._Obj_blp); }},
        {"NTM", [](const game::Obj& p) { return bool(p._Obj_TM); }},       {"NCX", [](const game::Obj& p) { return bool(p._Obj_CX); }},
        {"NYS", [](const game::Obj& p) { return bool(p._Obj_YS); }},       {"NBP", [](const game::Obj& p) { return bool(p._Obj_BP); }},
        {"NNW", [](const game::Obj& p) { return bool(p._Obj_NW); }},       {"NTGH", [](const game::Obj& p) { return bool(p._Obj_TGH); }},
        {"CM", [](const game::Obj& p) { return bool(p.strawberryObj); }},  {"NCD", [](const game::Obj& p) { return bool(p._obj_deng); }},
    };
    for (const auto& k : kinds)
        if (key == k.key || (std::string(k.key) == "NCD" && key.rfind("NCD", 0) == 0)) return anchor && k.holds(*anchor);
    return std::nullopt;
}

// Every piece of an obstacle still on the board has its anchor, with the component, on the board: a
// 2x2's by its cell's mark, a lamp's within two cells up and left. The pieces that have none, as
// " key@row,col".
inline std::string Orphans(const testsupport::BoardHarness& board) {
    std::string out;
    const auto& grid = board.objArray();
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) {
            const game::Obj* piece = board.PieceAt(row, col);
            if (!piece || !HoldsComponent(nullptr, piece->data.key)) continue;
            const std::string& key = piece->data.key;
            bool found = false;
            if (key.rfind("NCD", 0) == 0) {
                for (int dr = 0; dr <= 2; ++dr)
                    for (int dc = 0; dc <= 2; ++dc) found |= *HoldsComponent(board.PieceAt(row + dr, col - dc), key);
            } else {
                const engine::Vec2 at = piece->GetPanziObjPos();
                found = *HoldsComponent(board.PieceAt(int(at.x), int(at.y)), key);
            }
            if (!found) out += " " + key + "@" + std::to_string(row) + "," + std::to_string(col);
        }
    return out;
}

} // namespace obstaclescene
