#pragma once
// What a kind of piece does on the board, registered by its keys: its set-up, what a hit does to it,
// what it does as it leaves the board, its turn after every move, its target icon and the level flags
// its keys raise. The board's dispatching functions (Obj::InitObjSprite, RemoveManager::Remove and
// DesObjGame, ObjGevelmoraneration::DesObjObj and DesGroundObjObj, GameManager's move cycle, the
// level's loading and the display's target icons) ask the registry for a key's kind (PieceKinds)
// and do what the kind says; what no kind says, they do for every piece. A kind lives in the file
// pair of its component; an empty field means the kind has nothing of its own there.
#include <optional>
#include <string>
#include <vector>

#include "play/pieces/SkilltarvinType.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace game {

class GameManager;
class MyResources;
class Obj;
class RemoveManager;
class levelmanagersCandy;

// A hit on one piece as ObjGevelmoraneration::DesObjObj hands it on.
struct PieceHit {
    const std::string& mainKey;    // the key of the piece whose removal hits it
    const std::string& removeStr;  // the removal's id
    SkilltarvinType isSkill;
    bool skillRemove;  // a special's hit, not a plain match's
    const std::string& skillid;
};

// Where a level flag is raised from a key.
enum class FlagFrom {
    SetUp,        // a piece of the key is set up on the board
    LevelTarget,  // the level file names the key as a target
    TargetShown,  // the display shows the key's target icon
    DropRule,     // a column's spawn rule drops the key
};

struct LevelFlag {
    FlagFrom from;
    const char* key;
    bool levelmanagersCandy::*flag;
};

struct PieceKind {
    const char* name = "";          // for the developer log and the tests
    std::vector<std::string> keys = {};  // the keys of the kind
    bool byPart = false;            // a key holding one of keys is of the kind (else: equal to one)

    // ---- set-up (Obj::Init_data, Obj::InitObjSprite)
    // The record's own values of the kind, after the table's.
    void (*setUpData)(Obj& piece) = nullptr;
    // Its picture and size; without one the piece shows its own picture at the default size.
    void (*setUp)(Obj& piece, const std::string& key, int type) = nullptr;

    // ---- hits (RemoveManager::Remove, ObjGevelmoraneration::DesObjObj and DesGroundObjObj)
    bool candy = false;           // a plain candy: it does not shield the tile under it
    bool leavesAtBottom = false;  // a goal piece that leaves at the bottom row: never removed by a hit
    // The hit goes to the kind's component, which decides; the piece stays for now.
    void (*hit)(Obj& piece, const PieceHit& hit) = nullptr;
    // A hit from beside goes to this cell instead (a multi-cell obstacle's anchor; may be off the
    // board); none: to the piece.
    std::optional<engine::Vec2> (*anchor)(const Obj& piece) = nullptr;
    // After the hit let the piece go: true when the kind has taken it off itself.
    bool (*removed)(RemoveManager& removal, Obj& piece, const PieceHit& hit) = nullptr;

    // ---- leaving (RemoveManager::DesObjGame)
    // Before its goal credit; after it (its own way off the board, or an effect on the board): true
    // when the kind ends the piece itself later, so that its destruction stops there.
    void (*leaving)(RemoveManager& removal, Obj& piece, int crushindex, SkilltarvinType kind) = nullptr;
    bool (*left)(RemoveManager& removal, Obj& piece, int crushindex, SkilltarvinType kind) = nullptr;
    // Instead of going the piece changes in place (true).
    bool (*opens)(RemoveManager& removal, Obj& piece) = nullptr;

    // ---- the turn after a move (GameManager::IEmoveStepChangeState), while the level flag is up
    bool levelmanagersCandy::*turnFlag = nullptr;
    void (*turn)(GameManager& manager) = nullptr;

    // ---- the targets
    // The target icon of a key (none: the piece's picture of its table type).
    std::optional<engine::SpriteRef> (*icon)(const MyResources& res, const std::string& key) = nullptr;
    std::vector<LevelFlag> flags = {};

    bool Takes(const std::string& key) const;
};

} // namespace game
