/*
 * Holds the layer of covers over the board and applies hits to them. Init makes a cover for each
 * floor cell whose level key asks for one, then ties curtain heads to the segments below. Matches
 * ask IsTopGround which covers lie beside a cell and pass them to the list form of DesTopObj,
 * which filters repeated hits and hands plain covers to the single-cell form. That form advances a
 * cover to its next layer or removes it and frees the piece. TopObjArray is the shared state;
 * top_Data is derived from it and must be refreshed when a cover goes.
 */
#include "play/board/TopvelmoraGeneration.h"

#include <algorithm>

#include "play/BoardHud.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/GridvelmoraGeneration.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/DataGameObj.h"
#include "data/DataGameTop.h"
#include "play/flow/FxGeneration.h"
#include "play/match/RemoveManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/core/Statics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {
engine::StaticReset reset_("TopvelmoraGeneration", [] { TopvelmoraGeneration::instance.Reset(); });

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool DamagedBeside(const TopObj& cover) {
    return DataGameTop::Instance().GetKeyAndType(cover.top.Key, DataGameTopType::b_RemoveByGroundSkill) == "1";
}
} // namespace

// ---- building

void TopvelmoraGeneration::Init() {
    // The level manager and the floor grid must both exist before this runs, as they are used here
    // without a check.
    const Size size = levelmanagersCandy::instance->GribVisibleSize;
    const GridvelmoraGeneration& floor = *GridvelmoraGeneration::instance;
    // Heads of an earlier board must not stay listed, because clearTopSuo searches this list for
    // the target of a token.
    ListNSUOXA.clear();
    TopObjArray = BoardGrid<Ref<TopObj>>(size.height, size.width);
    top_Data = BoardGrid<bool>(size.height, size.width, false);
    std::vector<Ref<TopObj>> heads;
    for (int row = 0; row < size.height; ++row)
        for (int col = 0; col < size.width; ++col) {
            // Cells without floor get no cover, whatever key the level has there; "N" is the key
            // for no cover.
            if (floor.CheckFloorNull(row, col)) continue;
            const std::string key = levelmanagersCandy::GetTopKey_0(row, col);
            if (key == "N" || !topTemplate) continue;
            TopObj* cover = topTemplate->Instantiate(TopParent.TryGet())->GetComponent<TopObj>();
            TopObjArray.at(row, col) = cover;
            cover->InitTopObj(row, col, key);
            if (key == "CL1") heads.push_back(cover);
            if (Has(key, "NSUOX")) ListNSUOXA.push_back(cover);
        }
    // A curtain hangs down from its head over the covers below it that belong to curtains.
    for (const Ref<TopObj>& head : heads) {
        // Segments are collected from the cell under the head down to the first gap or other kind
        // of cover. A head at row 5 with "CL" covers at rows 4 and 3 and none at row 2 gets two
        // segments and a length of 3.
        const int r = int(head->top.Position.x), c = int(head->top.Position.y);
        std::vector<Ref<TopObj>> segments;
        for (int rr = r - 1; rr >= 0; --rr) {
            TopObj* segment = TopObjAt(rr, c);
            if (!segment || !Has(segment->top.Key, "CL")) break;
            segments.push_back(segment);
        }
        // Taken before the call: the order in which arguments are evaluated is not fixed, so the
        // list could already be moved from when its size is read.
        const int length = 1 + int(segments.size());
        head->InitChuangLian(length, std::move(segments));
    }
    RefreshTopData();
}

TopObj* TopvelmoraGeneration::TopObjAt(int row, int col) const {
    // Returns null for cells off the board, for empty cells and for covers that are gone, so
    // callers can probe neighbours without a range check.
    return TopObjArray.Has(row, col) ? TopObjArray.at(row, col).TryGet() : nullptr;
}

void TopvelmoraGeneration::InitNext() {
    for (int row = 0; row < TopObjArray.rows(); ++row)
        for (int col = 0; col < TopObjArray.cols(); ++col)
            if (TopObj* cover = TopObjAt(row, col)) cover->Next();
}

// ---- which covers a match beside them damages

void TopvelmoraGeneration::Clear() { removeStr_List.clear(); }

void TopvelmoraGeneration::RefreshTopData() {
    // Rebuilt from nothing each time, so marks left by removed covers vanish. A cell is marked
    // when it has no cover itself and at least one of its four neighbours is a cover that the
    // table lets matches beside it damage.
    top_Data = BoardGrid<bool>(TopObjArray.rows(), TopObjArray.cols(), false);
    for (int row = 0; row < TopObjArray.rows(); ++row)
        for (int col = 0; col < TopObjArray.cols(); ++col) {
            const TopObj* cover = TopObjAt(row, col);
            if (!cover || !DamagedBeside(*cover)) continue;
            const int around[4][2] = {{row, col - 1}, {row, col + 1}, {row + 1, col}, {row - 1, col}};
            for (const auto& cell : around)
                if (TopObjArray.Has(cell[0], cell[1]) && !TopObjAt(cell[0], cell[1])) top_Data.at(cell[0], cell[1]) = true;
        }
}

std::vector<Ref<TopObj>> TopvelmoraGeneration::IsTopGround(int row, int col) const {
    std::vector<Ref<TopObj>> covers;
    // The mark answers quickly for cells with nothing to damage beside them. It also means that a
    // covered cell gives an empty list, and that a stale top_Data would hide covers from matches.
    if (!top_Data.Get(row, col, false)) return covers;
    const int around[4][2] = {{row, col - 1}, {row, col + 1}, {row + 1, col}, {row - 1, col}};
    for (const auto& cell : around)
        if (TopObj* cover = TopObjAt(cell[0], cell[1]); cover && DamagedBeside(*cover)) covers.push_back(cover);
    // Holds at most four covers, in the order left, right, above, below.
    return covers;
}

TopObj* TopvelmoraGeneration::RemoveChuangLian(int row, int col) const {
    // Climbs from the given cell, itself included, to the nearest "CL1" above. A cell without a
    // cover ends the search, since a curtain hangs without gaps from its head.
    for (int r = row; r < TopObjArray.rows(); ++r) {
        TopObj* cover = TopObjAt(r, col);
        if (!cover) return nullptr;
        if (cover->top.Key == "CL1") return cover;
    }
    return nullptr;
}

// ---- hits

bool TopvelmoraGeneration::Record(const TopObj& cover, const std::string& removeStr) {
    // Hits are remembered per cover object, so one removeStr counts once for a cover however many
    // matched cells touch it. A cover keeps its object, and so its record, when it moves to its
    // next layer; Clear starts a new round.
    std::vector<std::string>& ids = removeStr_List[cover.gameObject().id()];
    if (std::find(ids.begin(), ids.end(), removeStr) != ids.end()) return false;
    ids.push_back(removeStr);
    return true;
}

void TopvelmoraGeneration::DesTopObj(int row, int col, const std::string& removeStr, bool isx) {
    TopObj* cover = TopObjAt(row, col);
    if (!cover) return;
    const ObjGevelmoraneration* pieces = engine::Expect(ObjGevelmoraneration::instance, __func__);
    // Held as a Ref because the removal below may take the piece away; the later tests of piece
    // then see that it is gone.
    const Ref<Obj> piece = pieces ? pieces->PieceAt(row, col) : nullptr;
    if (piece && piece->data.key == "NJD") piece->data.jdremovetime = engine::Clock::GameMs();
    // An empty removeStr skips the record: the list form has already recorded the hit under its
    // own id and passes "" here.
    if (!removeStr.empty()) {
        if (!Record(*cover, removeStr)) return;
        RefreshTopData();
    }
    // A copy, since RefreshKeyImg overwrites the cover's key.
    const std::string key = cover->top.Key;
    // The cover's row is read before anything changes, so that a key the table lacks stops the hit whole.
    DataGameTop& table = DataGameTop::Instance();
    // Locks skip the table, as they have no next layer here; their hits end in the lock branch
    // below.
    const std::string sound = Has(key, "NSUO") ? "" : table.GetKeyAndType(key, DataGameTopType::s_SoundName);
    const std::string next = Has(key, "NSUO") ? "" : table.GetKeyAndType(key, DataGameTopType::s_NextLevel);

    BoardHud::Report(key);
    if (Has(key, "NSUO")) {
        // A hit on a lock's head counts like a token that arrived; one on a part only reports its key.
        if (Has(key, "NSUOX")) cover->show();
        return;
    }
    if (!sound.empty()) AudioManage::Play3DME(sound);
    // A cover with a next layer stays in its slot under the new key, and the piece below remains
    // covered. For a key whose next layer is "B1", this hit shows "B1" and a later one, with a new
    // removeStr, hits that layer.
    if (!next.empty()) {
        cover->RefreshKeyImg(next);
        return;
    }

    // Must come before the cover is destroyed, because it reads the cover's key and cell.
    PlayRemoveAnim(*cover);
    GameObject::Destroy(&cover->gameObject());
    // The slot is emptied before the piece is handled, so code called from here on finds the cell
    // uncovered.
    TopObjArray.at(row, col).Reset();
    if (piece) {
        RemoveManager* removal = engine::Expect(RemoveManager::instance, __func__);
        // On this level type an uncovered "J" piece is handed to the removal manager instead of
        // going back to its resting state.
        if (levelmanagersCandy::levelsType == LevelsType::_3 && piece->data.key == "J") {
            if (removal) removal->DesJObj(row, col);
        } else {
            piece->data.objState(ObjState::None);
        }
        // A collected cherry has left its cell: only a piece still there is tested.
        if (piece && pieces->PieceAt(row, col) == piece.Get()) {
            // Whether the piece may drop is read again from its table row, and CheckObj runs after
            // that so it sees the new value.
            piece->data.drop = DataGameObj::Instance().GetKeyAndType(piece->data.key, DataGameObjType::b_Drop) == "1";
            if (removal) removal->CheckObj(piece.Get());
        }
    }
    // Drops the marks this cover gave its neighbours and lets its own cell, now uncovered, be
    // marked by other covers.
    RefreshTopData();
}

void TopvelmoraGeneration::DesTopObj(const std::vector<Ref<TopObj>>& list, const std::string& removeStr, bool FlyX) {
    for (const Ref<TopObj>& ref : list) {
        TopObj* cover = ref.TryGet();
        const int row = cover ? int(cover->top.Position.x) : -1, col = cover ? int(cover->top.Position.y) : -1;
        if (!cover || TopObjAt(row, col) != cover) continue;  // gone with an earlier hit of this list
        const std::string& key = cover->top.Key;
        if (Has(key, "NSUO")) continue;  // locks take no hits from beside
        if (Has(key, "CL")) {
            // A hit on any segment counts for the whole curtain: it is recorded on the head, so a
            // match touching three segments shortens it once. A segment with no head above it is
            // passed over.
            TopObj* head = RemoveChuangLian(row, col);
            if (!head || !Record(*head, removeStr)) continue;
            head->SubChuangLian();
            RefreshTopData();
            continue;
        }
        if (!Record(*cover, removeStr)) continue;
        RefreshTopData();
        // The hit is already recorded, so the empty id keeps the single-cell form from recording
        // it again and returning early.
        DesTopObj(row, col, "", false);
    }
}

void TopvelmoraGeneration::PlayRemoveAnim(const TopObj& cover) {
    const std::string& key = cover.top.Key;
    // Gives the fade time in seconds: 1 for "B" and "B1", 2 for "NHTOP". Other keys get 0 and
    // vanish without an animation.
    const float lasts = key == "B1" || key == "B" ? 1.0f : key == "NHTOP" ? 2.0f : 0.0f;
    if (lasts <= 0) return;
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    const FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__);
    const int type = DataGameTop::Instance().GetKeyAndType_Int(key, DataGameTopType::type);
    // The type indexes top_Anims, so it is checked against both ends, and an empty entry means no
    // animation; the cover is removed all the same.
    if (!res || !fx || type < 0 || type >= int(res->top_Anims.size()) || !res->top_Anims[size_t(type)]) return;
    GameObject* anim = res->top_Anims[size_t(type)]->Instantiate(fx->fxParent.TryGet());
    anim->transform().SetLocalPosition(
        DatavelmoraManager::GetPositionByRowCol(int(cover.top.Position.x), int(cover.top.Position.y)));
    // Fade and destruction share the same time, so the object goes once its picture has faded out.
    if (auto* picture = anim->GetComponent<engine::SpriteRenderer>()) engine::Tweens::Fade(picture, 0, lasts);
    GameObject::Destroy(anim, lasts);
}

} // namespace game
