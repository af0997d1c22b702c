// Multi-cell obstacles: the anchor cell a covered cell belongs to, and the hits handed to the
// obstacles' components. The components are still to come: each relay only records its hit.
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_YC.h"
#include "play/pieces/ob_feid.h"
#include "platform/core/Statics.h"

namespace game {

namespace {
engine::StaticReset level_("ObjRelays", engine::StaticScope::Level, [] { Obj::relayLog.clear(); });

std::string CellText(engine::Vec2 cell) { return std::to_string(int(cell.x)) + "," + std::to_string(int(cell.y)); }

// The anchor is the top-left cell: "2" lies right of it, "3" below, "4" below-right.
engine::Vec2 Anchor(engine::Vec2 cell) {
    const levelmanagersCandy* level = levelmanagersCandy::instance.TryGet();
    if (!level || !level->obj.Has(int(cell.x), int(cell.y))) return cell;
    const std::string tag = levelmanagersCandy::GetObjKey_1(int(cell.x), int(cell.y));
    if (tag == "2") return {cell.x, cell.y - 1};
    if (tag == "3") return {cell.x + 1, cell.y};
    if (tag == "4") return {cell.x + 1, cell.y - 1};
    return cell;
}
} // namespace

engine::Vec2 Obj::GetPanziObjPos() const { return Anchor(data.pos); }
engine::Vec2 Obj::GetStrawberryObjPos() const { return Anchor(data.pos); }

void Obj::Relay(const char* name, bool skillRemove, const std::string& skillid) {
    relayLog.push_back(std::string(name) + " " + CellText(data.pos) + " " + (skillRemove ? "skill" : "match") +
                       (skillid.empty() ? "" : " " + skillid));
}

void Obj::RemovePANZI(bool skillRemove, const std::string& skillid, SkilltarvinType) { Relay("RemovePANZI", skillRemove, skillid); }
void Obj::RemoveBQL(bool skillRemove, const std::string& skillid, SkilltarvinType) { Relay("RemoveBQL", skillRemove, skillid); }
void Obj::RemoveTM(bool skillRemove, const std::string& skillid, SkilltarvinType) { Relay("RemoveTM", skillRemove, skillid); }
void Obj::RemoveCX(bool skillRemove, const std::string& skillid, SkilltarvinType) { Relay("RemoveCX", skillRemove, skillid); }
void Obj::RemoveBP(const std::string&, bool skillRemove, const std::string& skillid, SkilltarvinType) {
    Relay("RemoveBP", skillRemove, skillid);
}
void Obj::RemoveNW(const std::string&, bool skillRemove, const std::string& skillid, SkilltarvinType) {
    Relay("RemoveNW", skillRemove, skillid);
}
void Obj::RemoveYS(const std::string&, bool skillRemove, const std::string& skillid) { Relay("RemoveYS", skillRemove, skillid); }
void Obj::RemoveNTGH(bool skillRemove, const std::string& skillid) { Relay("RemoveNTGH", skillRemove, skillid); }
void Obj::RemoveDeng(const std::string&, bool skillRemove, const std::string& skillid, SkilltarvinType) {
    Relay("RemoveDeng", skillRemove, skillid);
}
engine::GameObject* Obj::RemoveCM() {
    Relay("RemoveCM", false, "");
    return nullptr;
}
void Obj::DP_RemoveCMCount() {}
void Obj::RemoveNT(bool skillRemove, const std::string& skillid, SkilltarvinType) { Relay("RemoveNT", skillRemove, skillid); }
void Obj::RemoveNT2(bool skillRemove, const std::string& skillid, SkilltarvinType) { Relay("RemoveNT2", skillRemove, skillid); }
void Obj::RemoveBZ(bool skillRemove, const std::string& skillid) { Relay("RemoveBZ", skillRemove, skillid); }
void Obj::RemoveBZ2(bool skillRemove, const std::string& skillid) { Relay("RemoveBZ2", skillRemove, skillid); }
void Obj::RemoveJD() { Relay("RemoveJD", false, ""); }
void Obj::RemoveXJD(bool isskill, const std::string& skillid) { Relay("RemoveXJD", isskill, skillid); }

void ob_feid::open(Obj* obj, SkilltarvinType kind) {
    if (obj) Obj::relayLog.push_back("ob_feid::open " + CellText(obj->data.pos));
}
void Obj_YC::open(Obj* obj) {
    if (obj) Obj::relayLog.push_back("Obj_YC::open " + CellText(obj->data.pos));
}

} // namespace game
