#pragma once
// Small fixtures of the piece scenarios: piece-table rows, cells as text and what a piece shows.
#include <string>
#include <utility>
#include <vector>

#include "play/pieces/Obj.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/SpriteRenderer.h"

namespace piecetest {

// key|type|clearkey|mbcolor|aniname|fxindex|clearorderindex|b_Change|b_Drop2|b_Drop|b_ByGroundRemove|
// b_RemoveByGroundSkill|b_RemoveBySkill|i_Function|can_Des|s_NextLevelKey|s_Anim|s_SoundName
// `flags` fills the seven yes/no cells (b_Change, b_Drop2, b_Drop, b_ByGroundRemove,
// b_RemoveByGroundSkill, b_RemoveBySkill, can_Des).
inline std::pair<std::string, std::string> PieceRow(const std::string& key, int type, const std::string& flags = "1",
                                                    const std::string& anim = "") {
    const std::string f = flags;
    return {"DataGameObj", key + "|" + std::to_string(type) + "|" + key + "||||100|" + f + "|" + f + "|" + f + "|" + f +
                               "|" + f + "|" + f + "|0|" + f + "||" + anim + "|"};
}

// "row,col row,col ..." in list order: cells, or the cells of pieces.
inline std::string Cells(const std::vector<engine::Vec2>& cells) {
    std::string out;
    for (const engine::Vec2& c : cells)
        out += (out.empty() ? "" : " ") + std::to_string(int(c.x)) + "," + std::to_string(int(c.y));
    return out;
}

inline std::string Cells(const game::ObjList& pieces) {
    std::vector<engine::Vec2> cells;
    for (const auto& piece : pieces) cells.push_back(piece->data.pos);
    return Cells(cells);
}

inline std::string SpriteName(const engine::SpriteRenderer* r) {
    return r && r->sprite() ? r->sprite()->name : "";
}

// What was made under the piece: each active child of otherObj by name, with the pictures of its
// parts ("HskillAni0(Clone)[special_base+special_row]").
inline std::string Made(const game::Obj& piece) {
    std::string out;
    for (const engine::GameObject* child : piece.otherObj->children()) {
        if (!child->activeSelf()) continue;
        std::string parts;
        for (const engine::GameObject* part : child->children())
            parts += (parts.empty() ? "" : "+") + SpriteName(part->GetComponent<engine::SpriteRenderer>());
        out += (out.empty() ? "" : " ") + child->name() + "[" + parts + "]";
    }
    return out;
}

} // namespace piecetest
