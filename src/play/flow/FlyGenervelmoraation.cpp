/*
 * Flies small picture tokens across the board and does the real work when they land: counting a
 * goal, adding a bonus coin, turning a piece into a special, or opening a lock or launcher.
 * RegisterTemplates describes the tokens, FindTemplates fetches them, and the flights get theirs
 * through Token, which also records them in tokens_. A flight is a tween whose completion callback
 * outlives the call that began it. For that reason callbacks hold Refs and test them on landing
 * instead of keeping raw pointers to tokens or pieces.
 */
#include "play/flow/FlyGenervelmoraation.h"

#include <algorithm>
#include <map>

#include "data/DataGameObj.h"
#include "data/Ulti.h"
#include "play/LevelSession.h"
#include "play/board/CellSprite.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/TopObj.h"
#include "play/flow/FxGeneration.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_WJJ.h"
#include "play/pieces/flyobj3.h"
#include "platform/core/Expect.h"
#include "platform/core/Statics.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"
#include "shell/UiBuild.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
engine::StaticReset reset_("FlyGenervelmoraation", [] { FlyGenervelmoraation::instance.Reset(); });

Vec3 At(Vec2 p, float z = 0) { return {p.x, p.y, z}; }

// Without a level the height is 0, which only shortens the flight times worked out from it.
int VisibleHeight() {
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    return level ? level->GribVisibleSize.height : 0;
}

// A null sprite is a valid answer here and in the lookups below: Token then keeps the template's
// own picture.
engine::SpriteRef First(const MyResources::Sprites& sprites) { return sprites.empty() ? nullptr : sprites.front(); }

engine::SpriteRef At(const MyResources::Sprites& sprites, int index) {
    return index >= 0 && size_t(index) < sprites.size() ? sprites[size_t(index)] : nullptr;
}

// The sprite of a key's piece type.
engine::SpriteRef PieceIcon(const std::string& key) {
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    return res ? At(res->objSprites, DataGameObj::Instance().GetKeyAndType_Int(key, DataGameObjType::type)) : nullptr;
}

// The icon of a goal key on a multi-target level.
engine::SpriteRef GoalIcon(const std::string& key) {
    // The numbers are positions in R4SPrites, so \"NE\" shows its second sprite. A key that is not
    // in the table falls back to the icon of its piece type.
    static const std::map<std::string, int> goals = {{"NXN", 7}, {"NQW", 10}, {"NYZ", 20}, {"NZZ1", 6}, {"NBS1", 17}, {"NE", 1}};
    if (auto it = goals.find(key); it != goals.end())
        if (const MyResources* res = engine::Expect(MyResources::instance, __func__)) return At(res->R4SPrites, it->second);
    return PieceIcon(key);
}

// The icon of a special-icon flight.
engine::SpriteRef SkillIcon(SkilltarvinType kind) {
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    if (!res) return nullptr;
    switch (kind) {
    case SkilltarvinType::X_SKILL: return First(res->skillSprites_X);
    case SkilltarvinType::H_SKILL: return First(res->skillSprites_H);
    case SkilltarvinType::V_SKILL: return First(res->skillSprites_V);
    case SkilltarvinType::L_SKILL:
    case SkilltarvinType::T_SKILL: return First(res->skillSprites_T);
    case SkilltarvinType::C_SKILL: return res->skillSprites_C;
    default: return nullptr;  // the template's own
    }
}

engine::SpriteRenderer* Img(GameObject& token, const char* child = "Img") {
    GameObject* img = token.FindChild(child);
    return img ? img->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// ---- the token templates

constexpr float kIconCells = 0.9f;  // a token's icon, in cells
constexpr float kTileCells = 0.8f;  // the colour tile behind a candy's token

// A picture child of a token, fitted to its size.
engine::SpriteRenderer* AddPicture(GameObject& token, const char* name, const char* sprite, int order, float cells) {
    // The size is fitted even when no sprite is given; whoever sets the sprite later must fit it
    // again, as Token does for \"Img\" and NewFlyObj for \"Img2\".
    auto* r = GameObject::Create(name, &token)->AddComponent<engine::SpriteRenderer>();
    r->SetSortingOrder(order);
    if (sprite) r->SetSprite(engine::Resources::LoadSprite(sprite));
    FitSpriteToCell(*r, cells);
    return r;
}

// One row ties a template's path to the member that holds it, so RegisterTemplates and
// FindTemplates work from the same list and a new single-picture token needs only a new row in
// kTokens.
struct TokenTemplate {
    const char* path;
    FlyGenervelmoraation::Tpl FlyGenervelmoraation::*field;
    const char* sprite;  // the template's own picture; none: the flight's icon
};
constexpr TokenTemplate kTokens[] = {
    {"fly/flyTemplate", &FlyGenervelmoraation::flyTemplate, nullptr},
    {"fly/flyTemplateGB", &FlyGenervelmoraation::flyTemplateGB, "reward_coin"},
    {"fly/flyWinTemplate", &FlyGenervelmoraation::flyWinTemplate, "fly_win_star"},
    {"fly/flyTemplateNMAOZI", &FlyGenervelmoraation::flyTemplateNMAOZI, "fly_magic"},
};
constexpr const char* kCandyToken = "fly/flyTemplate2";
constexpr const char* kBoxToken = "fly/flyTemplate3zz";
} // namespace

void FlyGenervelmoraation::RegisterTemplates() {
    constexpr int kOrder = FlyGenervelmoraation::kTokenOrder;
    for (const TokenTemplate& t : kTokens)
        engine::Templates::Register(t.path, [sprite = t.sprite](GameObject& g) { AddPicture(g, "Img", sprite, kOrder, kIconCells); });
    // The tile is drawn one order below the candy, so it shows only where it sticks out from
    // behind it.
    engine::Templates::Register(kCandyToken, [](GameObject& g) {
        AddPicture(g, "Img2", nullptr, kOrder - 1, kTileCells);
        AddPicture(g, "Img", nullptr, kOrder, kIconCells);
    });
    // flyobj3 is given its picture here because BoxToken later reaches the sprite through that
    // component and not by child name.
    engine::Templates::Register(kBoxToken, [](GameObject& g) {
        g.AddComponent<flyobj3>()->img = AddPicture(g, "Img", "fly_letter", kOrder, kIconCells);
    });
}

// Fills the members that the flights read. A member left null makes Token return null, and the
// flight is then not started.
void FlyGenervelmoraation::FindTemplates() {
    for (const TokenTemplate& t : kTokens) this->*t.field = engine::Templates::Find(t.path);
    flyTemplate2 = engine::Templates::Find(kCandyToken);
    flyTemplate3zz = engine::Templates::Find(kBoxToken);
}

// Lower rows and higher columns give a longer flight, and each step of crushindex takes 0.13 s
// off. Row 2, column 3, height 9 and crushindex 1 give (0.6 + 1.4 + 1.2) * 0.45 - 0.13 = 1.31 s.
float FlyGenervelmoraation::GoalTime(int row, int col, int height, int crushindex) {
    return (0.2f * float(col) + 0.2f * float(height - row) + 1.2f) * 0.45f - 0.13f * float(crushindex);
}

// The same sum as GoalTime for row 0 and column 0: height 9 and crushindex 0 give 1.35 s.
float FlyGenervelmoraation::CoinTime(int height, int crushindex) {
    return (0.2f * float(height) + 1.2f) * 0.45f - 0.13f * float(crushindex);
}

// Counts live objects and not entries, since a landed token's empty Ref stays in tokens_ until the
// next call to Token.
int FlyGenervelmoraation::Flying() const {
    return int(std::count_if(tokens_.begin(), tokens_.end(), [](const engine::Ref<GameObject>& t) { return t.TryGet() != nullptr; }));
}

// Makes a token at a position local to flyParent and at full scale. It returns null without a
// template, so callers must test the result before they start a tween.
GameObject* FlyGenervelmoraation::Token(Tpl tpl, Vec2 startPos, engine::SpriteRef icon) {
    if (!tpl) return nullptr;
    GameObject* token = tpl->Instantiate(flyParent.TryGet());
    token->transform().SetLocalPosition(At(startPos));
    token->transform().SetLocalScale(Vec3::One());
    if (engine::SpriteRenderer* img = icon ? Img(*token) : nullptr) {
        img->SetSprite(std::move(icon));
        FitSpriteToCell(*img, kIconCells);
    }
    // Dropping the landed tokens on each launch keeps the list from growing with every flight of
    // the level.
    std::erase_if(tokens_, [](const engine::Ref<GameObject>& t) { return !t.TryGet(); });
    tokens_.push_back(token);
    return token;
}

// ---- goals and bonus coins

void FlyGenervelmoraation::NewFlyObj(LevelsType levelsType, Vec2 startPos, engine::SpriteRef sprite, const std::string& _key,
                                     const BoardHud::Target* _TargetTItem, Obj* BaseObj, int crushindex) {
    // Logged ahead of all the early exits, so requests also holds calls that fly nothing, such as
    // those made while no board display is present.
    requests.push_back({int(levelsType), _key, _TargetTItem ? _TargetTItem->key : "", crushindex});
    BoardHud& hud = BoardHud::Get();
    if (!hud.Present()) return;
    // The end-of-level bonus: every call is a coin for the bonus counter, whatever it carries.
    if (const LevelSession& session = LevelSession::Current(); session.bwinsendskill && !session.isSkip) {
        FlyCoin(startPos, crushindex);
        return;
    }
    // An item of another goal type is neither flown nor counted.
    if (levelsType != levelmanagersCandy::levelsType) return;
    // Keys that do not fly are counted here at once, because no landing will come to do it.
    if (Ulti::isNotFly(_key)) {
        hud.RefreshTargetNumber_FlyEnd(_key);
        return;
    }
    engine::SpriteRef icon;
    Vec3 T{0, 0, 0};
    // With a single kind of goal the caller's sprite wins. Without one the picture comes from
    // targetSprites, where goal type 3 uses index 2. Otherwise the key picks the icon and the
    // target's index picks the place to fly to.
    if (!levelmanagersCandy::checkNew()) {
        icon = sprite;
        if (!icon)
            if (const MyResources* res = engine::Expect(MyResources::instance, __func__))
                icon = At(res->targetSprites, int(levelmanagersCandy::levelsType) - 1);
        T = At(hud.GetTargetPos());
    } else {
        // A multi-target level's item that names no icon has nowhere to fly: it counts at once.
        if (!_TargetTItem) {
            hud.RefreshTargetNumber_FlyEnd(_key);
            return;
        }
        icon = GoalIcon(_key);
        T = hud.TargetWorldPos(_TargetTItem->index);
    }
    // Types below 6 count as candies and get the two-picture token. Anything else is timed and
    // steered as row 0, column 0, whatever cell it came from.
    const bool candy = BaseObj && BaseObj->data.type < 6;
    const int row = candy ? int(BaseObj->data.pos.x) : 0, col = candy ? int(BaseObj->data.pos.y) : 0;
    GameObject* token = Token(candy ? flyTemplate2 : flyTemplate, startPos, icon);
    if (!token) return;
    AudioManage::Play3DME("quolttarget_fly");
    // The token first dips one unit below its start and to the left, further for higher columns:
    // column 3 gives 0.8 to the left. The side point from GetCenterPost then bends it towards the
    // goal.
    const std::vector<Vec3> path = {At(startPos + Vec2{-0.2f - 0.2f * float(col), -1}, -3),
                                    At(SkillManager::GetCenterPost(At(startPos), T, 4, true).xy(), -1), At(T.xy())};
    const float D = GoalTime(row, col, VisibleHeight(), crushindex);
    // The tile's colour comes from the key and not from BaseObj, so it has its own range test
    // before it is used as an index.
    const int type = DataGameObj::Instance().GetKeyAndType_Int(_key, DataGameObjType::type);
    if (engine::SpriteRenderer* tile = candy && type >= 0 && type < 6 ? Img(*token, "Img2") : nullptr) {
        // The colour tile slides out from under the candy while the token tilts, and both come back
        // as the flight ends.
        if (const MyResources* res = engine::Expect(MyResources::instance, __func__)) tile->SetSprite(At(res->targetSpritesBg, type));
        FitSpriteToCell(*tile, kTileCells);
        GameObject* img2 = &tile->gameObject();
        const engine::Ref<GameObject> back = token, tileRef = img2;
        // The slide and tilt take 0.2 s and their return takes D - 0.2 s, so they end with the
        // flight: for D = 1.31 the way back lasts 1.11 s.
        engine::Tweens::RotateZ(token, 10, 0.2f).SetEase(engine::Ease::OutSine);
        engine::Tweens::LocalMove(img2, {0.3f, -0.4f, 0}, 0.2f).SetEase(engine::Ease::OutSine).OnComplete([back, tileRef, D] {
            if (GameObject* t = tileRef.TryGet()) engine::Tweens::LocalMove(t, {0, 0, 0}, D - 0.2f).SetEase(engine::Ease::OutSine);
            if (GameObject* t = back.TryGet()) engine::Tweens::RotateZ(t, 0, D - 0.2f).SetEase(engine::Ease::OutSine);
        });
    }
    AudioManage::Play3DME("quoltmadness_collect_fly");
    const engine::Ref<GameObject> ref = token;
    // The goal is counted outside the token test, so a completed flight credits its key even when
    // the token object has already gone.
    engine::Tweens::Path(token, path, D, engine::PathType::CatmullRom, engine::PathMode::Full3D, 1)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([ref, _key] {
            AudioManage::Play3DME("quoltrw0");
            if (GameObject* t = ref.TryGet()) GameObject::Destroy(t);
            BoardHud::Get().RefreshTargetNumber_FlyEnd(_key);
        });
}

// The coin keeps its template's picture, as no icon is passed. If the display gives no counter
// position, it flies to the origin.
void FlyGenervelmoraation::FlyCoin(Vec2 startPos, int crushindex) {
    BoardHud& hud = BoardHud::Get();
    const Vec3 T = hud.BonusCounterPos().value_or(Vec3{0, 0, 0});
    GameObject* token = Token(flyTemplateGB, startPos, nullptr);
    if (!token) return;
    AudioManage::Play3DME("quolttarget_fly");
    const std::vector<Vec3> path = {At(startPos + Vec2{-0.2f, -1}, -3), At(SkillManager::GetCenterPost(At(startPos), T, 4, true).xy(), -1),
                                    At(T.xy())};
    const float D = CoinTime(VisibleHeight(), crushindex);
    // Tells the display in whole milliseconds how long the coin will fly, about 1350 for 1.35 s;
    // the landing sets it back to 0.
    hud.SetWinflytime(int(D * 1000));
    AudioManage::Play3DME("quoltcoin_appear");
    const engine::Ref<GameObject> ref = token;
    engine::Tweens::Path(token, path, D, engine::PathType::CatmullRom, engine::PathMode::Full3D, 1)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([ref] {
            BoardHud& landing = BoardHud::Get();
            landing.SetWinflytime(0);
            AudioManage::Play3DME("quoltcoin_appear");
            if (GameObject* t = ref.TryGet()) GameObject::Destroy(t);
            landing.BonusCoinLanded();
        });
}

engine::Routine FlyGenervelmoraation::Wait(LevelsType levelsType, Vec2 startPos, engine::SpriteRef sprite) {
    co_await engine::WaitSeconds(0.5f);
    // The generator is looked up through instance after the pause, not through this, since it may
    // have been replaced or destroyed in that half second.
    if (FlyGenervelmoraation* fly = engine::Expect(instance, __func__)) fly->NewFlyObj(levelsType, startPos, nullptr, "", nullptr, nullptr, 0);
}

// ---- specials flown onto pieces

void FlyGenervelmoraation::FlySpecial(Tpl tpl, GameObject& StartT, Obj& obj, engine::SpriteRef icon, bool sideHigh,
                                      std::function<void(GameObject& token, Obj* piece)> land) {
    // StartT lies in the interface while the piece lies on the board, so its position is converted
    // to world space before the two are joined by a path.
    const Vec3 S = ui::UiToWorld(StartT), E = obj.transform().position();
    GameObject* token = Token(tpl, S.xy(), std::move(icon));
    if (!token) return;
    // The draw picks the side the path bends to, and sideHigh swaps which half of the draws means
    // which side: a 7 gives true with sideHigh and false without.
    const int draw = Ulti::RandomInt(0, 10);
    const Vec3 C = SkillManager::GetCenterPost(S, E, 2, sideHigh ? draw >= 5 : draw < 5);
    // The speed is fixed at 40 units a second, so a distance of 8 takes 0.2 s.
    const float D = Vec3::Distance(S, E) / 40;
    const engine::Ref<GameObject> ref = token;
    const engine::Ref<Obj> piece = &obj;
    const int64_t serial = obj.serial();
    engine::Tweens::Path(token, {At(C.xy()), At(E.xy())}, D, engine::PathType::CatmullRom, engine::PathMode::TopDown2D, 10)
        .SetEase(engine::Ease::Linear)
        .OnComplete([ref, piece, serial, land] {
            GameObject* t = ref.TryGet();
            if (!t) return;
            // The piece may have left meanwhile, its object pooled and set up anew: the token just goes.
            land(*t, SkillManager::SamePiece(piece, serial));
            // Destroyed only after land has run, because the landing effects are placed at the
            // token's position.
            GameObject::Destroy(t);
        });
}

void FlyGenervelmoraation::sendSkill(GameObject* StartT, Obj* obj, SkilltarvinType skillType) {
    if (!StartT || !obj) return;
    // The piece changes on landing, not at launch, and land receives null if it has been lost by
    // then. The change does not depend on FxGeneration; without it only the effects are left out.
    FlySpecial(flyTemplate, *StartT, *obj, SkillIcon(skillType), false, [skillType](GameObject& token, Obj* piece) {
        if (!piece) return;
        FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__);
        if (fx) fx->Fx_MoveWinHit(token.transform().position().xy());
        piece->ChangevelmoraToSkill(skillType, true, 1, false, false);
        // This effect is centred on the cell worked out from the piece's row and column, while the
        // hit above uses the token's own position.
        if (fx && skillType != SkilltarvinType::C_SKILL)
            fx->RangeChangeSkillFx_Skill(DatavelmoraManager::GetPositionByRowCol(int(piece->data.pos.x), int(piece->data.pos.y)).xy());
    });
}

void FlyGenervelmoraation::sendSkillWin(GameObject* StartT, Obj* obj) {
    if (!obj || !StartT) return;
    static constexpr SkilltarvinType kKinds[] = {SkilltarvinType::H_SKILL, SkilltarvinType::V_SKILL, SkilltarvinType::T_SKILL};
    // The kind is drawn at launch and carried in the callback. The token shows its own template
    // picture, so the result is not visible until it lands.
    const SkilltarvinType kind = kKinds[Ulti::RandomInt(0, 3)];
    FlySpecial(flyWinTemplate, *StartT, *obj, nullptr, true, [kind](GameObject& token, Obj* piece) {
        if (!piece) return;
        if (FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__)) fx->Fx_MoveWinHit(token.transform().position().xy());
        piece->ChangevelmoraToSkill(kind, true, 1, false, false);
        AudioManage::Play3DME("quoltflyhit");
    });
}

// ---- keys to colour locks, candies to launchers

std::vector<Vec3> FlyGenervelmoraation::KeyPath(Vec2 S, Vec2 T) {
    // The last bend lies 0.8 below the target and 0.4 to the side the key comes from, so the key
    // rises into place. From (0,0) to (4,2) that point is (3.6,1.2). Equal x counts as flying
    // right.
    const bool rightwards = S.x <= T.x;
    const Vec2 P1 = SkillManager::GetCenterPost(At(S), At(T), 2, !rightwards).xy();
    const Vec2 P2 = T + Vec2{rightwards ? -0.4f : 0.4f, -0.8f};
    return {At(S), At(P1), At(P2), At(T)};
}

void FlyGenervelmoraation::FlyKey(Vec2 S, Vec2 T, const std::string& key, bool launchSound, std::function<void()> land) {
    GameObject* token = Token(flyTemplate, S, PieceIcon(key));
    if (!token) return;
    // A quarter of a second per unit, so a distance of 4 takes 1 s.
    const float D = 0.25f * (T - S).Length();
    if (launchSound) AudioManage::Play3DME("quoltmadness_collect_fly");
    const engine::Ref<GameObject> ref = token;
    // Token has already set the scale to 1, so this tween changes nothing and serves as a timer.
    // When it ends, the shrink to 0 takes the last kShrink seconds and finishes as the path does.
    // The collect sound plays either at launch or at this moment, never both.
    engine::Tweens::Scale(token, 1, D - kShrink).OnComplete([ref, launchSound] {
        GameObject* t = ref.TryGet();
        if (!t) return;
        if (!launchSound) AudioManage::Play3DME("quoltmadness_collect_fly");
        engine::Tweens::Scale(t, 0, kShrink);
    });
    engine::Tweens::Path(token, KeyPath(S, T), D, engine::PathType::CatmullRom, engine::PathMode::TopDown2D, 10)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([ref, land] {
            if (GameObject* t = ref.TryGet()) GameObject::Destroy(t);
            // Runs even if the token has gone, so the lock or launcher does not depend on the
            // picture surviving.
            land();
        });
}

void FlyGenervelmoraation::topflytop(Vec2 startPos, const std::string& _key, TopObj* _TopObj) {
    if (!_TopObj) return;
    const Vec3 lock = _TopObj->transform().localPosition();
    // The key aims at the lock's own offset from its tile and not at the tile's origin.
    const Vec2 T = lock.xy() + _TopObj->myTopSuoAddVectore.xy();
    // The lock may be destroyed while the key is in the air, so the callback goes through a Ref;
    // the breaking sound plays either way.
    const engine::Ref<TopObj> target = _TopObj;
    FlyKey(startPos, T, _key, false, [target] {
        AudioManage::Play3DME("quoltpotion_bottle_break" + std::to_string(Ulti::RandomInt(1, 3)));
        if (TopObj* t = target.TryGet()) t->show();
    });
}

void FlyGenervelmoraation::wjjfly(Vec2 startPos, const std::string& _key, Obj_WJJ* _Obj_WJJ) {
    if (!_Obj_WJJ) return;
    const Vec2 T = _Obj_WJJ->NumberPosition().xy();
    const engine::Ref<Obj_WJJ> target = _Obj_WJJ;
    // The launcher's Remove waits for the landing, so its count changes when the candy arrives and
    // not when it sets off.
    FlyKey(startPos, T, _key, true, [target] {
        if (Obj_WJJ* launcher = target.TryGet()) launcher->Remove();
    });
}

// ---- tokens of token boxes and traps

float FlyGenervelmoraation::BoxTokenTime(Vec2 S, Vec2 T) { return Vec3::Distance(At(S), At(T, -1)) / 10; }

// Flies in two stages: a 0.3 s hop straight up by 1.5, then a curved path timed by BoxTokenTime.
// The key is credited only at the end of the second stage. The returned token is already moving,
// or null without a template.
GameObject* FlyGenervelmoraation::BoxToken(Vec3 S, Vec3 T, const std::string& creditKey, void (flyobj3::*look)()) {
    GameObject* token = Token(flyTemplate3zz, S.xy(), nullptr);
    if (!token) return nullptr;
    // Must follow Token, which sets the scale to 1.
    token->transform().SetLocalScale({0.8f, 0.8f, 0});
    // look is optional and switches the picture through flyobj3. The sprite may then have another
    // size, so it is fitted again.
    if (flyobj3* picture = look ? token->GetComponent<flyobj3>() : nullptr) {
        (picture->*look)();
        if (engine::SpriteRenderer* img = picture->img.TryGet()) FitSpriteToCell(*img, kIconCells);
    }
    const engine::Ref<GameObject> ref = token;
    engine::Tweens::LocalRotateZ(token, 10, 0.2f).SetEase(engine::Ease::OutSine);
    engine::Tweens::LocalMove(token, {S.x, S.y + 1.5f, 0}, 0.3f).SetEase(engine::Ease::OutSine).OnComplete([ref, S, T, creditKey] {
        GameObject* t = ref.TryGet();
        if (!t) return;
        // The control point: a quarter of the half-distance left of the straight line.
        const Vec2 M = (S.xy() + T.xy()) * 0.5f;
        // From (0,0) to (8,0) the middle is (4,0) and the control point (4,1): the half-distance
        // of 4 turned a quarter circle and cut to a quarter.
        const Vec2 C{M.x - 0.25f * (M.y - S.y), M.y + 0.25f * (M.x - S.x)};
        // The first point lies below the top of the hop and half a unit to the left, so the token
        // swings back before it heads for the target.
        const std::vector<Vec3> path = {{S.x - 0.5f, S.y + 1, -1}, At(C, -1), At(T.xy(), -1)};
        const Vec3 p = t->transform().localPosition();
        t->transform().SetLocalPosition({p.x, p.y, 0});
        AudioManage::Play3DME("quoltmadness_collect_fly");
        engine::Tweens::Path(t, path, BoxTokenTime(S.xy(), T.xy()), engine::PathType::CatmullRom, engine::PathMode::TopDown2D, 10)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([ref, creditKey] {
                if (GameObject* landed = ref.TryGet()) GameObject::Destroy(landed);
                AudioManage::Play3DME("quoltrw0");
                BoardHud::Get().RefreshTargetNumber_FlyEnd(creditKey);
            });
    });
    return token;
}

} // namespace game
