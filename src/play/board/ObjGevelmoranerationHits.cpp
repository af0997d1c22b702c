// Hits on the piece grid: the ledger that lets one removal hit one piece once, the routing of a hit by
// the piece's key (an obstacle, a next layer, or removal), the hits on the neighbours of a plain match,
// and the neighbour and group queries of the hits.
#include <algorithm>
#include <array>

#include "play/board/DatavelmoraManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopvelmoraGeneration.h"
#include "data/DataGameObj.h"
#include "data/Ulti.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/PieceKinds.h"
#include "shell/AudioManage.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"

namespace game {

namespace {
using engine::Vec2;

// Left, right, above, below.
constexpr std::array<std::array<int, 2>, 4> kSides = {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
bool OneOf(const std::string& key, std::initializer_list<const char*> keys) {
    return std::any_of(keys.begin(), keys.end(), [&key](const char* k) { return key == k; });
}
bool Listed(const ObjList& list, const Obj* o) {
    return std::any_of(list.begin(), list.end(), [o](const engine::Ref<Obj>& m) { return m.TryGet() == o; });
}
// A colour template "NMB" of five letters takes hits only from matches of its fourth letter.
bool checkmuban(const std::string& inkey1, const std::string& key) { return key.size() != 5 || key.substr(3, 1) == inkey1; }
} // namespace

// ---- the hit on one piece

bool ObjGevelmoraneration::DesObjObj(const std::string& mainKey, Obj* obj, const std::string& removeStr,
                                     SkilltarvinType isSkill, const std::string& skillid) {
    if (!obj) return false;
    // One hit per removal id, for plain matches and colour bombs; other specials pass again.
    if (!removeStr.empty()) {
        std::vector<std::string>& ids = Ledger(*obj);
        if (std::find(ids.begin(), ids.end(), removeStr) == ids.end()) ids.push_back(removeStr);
        else if (isSkill == SkilltarvinType::None || isSkill == SkilltarvinType::C_SKILL) return false;
    }
    const std::string key = obj->data.key;
    const DataGameObj& table = DataGameObj::Instance();
    if (const std::string sound = table.GetKeyAndType(key, DataGameObjType::s_SoundName); !sound.empty())
        AudioManage::Play3DME(sound);
    const bool skillRemove = isSkill != SkilltarvinType::None;

    // Obstacles: their component takes the hit by its own rules.
    if (const PieceKind* kind = PieceKinds::Of(key); kind && kind->hit) {
        kind->hit(*obj, {mainKey, removeStr, isSkill, skillRemove, skillid});
        return false;
    }
    // A layered piece loses a layer, but a launcher's line takes it whole.
    if (const std::string next = table.GetKeyAndType(key, DataGameObjType::s_NextLevelKey);
        !next.empty() && isSkill != SkilltarvinType::WJJ_SKILL) {
        obj->RefreshKeyImg(next);
        return false;
    }
    const Vec2 cell = obj->data.pos;
    // A neighbour of a plain match (no id, no kind) is destroyed here; otherwise the caller does it.
    if (isSkill == SkilltarvinType::None && removeStr.empty())
        if (RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__)) removal->DesObjGame(obj, "", 0, SkilltarvinType::None);
    if (!table.GetKeyAndType(key, DataGameObjType::s_Anim).empty())
        FxRemoveObjEspecially(key, DatavelmoraManager::GetPositionByRowCol(int(cell.x), int(cell.y)).xy());
    return true;
}

void ObjGevelmoraneration::DesGroundObjObj(const std::string& mainKey, const ObjList& objs, const std::string& removeStr,
                                           SkilltarvinType isSkill, const std::string& skillid) {
    for (const engine::Ref<Obj>& ref : objs) {
        Obj* piece = ref.TryGet();
        const PieceKind* kind = piece ? PieceKinds::Of(piece->data.key) : nullptr;
        if (!piece || (kind && kind->leavesAtBottom)) continue;
        // A multi-cell obstacle takes the hit on its anchor, once however many of its cells touch.
        Obj* target = piece;
        if (const std::optional<Vec2> anchor = kind && kind->anchor ? kind->anchor(*piece) : std::nullopt)
            target = PieceAt(int(anchor->x), int(anchor->y));  // an anchor off the board: nothing
        if (!target) continue;
        std::vector<std::string>& ids = Ledger(*target);
        if (std::find(ids.begin(), ids.end(), removeStr) != ids.end()) continue;
        ids.push_back(removeStr);
        DesObjObj(mainKey, target, "", isSkill, skillid);
    }
}

// ---- neighbours

ObjList ObjGevelmoraneration::IsObjGround(int row, int col, const std::string& inkey1, SkilltarvinType _skill,
                                          const std::string& skillid) const {
    ObjList out;
    const double now = engine::Clock::GameMs();
    for (const auto& d : kSides) {
        const int r = row + d[0], c = col + d[1];
        Obj* piece = PieceAt(r, c);
        if (!piece || !piece->data.b_ByGroundRemove || TopvelmoraGeneration::CoverOn(r, c)) continue;
        const std::string& key = piece->data.key;
        if (Has(key, "NMB")) {
            if (!checkmuban(inkey1, key)) continue;
        } else {
            if (_skill != SkilltarvinType::None && _skill != SkilltarvinType::C_SKILL) continue;
            if (key == "NJD" && now - piece->data.jdremovetime < 100) continue;
        }
        out.push_back(piece);
    }
    return out;
}

ObjList ObjGevelmoraneration::IsObjGroundAllforX(int row, int col) const {
    ObjList out;
    const double now = engine::Clock::GameMs();
    for (const auto& d : kSides) {
        Obj* piece = PieceAt(row + d[0], col + d[1]);
        if (!piece) continue;
        if (piece->data.skillType != SkilltarvinType::None && now - piece->SkillTime < 1000) continue;
        out.push_back(piece);
    }
    return out;
}

void ObjGevelmoraneration::IsObjGroundXAll(ObjList& list, int row, int col) {
    for (const auto& d : kSides) {
        Obj* piece = PieceAt(row + d[0], col + d[1]);
        if (piece && piece->data.skillType == SkilltarvinType::X_SKILL && piece->data.objState() != ObjState::ReMoveIng)
            AddXAll(list, piece);
    }
}

void ObjGevelmoraneration::AddXAll(ObjList& list, Obj* obj) {
    if (!obj || Listed(list, obj) || obj->data.objState() == ObjState::ReMoveIng) return;
    if (engine::Clock::GameMs() - obj->SkillTime <= 500) return;  // a plane made just now stays
    obj->data.objState(ObjState::ReMoveIng);
    list.push_back(obj);
    IsObjGroundXAll(list, int(obj->data.pos.x), int(obj->data.pos.y));
}

void ObjGevelmoraneration::IsGroundBZ(ObjList& list, int row, int col, const std::string& bzkey) {
    for (const auto& d : kSides)
        if (Obj* piece = PieceAt(row + d[0], col + d[1]); piece && piece->data.key == bzkey) AddBZAll(list, piece, bzkey);
}

void ObjGevelmoraneration::AddBZAll(ObjList& list, Obj* obj, const std::string& bzkey) {
    if (!obj || Listed(list, obj)) return;
    list.push_back(obj);
    IsGroundBZ(list, int(obj->data.pos.x), int(obj->data.pos.y), bzkey);
}

void ObjGevelmoraneration::IsGroundNT(ObjList& list, int row, int col, const std::string& ntkey) {
    for (const auto& d : kSides)
        if (Obj* piece = PieceAt(row + d[0], col + d[1]);
            piece && piece->data.key == ntkey && piece->data.objState() != ObjState::RemoveOK)
            list.push_back(piece);
}

ObjList ObjGevelmoraneration::GetGroundObjs_SJ(Obj* obj) {
    ObjList group;
    if (!obj) return group;
    group.push_back(obj);
    const bool low = obj->data.key == "SJ5";
    const auto family = [low](const std::string& key) {
        return low ? OneOf(key, {"SJ1", "SJ2", "SJ3", "SJ4", "SJ5"}) : OneOf(key, {"SJ6", "SJ7", "SJ8", "SJ9", "SJ10"});
    };
    for (size_t i = 0; i < group.size(); ++i) {
        Obj* member = group[i].TryGet();
        if (!member) continue;
        for (const engine::Ref<Obj>& n : Ulti::GetObjGround_NoType(*member))
            if (n && !Listed(group, n.Get()) && family(n->data.key)) group.push_back(n);
    }
    return group;
}

} // namespace game
