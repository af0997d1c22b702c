/*
 * Finds the kind that rules a piece's key and runs what that kind has for level flags, turns and
 * target icons. One fixed list of pointers is behind it all: Of searches it and remembers each
 * answer, flags and icons start from Of, and the turn functions walk the list themselves. A kind
 * without a turn is skipped, and one without an icon falls back to the table's picture.
 */
#include "play/pieces/PieceKinds.h"

#include <algorithm>
#include <unordered_map>

#include "data/DataGameObj.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj_BZ.h"
#include "play/pieces/Obj_CX.h"
#include "play/pieces/Obj_DJ.h"
#include "play/pieces/Obj_EScript.h"
#include "play/pieces/Obj_XDJ.h"
#include "play/pieces/Obj_NT.h"
#include "play/pieces/ob_feid.h"
#include "play/pieces/obj_GT.h"
#include "play/pieces/Obj_HDJ.h"
#include "play/pieces/Obj_MQ.h"
#include "play/pieces/Obj_NG.h"
#include "play/pieces/Obj_YC.h"
#include "play/pieces/Obj_Strawberry.h"
#include "play/pieces/Obj_TM.h"
#include "play/pieces/Obj_panzi.h"
#include "play/pieces/obj_blq.h"
#include "play/pieces/obj_tgh.h"
#include "play/pieces/Obj_WJJ.h"
#include "play/pieces/obj_maozi.h"
#include "shell/MyResources.h"
#include "platform/core/Expect.h"

namespace game {

// The kinds without a component of their own (BoardPieceKinds.cpp, board/LayerKinds.cpp) and the
// stand-ins of the obstacles still to come (ObjRelays.cpp).
extern const PieceKind kCandies, kColourBomb, kLuckyBag, kCherryBox, kDropDown, kFish, kToken, kFrog, kColourTemplate,
    kWidePiece;
// A const at namespace scope is private to its file by default, so each of these needs external
// linkage where it is defined.
extern const PieceKind kTargetCovers, kJamTile, kTargetTiles;
extern const PieceKind kLamp, kFourColourBox, kBottle, kNest, kTwoStage, kSjGroup, kPot, kGrass, kNHP, kNBS, kPig, kNZZ,
    kNJD, kNYZ;

namespace {
// The registry, in the order the board tests a key. The turns after a move run in this order too:
// frogs, lamps, traps, two-stage pieces.
const std::vector<const PieceKind*>& Registry() {
    // Only addresses are stored, so the list does not depend on the order in which the files'
    // kinds are constructed. Where two kinds could take a key, the earlier one wins.
    static const std::vector<const PieceKind*> kinds = {
        &kCandies, &kColourBomb, &kFrog, &kToken, &Obj_Strawberry::kind, &Obj_panzi::kind, &ob_feid::kind, &obj_tgh::kind, &Obj_YC::kind, &obj_blq::kind,
        &Obj_BZ::kind, &Obj_TM::kind, &kLamp, &Obj_NT::kind, &kFourColourBox, &kBottle, &kNest, &Obj_CX::kind, &Obj_DJ::kind,
        &Obj_XDJ::kind, &Obj_WJJ::kind, &Obj_EScript::kind, &obj_GT::kind, &Obj_NG::kind, &Obj_HDJ::kind, &kTwoStage, &Obj_MQ::kind, &obj_maozi::kind, &kSjGroup,
        &kPot, &kGrass, &kCherryBox, &kDropDown, &kFish, &kLuckyBag, &kNHP, &kNBS, &kPig, &kNZZ, &kNJD, &kColourTemplate,
        &kWidePiece, &kNYZ, &kTargetCovers, &kJamTile, &kTargetTiles,
    };
    return kinds;
}
} // namespace

// With byPart, a kind listing "NPANZI" would also take "NPANZI2"; without it, only "NPANZI"
// itself. A kind with no keys takes nothing, and an empty text among byPart keys would match every
// key.
bool PieceKind::Takes(const std::string& key) const {
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) {
        return byPart ? key.find(k) != std::string::npos : key == k;
    });
}

const std::vector<const PieceKind*>& PieceKinds::All() { return Registry(); }

// The first call must wait until static initialisation is over, since the kinds' key lists are
// built then and an answer, once stored, is never looked up again.
const PieceKind* PieceKinds::Of(const std::string& key) {
    static std::unordered_map<std::string, const PieceKind*> known;  // every key asked so far
    if (auto it = known.find(key); it != known.end()) return it->second;
    const PieceKind* found = nullptr;
    for (const PieceKind* kind : Registry())
        if (kind->Takes(key)) {
            found = kind;
            break;
        }
    // A key without a kind is stored too, as null, so it does not walk the list again.
    known.emplace(key, found);
    return found;
}

// The flag's own key must equal the whole key, even for a kind that takes keys by part. Flags are
// only raised here, never lowered, and one key can raise several.
void PieceKinds::RaiseFlags(FlagFrom from, const std::string& key, levelmanagersCandy& level) {
    if (const PieceKind* kind = Of(key))
        for (const LevelFlag& f : kind->flags)
            if (f.from == from && key == f.key) level.*f.flag = true;
}

void PieceKinds::RaiseTargetFlag(const std::string& key) {
    if (levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__)) RaiseFlags(FlagFrom::TargetShown, key, *level);
}

// A kind that sets turn must set turnFlag as well, because the flag pointer is followed without a
// test of its own.
bool PieceKinds::AnyTurn(const levelmanagersCandy& level) {
    return std::any_of(Registry().begin(), Registry().end(),
                       [&level](const PieceKind* kind) { return kind->turn && level.*kind->turnFlag; });
}

// Each flag is read when the loop reaches its kind, so a turn that raises a later kind's flag lets
// that kind act in the same pass.
void PieceKinds::Turn(GameManager& manager, const levelmanagersCandy& level) {
    for (const PieceKind* kind : Registry())
        if (kind->turn && level.*kind->turnFlag) kind->turn(manager);
}

// Needs MyResources::instance to be set, as it is dereferenced at once.
engine::SpriteRef PieceKinds::TargetIcon(const std::string& key) {
    const MyResources& res = *MyResources::instance;
    if (const PieceKind* kind = Of(key); kind && kind->icon)
        if (std::optional<engine::SpriteRef> icon = kind->icon(res, key)) return *icon;
    // Reached when the key has no kind, the kind has no icon function, or that function returned
    // nothing for this key.
    return res.GetObjImg(DataGameObj::Instance().GetKeyAndType_Int(key, DataGameObjType::type));
}

std::optional<engine::SpriteRef> GoalIcon(const MyResources& res, int index) { return res.R4SPrites.at(size_t(index)); }

// The result always holds a value, even an empty picture, so TargetIcon takes it as final and does
// not fall back.
std::optional<engine::SpriteRef> PieceIcon(const MyResources& res, int type) { return res.GetObjImg(type); }

} // namespace game
