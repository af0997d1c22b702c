/*
 * Runs the three-by-three lamp from its template to its last bulb. A hit on one of its cells goes
 * through Obj::RemoveDeng to the anchor's lamp, where Remove tests it and lowers max; PD_Count
 * then tells whether the obstacle is cleared. The turn entry steps the colour: mycolor changes at
 * once, while mykey, which plain matches are compared with, and the bulb pictures follow later in
 * routines. Keep holds the handles of those routines for Busy.
 */
#include "play/pieces/obj_deng.h"

#include <algorithm>

#include "play/BoardHud.h"
#include "play/board/CellSprite.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "play/pieces/PieceKinds.h"
#include "platform/anim/Animator.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

namespace {
// Indexed by colour number minus one: colour 3 is "C".
const char* const kLetters[obj_deng::kColours] = {"A", "B", "C", "D", "E"};
constexpr float kFlash = 0.2f;
constexpr float kFadeLow = 0.7f;
constexpr float kBulbCells = 0.84f;  // a bulb spans this much of its cell
} // namespace

void obj_deng::BuildTemplate(engine::GameObject& g) {
    auto* lamp = g.AddComponent<obj_deng>();
    engine::GameObject* body = engine::GameObject::Create("body", &g);
    auto* bodyPicture = body->AddComponent<engine::SpriteRenderer>();
    bodyPicture->SetSprite(engine::Resources::LoadSprite("lamp_base"));
    bodyPicture->SetSortingOrder(Obj::kRestOrder);
    FitSpriteToCell(*bodyPicture, 3);
    lamp->dengbgani = body->AddComponent<engine::Animator>();
    // Lets the loop below fill the five lists in colour order; each gets nine entries of the same
    // picture, one per bulb. The lists must be filled before the bulbs are made, since these start
    // with dengspA.
    std::vector<engine::SpriteRef>* colours[kColours] = {&lamp->dengspA, &lamp->dengspB, &lamp->dengspC, &lamp->dengspD,
                                                         &lamp->dengspE};
    for (int c = 0; c < kColours; ++c)
        colours[c]->assign(kBulbs, engine::Resources::LoadSprite("lamp_bulb_" + std::to_string(c + 1)));
    const engine::SpriteRef off = engine::Resources::LoadSprite("lamp_bulb_off");
    // A bulb over each of the nine cells, row by row from the top.
    for (int i = 0; i < kBulbs; ++i) {
        // i % 3 is the column and i / 3 the row: bulb 5 is in column 2 of row 1 and lands at
        // (0.76, 0).
        const engine::Vec3 at{-0.76f + 0.76f * float(i % 3), 0.76f - 0.76f * float(i / 3), 0};
        engine::GameObject* out = engine::GameObject::Create("Removeme" + std::to_string(i), &g);
        auto* outPicture = out->AddComponent<engine::SpriteRenderer>();
        outPicture->SetSprite(off);
        outPicture->SetSortingOrder(Obj::kRestOrder + 1);
        FitSpriteToCell(*outPicture, kBulbCells);
        out->transform().SetLocalPosition(at);
        // Hidden until Remove puts out the bulb of the same index.
        out->SetActive(false);
        lamp->Removeme.push_back(out);
        auto* bulb = engine::GameObject::Create("bulb" + std::to_string(i), &g)->AddComponent<engine::SpriteRenderer>();
        bulb->SetSprite(lamp->dengspA[size_t(i)]);
        bulb->SetSortingOrder(Obj::kRestOrder + 1);
        FitSpriteToCell(*bulb, kBulbCells);
        bulb->transform().SetLocalPosition(at);
        lamp->denglist.push_back(bulb);
    }
    lamp->YSREMOVE = engine::Templates::Find(kEndPath);
}

void obj_deng::BuildEndTemplate(engine::GameObject& g) { obstacle::EffectPicture(g, "lamp_end", 3.4f); }

// Drops finished handles before adding a running one, so the list holds little more than what
// still plays.
engine::RoutineHandle obj_deng::Keep(engine::RoutineHandle handle) {
    std::erase_if(routines_, [](const engine::RoutineHandle& h) { return !h.Running(); });
    if (handle.Running()) routines_.push_back(handle);
    return handle;
}

bool obj_deng::Busy() const {
    return std::any_of(routines_.begin(), routines_.end(), [](const engine::RoutineHandle& h) { return h.Running(); });
}

// The fourth character is the colour: "NCD3" gives "3", so mycolor becomes 3 and mykey "C". A
// shorter key gives an empty text, which leaves the colour as it was.
void obj_deng::initData(const std::string& key) {
    max = kBulbs;
    ChangeColorInit(key.size() > 3 ? key.substr(3, 1) : "");
    IEKey();
}

const std::vector<engine::SpriteRef>* obj_deng::Pictures(const std::string& color) const {
    if (color == "1") return &dengspA;
    if (color == "2") return &dengspB;
    if (color == "3") return &dengspC;
    if (color == "4") return &dengspD;
    if (color == "5") return &dengspE;
    return nullptr;
}

// Any single digit sets mycolor, but only "1" to "5" have pictures to show. Bulbs that were put
// out are skipped, as their references no longer resolve.
void obj_deng::ChangeColorInit(const std::string& color) {
    if (color.size() == 1 && color[0] >= '0' && color[0] <= '9') mycolor = color[0] - '0';
    const std::vector<engine::SpriteRef>* pictures = Pictures(color);
    if (!pictures) return;
    for (size_t i = 0; i < denglist.size() && i < pictures->size(); ++i)
        if (engine::SpriteRenderer* bulb = denglist[i].TryGet()) bulb->SetSprite((*pictures)[i]);
}

// A colour number outside 1 to 5 leaves the former letter in place.
void obj_deng::IEKey() {
    if (mycolor >= 1 && mycolor <= kColours) mykey = kLetters[mycolor - 1];
}

// Goes 1, 2, 3, 4 and back to 1; colour 5 is never stepped to, and a lamp at 5 would go to 1.
// Until ColourChange reaches IEKey, plain matches still count by the former letter.
void obj_deng::changecolor() {
    mycolor = mycolor + 1 > 4 ? 1 : mycolor + 1;
    Keep(StartRoutine(ColourChange()));
}

// The fade is a routine of its own and is not awaited, so the letter changes as the fade begins,
// not when it ends.
engine::Routine obj_deng::ColourChange() {
    co_await engine::WaitSeconds(kColourDelay);
    Keep(StartRoutine(Fade()));
    IEKey();
}

engine::Routine obj_deng::Fade() {
    // Single precision, as the bulbs keep it: the third step down lands just below 0.7.
    const auto apply = [this](float a) {
        for (const engine::Ref<engine::SpriteRenderer>& bulb : denglist)
            if (engine::SpriteRenderer* b = bulb.TryGet()) b->SetAlpha(a);
    };
    co_await engine::WaitSeconds(0.05f);
    float a = 1;
    co_await engine::WaitSeconds(kFadeStep);
    while (true) {
        a -= 0.1f;
        apply(a);
        // Alpha goes 0.9, 0.8, then just under 0.7, so the way down takes three steps.
        if (!(a > kFadeLow)) break;
        co_await engine::WaitSeconds(kFadeStep);
    }
    // The pictures are swapped at the faintest point, where the change shows least. mycolor is
    // read here, not when the fade began.
    ChangeColorInit(std::to_string(mycolor));
    while (true) {
        co_await engine::WaitSeconds(kFadeStep);
        a += 0.1f;
        apply(a);
        // The test still holds when alpha is back at 1, so the way up takes four steps, one more
        // than the way down.
        if (!(a <= 1)) break;
    }
}

engine::Routine obj_deng::Flash() {
    co_await engine::WaitSeconds(kFlash);
    if (dengbgani) dengbgani->SetBool("dd", false);
}

// A special is tested by its skill id and a plain match by its colour letter; the two tests never
// both apply. A refused hit changes nothing.
void obj_deng::Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid, SkilltarvinType isSkill) {
    // Reports one target count for each bulb still lit: with 4 left, four reports. Setting max to
    // 0 makes the test further down stop this hit, so no bulb is counted twice.
    if (isSkill == SkilltarvinType::WJJ_SKILL) {
        for (int i = 0; i < max; ++i) BoardHud::Report("velmoraNCD1");
        max = 0;
    }
    if (skillRemove) {
        // An id is recorded here even if the lamp turns out to have no hits left.
        if (!removeIDstr.Take(skillid)) return;
    } else if (mainkey != mykey) {
        return;
    }
    if (max <= 0) return;
    // Lowered before it serves as an index: the first hit takes max from 9 to 8 and puts out bulb
    // 8, the last one puts out bulb 0.
    max -= 1;
    if (dengbgani) {
        dengbgani->Update(0);
        dengbgani->SetBool("dd", true);
        dengbgani->SetBool("close", true);
    }
    Keep(StartRoutine(Flash()));
    BoardHud::Report("velmoraNCD1");
    obstacle::SoundVariant("quoltpotion_bottle_break");
    if (max < int(denglist.size()))
        if (engine::SpriteRenderer* bulb = denglist[size_t(max)].TryGet()) engine::GameObject::Destroy(&bulb->gameObject());
    if (max < int(Removeme.size()) && Removeme[size_t(max)]) Removeme[size_t(max)]->SetActive(true);
}

// True means the lamp is finished. Each call with max at 0 plays the end effect, so the caller has
// to clear the obstacle on the first true.
bool obj_deng::PD_Count() {
    if (max > 0) return false;
    removeani();
    return true;
}

void obj_deng::removeani() {
    obstacle::Effect(YSREMOVE, transform().position(), 3.0f);
    AudioManage::Play3DME("quoltobj_berrybox");
}

namespace {
bool HoldsLamp(const Obj& piece) { return piece._obj_deng.TryGet() != nullptr; }

bool IsLampKey(const std::string& key) {
    return key == "NCD1" || key == "NCD2" || key == "NCD3" || key == "NCD4" || key == "NCD5";
}
} // namespace

// The hit may fall on any cell of the lamp, while the component sits only on the anchor, so the
// anchor is looked up first. Remove has to run before the count, or the last bulb's hit would not
// clear the lamp.
void Obj::RemoveDeng(const std::string& mainKey, bool skillRemove, const std::string& skillid, SkilltarvinType kind) {
    Obj* anchor = Walk3x3(HoldsLamp);
    if (!anchor) return;
    anchor->_obj_deng->Remove(mainKey, skillRemove, skillid, kind);
    anchor->DP_RemoveDengCount();
}

void Obj::DP_RemoveDengCount() {
    // 3 is the lamp's side in cells, matching its footprint.
    if (_obj_deng && _obj_deng->PD_Count()) ClearObstacle(3);
}

// The lamps ("NCD1" to "NCD4"): every key holding "NCD" takes its hits; one colour step per move. An
// "NCD5" has no lamp of its own: its hits are lost.
const PieceKind obj_deng::kind{
    .name = "lamp",
    .keys = {"NCD"},
    .byPart = true,
    .setUp =
        [](Obj& piece, const std::string& key, int type) {
            if (key == "NCD5") {
                piece.ShowOwnPicture(type);
                return;
            }
            const MyResources* res = MyResources::instance.TryGet();
            engine::GameObject* made = obstacle::SetUp(piece, type, res ? res->obj_D : nullptr, 3);
            if (!made) return;
            obj_deng* lamp = made->GetComponent<obj_deng>();
            piece._obj_deng = lamp;
            lamp->x = int(piece.data.pos.x);
            lamp->y = int(piece.data.pos.y);
            // Needs the finished copy of the template, since it puts the colour's pictures on the
            // bulbs.
            lamp->initData(key);
            // The turn entry steps the lamps in this list only; one left out would keep its first
            // colour.
            if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->alldeng.push_back(lamp);
        },
    .hit = [](Obj& piece, const PieceHit& h) { piece.RemoveDeng(h.mainKey, h.skillRemove, h.skillid, h.isSkill); },
    .footprint = 3,
    .turnFlag = &levelmanagersCandy::isdeng,
    .turn =
        [](GameManager& manager) {
            for (const engine::Ref<obj_deng>& lamp : manager.alldeng)
                if (obj_deng* l = lamp.TryGet()) l->changecolor();
        },
    .icon = [](const MyResources& res, const std::string& key) { return IsLampKey(key) ? GoalIcon(res, 13) : std::nullopt; },
    .flags = {{FlagFrom::SetUp, "NCD1", &levelmanagersCandy::isdeng},
              {FlagFrom::SetUp, "NCD2", &levelmanagersCandy::isdeng},
              {FlagFrom::SetUp, "NCD3", &levelmanagersCandy::isdeng},
              {FlagFrom::SetUp, "NCD4", &levelmanagersCandy::isdeng}},
};

} // namespace game
