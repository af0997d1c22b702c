// The piece's set-up, its pictures and sorting order, its layer changes and its becoming a special.
#include "play/pieces/Obj.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "play/LevelSession.h"
#include "play/board/CellSprite.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/DataGameObj.h"
#include "data/Ulti.h"
#include "play/flow/GameManager.h"
#include "play/flow/ObjAnimManager.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/PieceKinds.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec3;

namespace {
constexpr int kLightOrder = -8;
constexpr int kSkillBaseOrder = -8;  // a special's picture, above the pieces at rest
constexpr int kSkillOverlayOrder = -7;
constexpr int kHighlightIndex = 6;   // the highlight of every layer change and special
constexpr const char* kNeutralBase = "special_base";

// Raised by each Obj::Init, so a piece that is set up again gets a new number.
int64_t nextSerial = 0;  // for the run: see Obj::serial
std::set<int> unpictured;  // types already reported without a picture (once in the run)
engine::StaticReset reset_("Obj", [] {
    nextSerial = 0;
    unpictured.clear();
});

// The six plain colours. Type 6 is outside the range; Init_data makes it a C_SKILL.
bool IsColour(int type) { return type >= 0 && type <= 5; }
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Only the exact text "1" counts as set; an empty or different table entry is false.
bool Flag(const std::string& key, DataGameObjType column) {
    return DataGameObj::Instance().GetKeyAndType(key, column) == "1";
}

// A registry picture, or none when the registry has none at that index.
template <class Get>
engine::SpriteRef Picture(Get get, int index) {
    // The getter is passed as a member pointer, so piece and highlight pictures share this lookup.
    // A missing registry and an index out of range both end as a null picture.
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    if (!res) return nullptr;
    try {
        return (res->*get)(index);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

void SetPicture(SpriteRenderer* renderer, engine::SpriteRef sprite) {
    if (!renderer) return;
    renderer->SetSprite(std::move(sprite));
    // Put back to one before the fit, so that no scale from the previous picture is left over.
    renderer->transform().SetLocalScale(Vec3::One());
    FitSpriteToCell(*renderer);
}
} // namespace

// ---- templates

void Obj::BuildTemplate(GameObject& g) {
    g.SetLayer(kLayer);
    Obj* piece = g.AddComponent<Obj>();
    piece->animManager = g.AddComponent<ObjAnimManager>();
    g.AddComponent<engine::BoxCollider2D>()->SetSize({DatavelmoraManager::gridSize, DatavelmoraManager::gridSize});
    GameObject* holder = GameObject::Create("imgTr", &g);
    piece->imgTr = holder;
    piece->img = GameObject::Create("img", holder)->AddComponent<SpriteRenderer>();
    piece->img->SetSortingOrder(kRestOrder);
    GameObject* light = GameObject::Create("lightObj", holder);
    piece->lightObj = light->AddComponent<SpriteRenderer>();
    piece->lightObj->SetSortingOrder(kLightOrder);
    light->SetActive(false);
    piece->otherObj = GameObject::Create("otherObj", holder);
}

// The child name "base" matters: ShowSkill looks it up by that name. Without onBase there is only
// the overlay.
void Obj::BuildSkillTemplate(GameObject& g, const std::string& overlay, bool onBase) {
    if (onBase) {
        auto* base = GameObject::Create("base", &g)->AddComponent<SpriteRenderer>();
        base->SetSortingOrder(kSkillBaseOrder);
        SetPicture(base, engine::Resources::LoadSprite(kNeutralBase));
    }
    auto* top = GameObject::Create("overlay", &g)->AddComponent<SpriteRenderer>();
    top->SetSortingOrder(kSkillOverlayOrder);
    SetPicture(top, engine::Resources::LoadSprite(overlay));
}

// ---- set-up

void Obj::Init(int row, int col, std::string key, int iCreateSkillType, std::string _index) {
    // Whoever keeps a reference to a piece together with its serial can tell that the same object
    // has since been set up as another piece, as Drill does for its body.
    serial_ = ++nextSerial;
    ForgetLastUse();
    // A key that carries an extra part is cut to its table key here. The fourth character goes to
    // fdconfig first, because the shortened key may no longer hold it: "NMBA" leaves "A".
    if (TableKey(key) != key) {
        fdconfig = key.substr(3, 1);
        key = TableKey(key);
    }
    GoCenter = 0;
    // Replaces the whole data record, so it has to come before Init_data fills it; a special from
    // the object's earlier use is forgotten here.
    InitData();
    SetOrderLayer(1, kRestOrder);
    const int type = DataGameObj::Instance().GetKeyAndType_Int(key, DataGameObjType::type);
    transform().SetLocalPosition(DatavelmoraManager::GetPositionByRowCol(row, col));
    if (lightObj) lightObj->gameObject().SetActive(false);
    if (imgTr) imgTr->transform().SetLocalScale(Vec3::One());
    // Has to run before InitObjSprite, which may create children under otherObj, as the colour
    // bomb does; clearing later would destroy the new picture.
    clearChild();
    Init_data(key, row, col, type);
    InitObjSprite(key, row, col, type);
    // Comes last because becoming a special reads the position and type set above and replaces the
    // picture just shown. Zero leaves the piece as it is.
    InitCrevelmoraateSkill(iCreateSkillType);
}

void Obj::InitData() {
    animManager = GetComponent<ObjAnimManager>();
    if (animManager) animManager->Init(this);
    data = Data{};
}

void Obj::Init_data(const std::string& key, int row, int col, int type) {
    data.type = type;
    data.key = key;
    data.objState(ObjState::None);
    data.pos = {float(row), float(col)};
    dropPath.clear();
    // Type 6 is a special from the start and does not go through ChangevelmoraToSkill, so it gets
    // no creation sound and no new skillid here.
    if (type == 6) data.skillType = SkilltarvinType::C_SKILL;
    TakeTableRow(key);
    if (levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__)) PieceKinds::RaiseFlags(FlagFrom::SetUp, key, *level);
    // Runs after the table row is taken, so values set by the kind win over those of the table.
    if (const PieceKind* kind = PieceKinds::Of(key); kind && kind->setUpData) kind->setUpData(*this);
}

void Obj::TakeTableRow(const std::string& key) {
    data.drop = Flag(key, DataGameObjType::b_Drop);
    data.drop2 = Flag(key, DataGameObjType::b_Drop2);
    data.b_ByGroundRemove = Flag(key, DataGameObjType::b_ByGroundRemove);
    data.b_RemoveByGroundSkill = Flag(key, DataGameObjType::b_RemoveByGroundSkill);
    data.b_RemoveBySkill = Flag(key, DataGameObjType::b_RemoveBySkill);
    data.b_Change = Flag(key, DataGameObjType::b_Change);
    data.can_Des = Flag(key, DataGameObjType::can_Des);
    data.clearkey = DataGameObj::Instance().GetKeyAndType(key, DataGameObjType::clearkey);
}

void Obj::InitObjSprite(const std::string& key, int row, int col, int type) {
    gameObject().SetName(key + "_" + std::to_string(row) + "_" + std::to_string(col));
    // Colours keep full size and the rest take candysize. This is set before the kind's setUp,
    // which may replace it, as the colour template does with 1.02.
    const float s = IsColour(type) ? 1 : levelmanagersCandy::candysize;
    transform().SetLocalScale({s, s, s});
    // The kind's own picture and size, else the piece's own picture.
    if (const PieceKind* kind = PieceKinds::Of(key); kind && kind->setUp) kind->setUp(*this, key, type);
    else ShowOwnPicture(type);
}

void Obj::ShowOwnPicture(int type) {
    ShowPicture(type);
    if (lightObj) SetPicture(lightObj.Get(), Picture(&MyResources::GetObjImg_Light, type));
    if (img) img->transform().SetLocalPosition({});
}

// The bomb has no still picture: img is emptied and an instance of the template under otherObj is
// shown instead. Without the registry nothing is drawn.
void Obj::ShowColourBomb() {
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    ClearPicture();
    MakeUnder(res ? res->C_ChangeAnimObj : nullptr);
}

// Numbers 1 to 5 name a special; any other number leaves the piece alone. Sound is off, which also
// keeps ChangevelmoraToSkill from calling RenwuNewFly during set-up.
void Obj::InitCrevelmoraateSkill(int iCreateSkillType) {
    SkilltarvinType kind = SkilltarvinType::None;
    switch (iCreateSkillType) {
    case 1: kind = SkilltarvinType::H_SKILL; break;
    case 2: kind = SkilltarvinType::V_SKILL; break;
    case 3: kind = SkilltarvinType::L_SKILL; break;
    case 4: kind = SkilltarvinType::X_SKILL; break;
    case 5: kind = SkilltarvinType::C_SKILL; break;
    default: return;
    }
    ChangevelmoraToSkill(kind, false, 1, false, false);
}

void Obj::clearChild() {
    if (otherObj) {
        // Taken as a copy, so the loop does not depend on the holder's own list while children are
        // being destroyed.
        const std::vector<GameObject*> children = otherObj->children();
        for (GameObject* child : children) {
            // Hidden at once, whenever the destruction itself takes effect.
            child->SetActive(false);
            GameObject::Destroy(child);
        }
    }
    if (engine::SkeletonAnimation* anim = currentAnim.TryGet()) {
        // A skeleton on the piece's own object loses only its component, since destroying the
        // object would take the piece with it. One on another object goes together with that
        // object.
        if (&anim->gameObject() == &gameObject()) GameObject::Destroy(anim);
        else GameObject::Destroy(&anim->gameObject());
        currentAnim.Reset();
    }
}

// ---- pictures

void Obj::ShowPicture(int type) {
    engine::SpriteRef sprite = Picture(&MyResources::GetObjImg, type);
    // The type is entered as reported only when a registry exists, so a lookup made without one
    // does not use up the single warning.
    if (!sprite && MyResources::instance && unpictured.insert(type).second)
        engine::Log::Warning("no piece picture for type " + std::to_string(type) + " (key \"" + data.key +
                             "\"): the piece is drawn without one");
    SetPicture(img.TryGet(), std::move(sprite));
}

void Obj::ClearPicture() {
    if (img) img->SetSprite(nullptr);
}

// Gives null without a template or a holder, so callers have to check the result.
GameObject* Obj::MakeUnder(const engine::Template* tpl) {
    if (!tpl || !otherObj) return nullptr;
    return tpl->Instantiate(otherObj.Get());
}

void Obj::ShowSkill(SkilltarvinType kind) {
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    const engine::Template* tpl = nullptr;
    switch (kind) {
    case SkilltarvinType::X_SKILL: tpl = res ? res->Flyfeijiobj1 : nullptr; break;
    case SkilltarvinType::H_SKILL: tpl = res ? res->HskillAni0 : nullptr; break;
    case SkilltarvinType::V_SKILL: tpl = res ? res->VskillAni0 : nullptr; break;
    case SkilltarvinType::L_SKILL:
    case SkilltarvinType::T_SKILL: tpl = res ? res->TskillAni0 : nullptr; break;
    case SkilltarvinType::C_SKILL: tpl = res ? res->C_ChangeAnimObj : nullptr; break;
    // Returns before ClearPicture, so a piece that is not a special keeps its picture.
    default: return;  // no special: the picture stays
    }
    ClearPicture();
    GameObject* shown = MakeUnder(tpl);
    // A special made by a match keeps its colour and shows it under the overlay.
    GameObject* base = shown ? shown->FindChild("base") : nullptr;
    if (base && IsColour(data.type))
        SetPicture(base->GetComponent<SpriteRenderer>(), Picture(&MyResources::GetObjImg, data.type));
}

// Turns the piece into another key in place, without Init: the serial, position and drop path
// stay. The removal effect is asked for first, while data.key still names the old layer; only then
// are key, type and pictures replaced.
void Obj::RefreshKeyImg(std::string key) {
    if (key == "NDL2") dltime = engine::Clock::GameMs();
    const DataGameObj& table = DataGameObj::Instance();
    if (!table.GetKeyAndType(data.key, DataGameObjType::s_Anim).empty())
        if (ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__))
            grid->FxRemoveObjEspecially(data.key, (otherObj ? otherObj->transform() : transform()).position().xy());
    data.key = key;
    data.type = table.GetKeyAndType_Int(key, DataGameObjType::type);
    // Only logged: the change goes on and the piece keeps its skillType.
    if (data.skillType != SkilltarvinType::None) engine::Log::Error("data.skillType != SkillType.None________________");
    if (key == "MQ") ClearPicture();
    else ShowPicture(data.type);
    if (lightObj) SetPicture(lightObj.Get(), Picture(&MyResources::GetObjImg_Light, kHighlightIndex));
    if (imgTr) imgTr->transform().SetLocalPosition({});
    if (img) img->transform().SetLocalPosition({});
    if (Contains(key, "NZZ1")) transform().SetLocalScale(Vec3::One());
    // The only table flag read again here; the others keep the values they had under the previous
    // key.
    data.b_ByGroundRemove = Flag(key, DataGameObjType::b_ByGroundRemove);
}

// ---- becoming a special

void Obj::ChangevelmoraToSkill(SkilltarvinType newSkill, bool sound, int icount, bool cline, bool cleardown) {
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    const int row = int(data.pos.x), col = int(data.pos.y);
    // A second line special of a line turns the other way.
    if (cline && grid && (newSkill == SkilltarvinType::V_SKILL || newSkill == SkilltarvinType::H_SKILL)) {
        // A V_SKILL is compared along its column, an H_SKILL along its row. If V_SKILL is asked
        // for in column 3 and a piece there already is one, this becomes an H_SKILL. One match is
        // enough, and the turned kind is not checked against the other line.
        const bool column = newSkill == SkilltarvinType::V_SKILL;
        const int n = column ? grid->objArray.rows() : grid->objArray.cols();
        for (int i = 0; i < n; ++i) {
            const Obj* other = column ? grid->PieceAt(i, col) : grid->PieceAt(row, i);
            if (other && other->data.skillType == newSkill) {
                newSkill = column ? SkilltarvinType::H_SKILL : SkilltarvinType::V_SKILL;
                break;
            }
        }
    }
    // Done before the data changes, so RenwuNewFly receives the piece with its old type and skill.
    // It is called icount times, with i from 0; a count of zero calls it not at all.
    if (!cline && sound)
        if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__))
            for (int i = 0; i < icount; ++i) removal->RenwuNewFly(this, i);
    data.objState(ObjState::None);
    if (newSkill != SkilltarvinType::None) {
        data.skillType = newSkill;
        data.type = kNoColourType;
    }
    // Joins the game time in milliseconds, a random number and the name of the kind, for example
    // 125000, 57 and the name with dashes between. It is built after skillType is set, so the name
    // is the final one.
    data.skillid = std::to_string(engine::Clock::GameMs()) + "-" + std::to_string(Ulti::RandomInt(10, 100)) + "-" +
                   SkilltarvinTypeName(data.skillType);
    // The creation sound of the kind; during the end-of-level bonus only the 5x5 and colour bomb sound.
    const bool bonus = LevelSession::Current().bwinsendskill;
    const char* clip = nullptr;
    switch (data.skillType) {
    case SkilltarvinType::X_SKILL:
        if (cline) data.CXSKILL = true;
        // X_SKILL goes on to share the clip of the two line specials, including the silence during
        // the bonus.
        [[fallthrough]];
    case SkilltarvinType::H_SKILL:
    case SkilltarvinType::V_SKILL: clip = bonus ? nullptr : "hvcreate2"; break;
    case SkilltarvinType::L_SKILL: clip = "tnt2"; break;
    case SkilltarvinType::T_SKILL: clip = bonus ? nullptr : "tnt2"; break;
    case SkilltarvinType::C_SKILL: clip = "magic_compose"; break;
    default: break;
    }
    ShowSkill(data.skillType);
    if (sound && clip) AudioManage::Play3DME(clip);
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->ChangeSkill();
    if (lightObj) SetPicture(lightObj.Get(), Picture(&MyResources::GetObjImg_Light, kHighlightIndex));
    // Comes last, when the special is complete, and uses the row and column read at the start of
    // the method.
    if (cleardown)
        if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->DesDownAndCollect(row, col);
}

} // namespace game
