/*
 * Builds a 2x2 box with four candy slots and empties at most one slot per hit. Set-up fills the
 * slots from the layout and counts them into max. A hit on a covered cell walks to the anchor
 * piece, where Remove takes a slot and PD_Count then reports whether the box is finished and can
 * be cleared. A slot's sprite is the mark of being full: it is set by InitSetKey, read by SlotKey
 * and removed by Remove.
 */
#include "play/pieces/Obj_YS.h"

#include <algorithm>

#include "data/DataGameObj.h"
#include "play/board/CellSprite.h"
#include "play/board/levelmanagersCandy.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "play/pieces/PieceKinds.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

namespace {
// A colour's index links this table, the candy sprites below and the pop effects, so all of them
// must keep the same order.
const char* const kLetters[Obj_YS::kColours] = {"A", "B", "C", "D", "E"};
const char* const kCandies[Obj_YS::kColours] = {"candy_red", "candy_orange", "candy_yellow", "candy_green", "candy_blue"};
constexpr float kLidLift = 0.12f;

std::string SlotEffectPath(int colour) { return Obj_YS::kSlotEffectPath + std::to_string(colour); }
} // namespace

void Obj_YS::BuildTemplate(engine::GameObject& g) {
    auto* box = g.AddComponent<Obj_YS>();
    box->r = engine::GameObject::Create("r", &g)->AddComponent<engine::SpriteRenderer>();
    box->r->SetSprite(engine::Resources::LoadSprite("foursbox_base"));
    FitSpriteToCell(*box->r, 2);
    for (const char* candy : kCandies) box->objyslist.push_back(engine::Resources::LoadSprite(candy));
    // One slot over each cell of the box, in slot order.
    const float half = 0.38f;
    // Slot order is top left, top right, bottom left, bottom right. The kind's set-up lists the
    // layout cells in the same order, and the two must match.
    const engine::Vec3 at[kSlots] = {{-half, half, 0}, {half, half, 0}, {-half, -half, 0}, {half, -half, 0}};
    for (int i = 0; i < kSlots; ++i) {
        auto* slot = engine::GameObject::Create("slot" + std::to_string(i), &g)->AddComponent<engine::SpriteRenderer>();
        slot->transform().SetLocalPosition(at[i]);
        box->posSPR.push_back(slot);
    }
    engine::GameObject* lid = engine::GameObject::Create("lid", &g);
    auto* lidPicture = lid->AddComponent<engine::SpriteRenderer>();
    lidPicture->SetSprite(engine::Resources::LoadSprite("foursbox_lid"));
    FitSpriteToCell(*lidPicture, 2);
    box->lid = lid;
    box->openanibg = lid->AddComponent<engine::Animator>();
    for (int c = 0; c < kColours; ++c) box->obj_Anims.push_back(engine::Templates::Find(SlotEffectPath(c)));
    box->YSREMOVE = engine::Templates::Find(kEndPath);
    // Comes last, because it sets the order only on parts that already exist.
    box->SetHightLayer(Obj::kRestOrder);
}

void Obj_YS::BuildSlotEffectTemplate(engine::GameObject& g, int colour) {
    obstacle::EffectPicture(g, "foursbox_pop", 1.2f, obstacle::CandyColour(kLetters[colour]));
}

void Obj_YS::BuildEndTemplate(engine::GameObject& g) { obstacle::EffectPicture(g, "foursbox_end", 2.6f); }

void Obj_YS::SetHightLayer(int order) {
    // The box uses three consecutive orders: base, candies, lid. With order 10 they get 10, 11 and
    // 12.
    if (r) r->SetSortingOrder(order);
    for (const engine::Ref<engine::SpriteRenderer>& slot : posSPR)
        if (slot) slot->SetSortingOrder(order + 1);
    if (lid)
        if (auto* picture = lid->GetComponent<engine::SpriteRenderer>()) picture->SetSortingOrder(order + 2);
}

void Obj_YS::InitSetKey(int pos, int k) {
    // Index 2 gives key "C" and the yellow candy. With -1 the slot gets no sprite, and though dKey
    // then holds whatever skey was before, SlotKey returns an empty text for it, so it is never
    // matched.
    if (k >= 0 && k < kColours) skey = kLetters[k];
    keyindex = k;
    dKey[size_t(pos)] = skey;
    if (k >= 0 && k < int(objyslist.size()) && posSPR[size_t(pos)]) {
        posSPR[size_t(pos)]->SetSprite(objyslist[size_t(k)]);
        FitSpriteToCell(*posSPR[size_t(pos)], 0.62f);
    }
}

std::string Obj_YS::SlotKey(int pos) const {
    // dKey is not cleared when a slot is emptied, so the sprite has to be checked before the key
    // means anything.
    const engine::SpriteRenderer* slot = posSPR[size_t(pos)].TryGet();
    return slot && slot->sprite() ? dKey[size_t(pos)] : "";
}

engine::Routine Obj_YS::LidRoutine() {
    co_await engine::WaitSeconds(kLidOpen);
    if (openanibg) {
        openanibg->SetBool("close", true);
        openanibg->SetBool("open", false);
    }
    if (lid) lid->transform().SetLocalPosition({0, 0, 0});
}

void Obj_YS::Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid) {
    // A special counts once per id, however many of the box's cells it reaches. Ordinary hits skip
    // the record.
    if (skillRemove && !removeIDstr.Take(skillid)) return;
    if (max <= 0) return;
    // The lid opens before a slot is looked for, so it also lifts on a hit whose colour matches
    // nothing.
    if (openanibg) openanibg->SetBool("open", true);
    if (lid) lid->transform().SetLocalPosition({0, kLidLift, 0});
    // The earlier closing routine is stopped first; otherwise its remaining wait would run out and
    // shut the lid too soon after this hit.
    lid_.Stop();
    StartRoutine(LidRoutine(), lid_);
    // Slots are tried in order and the first fit ends the search. With slots A, C, C, B, an
    // ordinary hit of "C" empties slot 1, while a special empties slot 0 whatever its colour.
    for (int i = 0; i < kSlots; ++i) {
        const std::string waits = SlotKey(i);
        if (waits.empty() || (waits != mainkey && !skillRemove)) continue;
        // A non-empty key from SlotKey already proves that the slot exists, so it is used below
        // without another check.
        engine::SpriteRenderer* slot = posSPR[size_t(i)].TryGet();
        const int colour = DataGameObj::Instance().GetKeyAndType_Int(waits, DataGameObjType::type);
        if (colour >= 0 && colour < int(obj_Anims.size())) obstacle::Effect(obj_Anims[size_t(colour)], slot->transform().position(), 1.5f);
        obstacle::Credit("NYS", transform().position().xy());
        max -= 1;
        removeingmax = max;
        obstacle::SoundVariant("quoltpotion_bottle_break");
        // Removing the sprite is what marks the slot as empty for the next hit. It must go
        // together with the lowering of max, or the box would end too early or never.
        slot->SetSprite(nullptr);
        return;
    }
}

bool Obj_YS::PD_Count() {
    // True means finished. The end effect and sound play on each call that finds max at 0, so this
    // is more than a query.
    if (max > 0) return false;
    obstacle::Effect(YSREMOVE, transform().position(), 2.0f);
    AudioManage::Play3DME("quoltguizipotion_container_break");
    return true;
}

namespace {
bool HoldsBox(const Obj& piece) { return piece._Obj_YS.TryGet() != nullptr; }
} // namespace

void Obj::RemoveYS(const std::string& mainKey, bool skillRemove, const std::string& skillid) {
    // The hit piece may be any cell of the square; the walk finds the one that holds the
    // component, and a hit with no such piece is dropped.
    Obj* anchor = Walk2x2(HoldsBox);
    if (!anchor) return;
    anchor->_Obj_YS->Remove(mainKey, skillRemove, skillid);
    anchor->DP_RemoveYSCount();
}

void Obj::DP_RemoveYSCount() {
    if (!_Obj_YS || !_Obj_YS->PD_Count()) return;
    AudioManage::Play3DME("quoltobj_berrybox");
    ClearObstacle();
}

void Obj_YS::RegisterTemplates() {
    // Each effect gets its own path and its own copy of c, so a builder called later still knows
    // its colour. The paths come from SlotEffectPath, which BuildTemplate also uses to find them.
    for (int c = 0; c < Obj_YS::kColours; ++c)
        engine::Templates::Register(SlotEffectPath(c), [c](engine::GameObject& g) { Obj_YS::BuildSlotEffectTemplate(g, c); });
    engine::Templates::Register(Obj_YS::kEndPath, Obj_YS::BuildEndTemplate);
    engine::Templates::Register(Obj_YS::kTemplatePath, Obj_YS::BuildTemplate);
}

const PieceKind Obj_YS::kind{
    .name = "four-colour box",
    .keys = {"NYS"},
    .setUp =
        [](Obj& piece, const std::string&, int type) {
            const MyResources* res = MyResources::instance.TryGet();
            engine::GameObject* made = obstacle::SetUp(piece, type, res ? res->obj_YS : nullptr, 2);
            if (!made) return;
            piece._Obj_YS = made->GetComponent<Obj_YS>();
            const int row = int(piece.data.pos.x), col = int(piece.data.pos.y);
            // Rows count upward, so row - 1 is the lower half: the anchor is the top left cell.
            const std::pair<int, int> cells[kSlots] = {{row, col}, {row, col + 1}, {row - 1, col}, {row - 1, col + 1}};
            // The load has checked the box's own cells for 0 to 4; a cell of its square that is no cell
            // of a box gives a slot that is closed from the start.
            for (int i = 0; i < kSlots; ++i) {
                // Field 3 holds the colour as a single digit: "3" gives 3, the green candy. Any
                // other text gives -1, a closed slot.
                const std::string field = levelmanagersCandy::GetObjKey_3(cells[i].first, cells[i].second);
                piece._Obj_YS->InitSetKey(i, field.size() == 1 && field[0] >= '0' && field[0] <= '9' ? field[0] - '0' : -1);
            }
            Obj_YS& box = *piece._Obj_YS;
            // Only slots that really got a sprite are counted, so a box with one closed slot
            // starts at 3 and can still be finished.
            box.max = box.removeingmax = int(std::count_if(box.posSPR.begin(), box.posSPR.end(), [](const auto& slot) {
                return slot && slot->sprite();
            }));
        },
    .hit = [](Obj& piece, const PieceHit& h) { piece.RemoveYS(h.mainKey, h.skillRemove, h.skillid); },
    .anchor = PanziAnchor,
    .footprint = 2,
    .icon = [](const MyResources& res, const std::string&) { return GoalIcon(res, 3); },
};

} // namespace game
