// The piece's set-up, its pictures and sorting order, its layer changes and its becoming a special.
#include "play/pieces/Obj.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "play/board/CellSprite.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DownGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "board_ui/GameUI.h"
#include "data/DataGameObj.h"
#include "data/Ulti.h"
#include "play/flow/GameManager.h"
#include "play/flow/ObjAnimManager.h"
#include "play/match/RemoveManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Clock.h"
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

int64_t nextSerial = 0;  // for the run: see Obj::serial
std::set<int> unpictured;  // types already reported without a picture (once in the run)
engine::StaticReset reset_("Obj", [] {
    nextSerial = 0;
    unpictured.clear();
});

bool IsColour(int type) { return type >= 0 && type <= 5; }
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool Flag(const std::string& key, DataGameObjType column) {
    return DataGameObj::Instance().GetKeyAndType(key, column) == "1";
}

// What a key row makes on the cell. Rows whose obstacle is still to come draw the piece's own picture.
enum class KeyView { OwnPicture, ColourBomb, Later };
struct KeyRow {
    const char* key;
    bool contains;  // the key contains it (else: equals it)
    KeyView view;
};
// The key rows in their order; the first that matches applies; a key that none names draws its own
// picture.
constexpr KeyRow kKeyRows[] = {
    {"CM", false, KeyView::Later},     {"NPANZI", false, KeyView::Later}, {"NBQL", false, KeyView::Later},
    {"NYS", false, KeyView::Later},    {"NWJJ", true, KeyView::Later},    {"NBP", false, KeyView::Later},
    {"NNW", false, KeyView::Later},    {"NDJ0", false, KeyView::Later},   {"NXDJ0", false, KeyView::Later},
    {"NTM", false, KeyView::Later},    {"NCX", false, KeyView::Later},    {"NTGH", false, KeyView::Later},
    {"NNT", false, KeyView::Later},    {"NNT2", false, KeyView::Later},   {"NBZ", false, KeyView::Later},
    {"NBZ2", false, KeyView::Later},   {"NCD1", false, KeyView::Later},   {"NCD2", false, KeyView::Later},
    {"NCD3", false, KeyView::Later},   {"NCD4", false, KeyView::Later},   {"NE", false, KeyView::Later},
    {"NFEID", false, KeyView::Later},  {"NGT", false, KeyView::Later},    {"NNG", false, KeyView::Later},
    {"NYC", false, KeyView::Later},    {"NHDJ1", false, KeyView::Later},  {"NHDJ2", false, KeyView::Later},
    {"MQ", false, KeyView::Later},     {"NMAOZI", false, KeyView::Later}, {"H", false, KeyView::Later},
    {"G", false, KeyView::ColourBomb},
};

KeyView ViewOf(const std::string& key) {
    for (const KeyRow& row : kKeyRows)
        if (row.contains ? Contains(key, row.key) : key == row.key) return row.view;
    return KeyView::OwnPicture;
}

// A registry picture, or none when the registry has none at that index.
template <class Get>
engine::SpriteRef Picture(Get get, int index) {
    const MyResources* res = MyResources::instance.TryGet();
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
    serial_ = ++nextSerial;
    ForgetLastUse();
    // A lucky bag's level key carries its letter after "NFD".
    if (Contains(key, "NFD") && key != "NFD") {
        fdconfig = key.substr(3, 1);
        key = "NFD";
    }
    GoCenter = 0;
    InitData();
    SetOrderLayer(1, kRestOrder);
    const int type = DataGameObj::Instance().GetKeyAndType_Int(key, DataGameObjType::type);
    transform().SetLocalPosition(DatavelmoraManager::GetPositionByRowCol(row, col));
    if (lightObj) lightObj->gameObject().SetActive(false);
    if (imgTr) imgTr->transform().SetLocalScale(Vec3::One());
    clearChild();
    Init_data(key, row, col, type);
    InitObjSprite(key, row, col, type);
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
    if (type == 6) data.skillType = SkilltarvinType::C_SKILL;
    TakeTableRow(key);
    if (levelmanagersCandy* level = levelmanagersCandy::instance.TryGet()) {
        if (key == "NE") level->isNE = true;
        if (key == "NGT") level->isGT = true;
        if (key == "NMAOZI") level->isNMAOZI = true;
    }
    if (key == "NQW") data.qw = data.qwTiao = true;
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
    const float s = IsColour(type) ? 1 : levelmanagersCandy::candysize;
    Vec3 scale{s, s, s};
    if (Contains(key, "NMB")) scale = {1.02f, 1.02f, 1};
    else if (Contains(key, "NST")) scale = {1.09f, 1.02f, 1};
    else if (Contains(key, "NPANZI")) scale = {1, 1.04f, 1};
    else if (Contains(key, "NZZ3")) scale = {1.07f, 1.1f, 1};
    transform().SetLocalScale(scale);

    const MyResources* res = MyResources::instance.TryGet();
    switch (ViewOf(key)) {
    case KeyView::ColourBomb:
        ClearPicture();
        MakeUnder(res ? res->C_ChangeAnimObj : nullptr);
        break;
    case KeyView::Later:  // STAND-IN: the obstacle's component comes with its own work
    case KeyView::OwnPicture:
        ShowPicture(type);
        if (lightObj) SetPicture(lightObj.Get(), Picture(&MyResources::GetObjImg_Light, type));
        if (img) img->transform().SetLocalPosition({});
        break;
    }
}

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
        const std::vector<GameObject*> children = otherObj->children();
        for (GameObject* child : children) {
            child->SetActive(false);
            GameObject::Destroy(child);
        }
    }
    if (engine::SkeletonAnimation* anim = currentAnim.TryGet()) {
        if (&anim->gameObject() == &gameObject()) GameObject::Destroy(anim);
        else GameObject::Destroy(&anim->gameObject());
        currentAnim.Reset();
    }
}

// ---- pictures

void Obj::ShowPicture(int type) {
    engine::SpriteRef sprite = Picture(&MyResources::GetObjImg, type);
    if (!sprite && MyResources::instance && unpictured.insert(type).second)
        engine::Log::Warning("no piece picture for type " + std::to_string(type) + " (key \"" + data.key +
                             "\"): the piece is drawn without one");
    SetPicture(img.TryGet(), std::move(sprite));
}

void Obj::ClearPicture() {
    if (img) img->SetSprite(nullptr);
}

GameObject* Obj::MakeUnder(const engine::Template* tpl) {
    if (!tpl || !otherObj) return nullptr;
    return tpl->Instantiate(otherObj.Get());
}

void Obj::ShowSkill(SkilltarvinType kind) {
    const MyResources* res = MyResources::instance.TryGet();
    const engine::Template* tpl = nullptr;
    switch (kind) {
    case SkilltarvinType::X_SKILL: tpl = res ? res->Flyfeijiobj1 : nullptr; break;
    case SkilltarvinType::H_SKILL: tpl = res ? res->HskillAni0 : nullptr; break;
    case SkilltarvinType::V_SKILL: tpl = res ? res->VskillAni0 : nullptr; break;
    case SkilltarvinType::L_SKILL:
    case SkilltarvinType::T_SKILL: tpl = res ? res->TskillAni0 : nullptr; break;
    case SkilltarvinType::C_SKILL: tpl = res ? res->C_ChangeAnimObj : nullptr; break;
    default: return;  // no special: the picture stays
    }
    ClearPicture();
    GameObject* shown = MakeUnder(tpl);
    // A special made by a match keeps its colour and shows it under the overlay.
    GameObject* base = shown ? shown->FindChild("base") : nullptr;
    if (base && IsColour(data.type))
        SetPicture(base->GetComponent<SpriteRenderer>(), Picture(&MyResources::GetObjImg, data.type));
}

void Obj::RefreshKeyImg(std::string key) {
    if (key == "NDL2") dltime = engine::Clock::GameMs();
    const DataGameObj& table = DataGameObj::Instance();
    if (!table.GetKeyAndType(data.key, DataGameObjType::s_Anim).empty())
        if (ObjGevelmoraneration* grid = ObjGevelmoraneration::instance.TryGet())
            grid->FxRemoveObjEspecially(data.key, (otherObj ? otherObj->transform() : transform()).position().xy());
    data.key = key;
    data.type = table.GetKeyAndType_Int(key, DataGameObjType::type);
    if (data.skillType != SkilltarvinType::None) engine::Log::Error("data.skillType != SkillType.None________________");
    if (key == "MQ") ClearPicture();
    else ShowPicture(data.type);
    if (lightObj) SetPicture(lightObj.Get(), Picture(&MyResources::GetObjImg_Light, kHighlightIndex));
    if (imgTr) imgTr->transform().SetLocalPosition({});
    if (img) img->transform().SetLocalPosition({});
    if (Contains(key, "NZZ1")) transform().SetLocalScale(Vec3::One());
    data.b_ByGroundRemove = Flag(key, DataGameObjType::b_ByGroundRemove);
}

// ---- becoming a special

void Obj::ChangevelmoraToSkill(SkilltarvinType newSkill, bool sound, int icount, bool cline, bool cleardown) {
    const ObjGevelmoraneration* grid = ObjGevelmoraneration::instance.TryGet();
    const int row = int(data.pos.x), col = int(data.pos.y);
    // A second line special of a line turns the other way.
    if (cline && grid && (newSkill == SkilltarvinType::V_SKILL || newSkill == SkilltarvinType::H_SKILL)) {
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
    if (!cline && sound)
        if (RemoveManager* removal = RemoveManager::instance.TryGet())
            for (int i = 0; i < icount; ++i) removal->RenwuNewFly(this, i);
    data.objState(ObjState::None);
    if (newSkill != SkilltarvinType::None) {
        data.skillType = newSkill;
        data.type = kNoColourType;
    }
    data.skillid = std::to_string(engine::Clock::GameMs()) + "-" + std::to_string(Ulti::RandomInt(10, 100)) + "-" +
                   SkilltarvinTypeName(data.skillType);
    // The creation sound of the kind; during the end-of-level bonus only the 5x5 and colour bomb sound.
    const GameUI* ui = GameUI::instance.TryGet();
    const bool bonus = ui && ui->bwinsendskill;
    const char* clip = nullptr;
    switch (data.skillType) {
    case SkilltarvinType::X_SKILL:
        if (cline) data.CXSKILL = true;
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
    if (GameManager* manager = GameManager::instance.TryGet()) manager->ChangeSkill();
    if (lightObj) SetPicture(lightObj.Get(), Picture(&MyResources::GetObjImg_Light, kHighlightIndex));
    if (cleardown)
        if (DownGeneration* downs = DownGeneration::instance.TryGet(); downs && downs->DownAt(row, col))
            downs->DesDownObj(row, col);
}

} // namespace game
