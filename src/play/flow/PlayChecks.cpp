/*
 * Turns the present state of a level into a short list of named texts that a recorded play can
 * compare. Now reads the counters and the end state straight from static members and gets the
 * board as one number from BoardHash, written out by Hex. Nothing here changes the game, so a
 * check can be taken at any moment.
 */
#include "play/flow/PlayChecks.h"

#include <cstdio>
#include <string>

#include "play/board/DatavelmoraManager.h"
#include "play/board/DownGeneration.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/flow/GameManager.h"
#include "play/pieces/CollectObj.h"
#include "play/pieces/Obj.h"
#include "platform/core/SceneManager.h"

namespace game {

namespace {
const char* EndName(GameEndState state) {
    switch (state) {
    case GameEndState::No: return "No";
    case GameEndState::Win: return "Win";
    case GameEndState::Lose: return "Lose";
    case GameEndState::Restart: return "Restart";
    case GameEndState::Exit: return "Exit";
    }
    return "?";
}

// Fixed width with leading zeros: 255 gives 00000000000000ff. Sixteen digits and the terminator
// fit in the 20 bytes.
std::string Hex(uint64_t v) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}
} // namespace

uint64_t PlayChecks::BoardHash() {
    const GridvelmoraGeneration* floor = GridvelmoraGeneration::instance.TryGet();
    const ObjGevelmoraneration* pieces = ObjGevelmoraneration::instance.TryGet();
    const TopvelmoraGeneration* covers = TopvelmoraGeneration::instance.TryGet();
    if (!floor || !pieces || !covers) return 0;
    const DownGeneration* downs = DownGeneration::instance.TryGet();
    uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](const std::string& text) {
        // The separator byte ends each text, so "ab" then "c" hashes differently from "a" then
        // "bc". An empty text still mixes that one byte, which keeps a vacant cell's place in the
        // sequence.
        for (unsigned char c : text + '\x1f') h = (h ^ c) * 1099511628211ull;
    };
    for (int row = 0; row < floor->floorObjArray.rows(); ++row)
        for (int col = 0; col < floor->floorObjArray.cols(); ++col) {
            const Obj* piece = pieces->PieceAt(row, col);
            const TopObj* cover = covers->TopObjAt(row, col);
            // These three entries are mixed for each cell, vacant or not, so a piece that moves to
            // another cell changes the hash.
            mix(piece ? piece->data.key : "");
            mix(piece ? std::to_string(int(piece->data.skillType)) : "");
            mix(cover ? cover->top.Key : "");
            // The layers under the pieces count only where they hold something, so that a board without
            // them hashes as it always did.
            if (const DownObj* tile = downs ? downs->DownAt(row, col) : nullptr)
                mix("tile " + tile->down.Key + (tile->down.isAffectShow ? " shown" : ""));
            // The leading word keeps a collectable apart from a tile with the same key, since both
            // entries are optional and have no fixed place.
            if (const CollectObj* buried = floor->collectArray.Get(row, col, {}).TryGet()) mix("buried " + buried->ice.Key);
        }
    return h;
}

engine::PlayLog::Values PlayChecks::Now() {
    return {{"scene", engine::SceneManager::ActiveSceneName()},
            {"move", std::to_string(DatavelmoraManager::alreadyMoveStep)},
            {"left", std::to_string(DatavelmoraManager::moveStep())},
            {"score", std::to_string(DatavelmoraManager::score)},
            {"stars", std::to_string(DatavelmoraManager::star)},
            {"end", EndName(GameManager::gameEndState)},
            {"board", Hex(BoardHash())}};
}

} // namespace game
