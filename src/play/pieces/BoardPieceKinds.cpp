// The piece kinds the board plays without a component of their own: the plain candies, the colour
// bomb, the lucky bag, the goal pieces that fly to their target or leave at the bottom (cherry box
// "S4", drop-down "MB", fish "YU1", tokens "NXN", frogs "NQW") and the sized colour templates.
#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "data/Ulti.h"
#include "play/flow/FxGeneration.h"
#include "play/flow/GameManager.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/PieceKinds.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
int RowOf(const Obj& o) { return int(o.data.pos.x); }
int ColOf(const Obj& o) { return int(o.data.pos.y); }

// The lucky bag becomes a special of its letter in place.
bool OpenLuckyBag(RemoveManager&, Obj& obj) {
    obj.data.key = "A";
    obj.data.b_ByGroundRemove = false;
    obj.data.b_Change = true;
    SkilltarvinType kind;
    const std::string& letter = obj.fdconfig;
    if (letter == "A") kind = SkilltarvinType::H_SKILL;
    else if (letter == "B") kind = SkilltarvinType::V_SKILL;
    else if (letter == "C") kind = SkilltarvinType::X_SKILL;
    else if (letter == "D") kind = SkilltarvinType::T_SKILL;
    else if (letter == "E") kind = SkilltarvinType::C_SKILL;
    else {
        const int r = Ulti::RandomInt(1, 100);
        kind = r < 20 ? SkilltarvinType::V_SKILL
             : r < 40 ? SkilltarvinType::H_SKILL
             : r < 60 ? SkilltarvinType::X_SKILL
             : r < 80 ? SkilltarvinType::L_SKILL
                      : SkilltarvinType::C_SKILL;
    }
    obj.ChangevelmoraToSkill(kind, true, 1, false, false);
    obj.SkillTime = engine::Clock::GameMs();
    if (kind != SkilltarvinType::C_SKILL)
        if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__))
            fx->RangeChangeSkillFx_Skill(DatavelmoraManager::GetPositionByRowCol(RowOf(obj), ColOf(obj)).xy());
    return true;
}
} // namespace

extern const PieceKind kCandies{
    .name = "candy",
    .keys = {"A", "B", "C", "D", "E"},
    .candy = true,
};

extern const PieceKind kColourBomb{
    .name = "colour bomb",
    .keys = {"G"},
    .setUp = [](Obj& piece, const std::string&, int) { piece.ShowColourBomb(); },
};

extern const PieceKind kLuckyBag{
    .name = "lucky bag",
    .keys = {"NFD2"},
    .opens = OpenLuckyBag,
};

// Level type 5: the cherry box leaves for its goal when it is hit.
extern const PieceKind kCherryBox{
    .name = "cherry box",
    .keys = {"S4"},
    .removed =
        [](RemoveManager& removal, Obj& piece, const PieceHit&) {
            if (levelmanagersCandy::levelsType != LevelsType::_5) return false;
            removal.DesS4Obj(RowOf(piece), ColOf(piece));
            return true;
        },
};

// Level type 8: the drop-down piece flies to its goal as it leaves.
extern const PieceKind kDropDown{
    .name = "drop-down piece",
    .keys = {"MB"},
    .left =
        [](RemoveManager& removal, Obj& piece, int, SkilltarvinType) {
            if (levelmanagersCandy::levelsType == LevelsType::_8) removal.DesMBObj(RowOf(piece), ColOf(piece));
            return false;
        },
};

// Level type 7: the fish leaves for its goal.
extern const PieceKind kFish{
    .name = "fish",
    .keys = {"YU1"},
    .left =
        [](RemoveManager& removal, Obj& piece, int, SkilltarvinType) {
            if (levelmanagersCandy::levelsType == LevelsType::_7) removal.DesYUObj(RowOf(piece), ColOf(piece));
            return false;
        },
};

extern const PieceKind kToken{
    .name = "falling token",
    .keys = {"NXN"},
    .leavesAtBottom = true,
    .icon = [](const MyResources& res, const std::string&) { return GoalIcon(res, 7); },
    .flags = {{FlagFrom::LevelTarget, "NXN", &levelmanagersCandy::isXN}},
};

// The frog hops up one cell after every move.
extern const PieceKind kFrog{
    .name = "frog",
    .keys = {"NQW"},
    .setUpData = [](Obj& piece) { piece.data.qw = piece.data.qwTiao = true; },
    .leavesAtBottom = true,
    .turnFlag = &levelmanagersCandy::isNQW,
    .turn =
        [](GameManager& manager) {
            if (!manager.tiao) manager.StartRoutine(manager.IETiao());
        },
    .flags = {{FlagFrom::LevelTarget, "NQW", &levelmanagersCandy::isNQW}},
};

// Colour templates ("NMB" and a letter) and "NST" pieces are drawn a little larger than a cell.
extern const PieceKind kColourTemplate{
    .name = "colour template",
    .keys = {"NMB"},
    .byPart = true,
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            piece.transform().SetLocalScale({1.02f, 1.02f, 1});
            piece.ShowOwnPicture(type);
        },
};

extern const PieceKind kWidePiece{
    .name = "wide piece",
    .keys = {"NST"},
    .byPart = true,
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            piece.transform().SetLocalScale({1.09f, 1.02f, 1});
            piece.ShowOwnPicture(type);
        },
};

} // namespace game
