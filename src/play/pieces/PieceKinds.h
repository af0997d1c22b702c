#pragma once
// The registry of piece kinds: every kind in the order the board tests a key against them, and the
// lookups of the dispatching functions. A key belongs to the first kind that takes it; no two kinds
// take a key of the game's tables (a test holds this), so each dispatching function meets a key's
// kind wherever the game's own order of tests would have put it.
#include <string>
#include <vector>

#include "play/pieces/PieceKind.h"

namespace game {

class PieceKinds {
public:
    PieceKinds() = delete;

    // Every kind, in order.
    static const std::vector<const PieceKind*>& All();
    // The kind of a key, or none.
    static const PieceKind* Of(const std::string& key);

    // Raises the level flags of the key's kind for that source.
    static void RaiseFlags(FlagFrom from, const std::string& key, levelmanagersCandy& level);
    static void RaiseTargetFlag(const std::string& key);
    // Some kind has a turn after every move on this level.
    static bool AnyTurn(const levelmanagersCandy& level);
    // Each kind's turn whose flag is up, in order.
    static void Turn(GameManager& manager, const levelmanagersCandy& level);
    // The icon of a target key: its kind's, else the piece picture of its table type.
    static engine::SpriteRef TargetIcon(const std::string& key);
};

// ---- for the kinds' own files

// A target icon of the flights' and targets' sprite list; a piece picture of the table.
std::optional<engine::SpriteRef> GoalIcon(const MyResources& res, int index);
std::optional<engine::SpriteRef> PieceIcon(const MyResources& res, int type);
// The anchor of a 2x2 or 3x3 obstacle's cell, from the level's anchor tags.
std::optional<engine::Vec2> PanziAnchor(const Obj& piece);

} // namespace game
