/*
 * Builds the two-cell launcher's template, sets it up from its key and layout cell, and runs its
 * countdown and firing. ReadRemove lowers max when a candy is reserved, and Remove later reacts to
 * the landing, so max can be below the number drawn in between. At 0, Remove starts two routines
 * through Run: RemoveObj, which hits the line cell by cell, and removeme, which clears the
 * launcher's own cells. Both are static and take their data as arguments, so they need nothing
 * from the component once started. Their handles sit in a list for the level, which
 * RoutinesRunning reads.
 */
#include "play/pieces/Obj_WJJ.h"

#include <algorithm>

#include "data/DataErrors.h"
#include "data/TableText.h"
#include "data/Ulti.h"
#include "play/LevelSession.h"
#include "play/board/CellSprite.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/DownGeneration.h"
#include "play/board/DropManager.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/GameManager.h"
#include "play/match/SkillManager.h"
#include "play/pieces/Obj.h"
#include "play/pieces/ObstacleWork.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Statics.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
// Shared by all launchers and emptied by the level reset below, so one level's handles don't count
// in the next.
std::vector<engine::RoutineHandle> running_;  // the lines and clearings of this level
engine::StaticReset level_("Obj_WJJ", engine::StaticScope::Level, [] { running_.clear(); });

constexpr const char* kLetters[] = {"A", "B", "C", "D", "E"};

// Only a CellFormatError turns into the fallback; another exception would pass through to the
// caller.
int CellNumber(const std::string& text, int otherwise) {
    try {
        return TableText::ParseInt(text);
    } catch (const CellFormatError&) {
        return otherwise;
    }
}
constexpr float kDigitCells = 0.34f;

// Without a grid the routine is not started at all. Finished handles are dropped here, on the next
// start, so the list stays short but may hold finished ones in between. A routine that ends before
// its first wait is never recorded.
void Run(engine::Routine routine) {
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!grid) return;
    std::erase_if(running_, [](const engine::RoutineHandle& h) { return !h.Running(); });
    engine::RoutineHandle handle = grid->StartRoutine(std::move(routine));
    if (handle.Running()) running_.push_back(std::move(handle));
}

engine::SpriteRenderer* Picture(GameObject& parent, const std::string& name, const std::string& sprite, float cells,
                                int order) {
    auto* r = GameObject::Create(name, &parent)->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(engine::Resources::LoadSprite(sprite));
    FitSpriteToCell(*r, cells);
    r->SetSortingOrder(order);
    return r;
}

// One of the two cells of a launcher, as it is cleared: its own piece only.
void ClearCell(const engine::Ref<Obj>& ref, int64_t serial) {
    // The serial was taken when the launcher was set up or fired. A null result means the cell's
    // piece is no longer that one, and the cell is then left alone.
    Obj* piece = SkillManager::SamePiece(ref, serial);
    ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    if (!piece || !grid) return;
    // The position is read now, not when the launcher fired, so the grid entry emptied is the one
    // the piece currently names.
    const int row = int(piece->data.pos.x), col = int(piece->data.pos.y);
    // The piece is marked removed and taken out of the grid before its object is destroyed, so the
    // grid does not go on pointing at a destroyed piece.
    piece->data.objStateDirect(ObjState::RemoveOK);
    grid->objArray.at(row, col).Reset();
    GameObject::Destroy(&piece->gameObject());
}
} // namespace

// ---- template and set-up

void Obj_WJJ::BuildTemplate(GameObject& g) {
    auto* launcher = g.AddComponent<Obj_WJJ>();
    GameObject* body = GameObject::Create("TSp", &g);
    // The bodies are pushed in the order of kLetters, because SetKey uses the letter's index to
    // pick from sp. They start hidden, and SetKey shows one.
    for (const char* letter : kLetters) {
        engine::SpriteRenderer* r = Picture(*body, std::string("sp") + letter, std::string("launcher_") + letter, 2, kBodyOrder);
        r->gameObject().SetActive(false);
        launcher->sp.push_back(r);
    }
    launcher->TSp = body;
    GameObject* number = GameObject::Create("TNumber", &g);
    launcher->TNumber = number;
    // There is a separate set of places for each length of number: a1 centred, b1 and b2 for two
    // digits, c1 to c3 for three. Each set is centred on the parent, so setNumber only has to
    // choose a set and never moves a digit.
    const auto digit = [&](const char* name, float at) {
        engine::SpriteRenderer* r = Picture(*number, name, "digit_0", kDigitCells, kBodyOrder + 2);
        r->transform().SetLocalPosition({at, 0, 0});
        r->gameObject().SetActive(false);
        return r;
    };
    launcher->a1 = digit("a1", 0);
    launcher->b1 = digit("b1", -0.1f), launcher->b2 = digit("b2", 0.1f);
    launcher->c1 = digit("c1", -0.19f), launcher->c2 = digit("c2", 0), launcher->c3 = digit("c3", 0.19f);
    launcher->wjjhit = engine::Templates::Find(kHitPath);
    auto* animator = g.AddComponent<engine::Animator>();
    animator->SetController("launcher");
    // Kept off until removeani switches it on, so the controller does not play on a waiting
    // launcher.
    animator->SetEnabled(false);
    launcher->wjjani = animator;
}

void Obj_WJJ::BuildHitTemplate(GameObject& g) {
    auto* picture = g.AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(engine::Resources::LoadSprite("launcher_hit"));
    picture->SetSortingOrder(45);
    FitSpriteToCell(*picture, 1.2f);
}

void Obj_WJJ::SetUp(Obj& anchor, const std::string& key) {
    // The reference and the serial are kept together: removeme runs 1.5 s after the firing and
    // needs both to tell this piece from a later one in the same cell.
    anchor_ = &anchor;
    anchorSerial_ = anchor.serial();
    x = int(anchor.data.pos.x);
    y = int(anchor.data.pos.y);
    initKey(key);
    levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    // The layout was checked as it loaded (a counter of 0 to 999, an order or "@"); a launcher set up
    // on a cell the layout gave another piece takes the defaults.
    const bool inLayout = level && level->obj.Has(x, y);
    const int counter = inLayout ? CellNumber(levelmanagersCandy::GetObjKey_2(x, y), 0) : 0;
    // A text that can't be parsed counts as 0, and 0, a negative number or one over 999 becomes
    // 10. So "25" stays 25, while "0" and "1000" both give 10.
    initnumber(counter <= 0 || counter > kMostCounter ? kEmptyCounter : counter);
    const std::string place = inLayout ? levelmanagersCandy::GetObjKey_3(x, y) : "@";
    // Both "@" and a text that is not a number give order 1.
    order = place == "@" ? 1 : CellNumber(place, 1);
    if (level) level->isWJJ = true;
    if (GameManager* manager = engine::Expect(GameManager::instance, __func__)) manager->allwjj.push_back(this);
}

void Obj_WJJ::initKey(const std::string& key) {
    SetKey(key);
    SetLocation(key);
}

void Obj_WJJ::SetKey(const std::string& key) {
    // The search covers the whole key, which works because "NWJJ" itself holds none of the letters
    // A to E. "NWJJB2" matches at i = 1, so mykey is "B" and sp[1] is shown. With no match, mykey
    // keeps its default "A" and no body is shown.
    for (int i = 0; i < 5; ++i)
        if (key.find(kLetters[i]) != std::string::npos) {
            mykey = kLetters[i];
            if (size_t(i) < sp.size() && sp[size_t(i)]) sp[size_t(i)]->gameObject().SetActive(true);
            return;
        }
}

void Obj_WJJ::SetLocation(const std::string& key) {
    // Index 5 follows the four characters of "NWJJ" and the colour letter. A shorter key, or one
    // without a digit there, keeps the default direction 1 and the template's placing.
    if (key.size() < 6 || key[5] < '0' || key[5] > '9') return;
    mydir = key[5] - '0';
    struct Place {
        Vec3 body;
        float turn;
        Vec3 number;
    };
    // Rows are for directions 1 to 4. The body moves 0.38 toward the second cell, down for 1 and 2
    // and right for 3 and 4, which must agree with SecondCell. "NWJJB3" takes the third row: body
    // at x 0.38 turned by 90, number at x 0.461.
    static const Place kPlaces[] = {
        {{0, -0.38f, 0}, 0, {0, -0.46f, 0}},
        {{0, -0.38f, 0}, 180, {0, -0.283f, 0}},
        {{0.38f, 0, 0}, 90, {0.461f, 0, 0}},
        {{0.38f, 0, 0}, -90, {0.268f, 0, 0}},
    };
    if (mydir < 1 || mydir > 4) return;
    const Place& p = kPlaces[mydir - 1];
    if (TSp) {
        TSp->transform().SetLocalPosition(p.body);
        TSp->transform().SetLocalRotationZ(p.turn);
    }
    if (TNumber) TNumber->transform().SetLocalPosition(p.number);
}

// ---- the counter

void Obj_WJJ::initnumber(int n) {
    // Count and picture start out equal; after this, ReadRemove changes max alone and the picture
    // catches up when a candy lands.
    max = n;
    setNumber(n);
}

void Obj_WJJ::hideallnumber() {
    // All six places are hidden, not just the set in use, because the number of digits changes:
    // going from 10 to 9 must remove b1 and b2 before a1 appears.
    for (engine::Ref<engine::SpriteRenderer>* place : {&a1, &b1, &b2, &c1, &c2, &c3})
        if (*place) (*place)->gameObject().SetActive(false);
}

void Obj_WJJ::setNumber(int n) {
    hideallnumber();
    const MyResources* res = MyResources::instance.TryGet();
    const auto show = [res](const engine::Ref<engine::SpriteRenderer>& place, int digit) {
        engine::SpriteRenderer* r = place.TryGet();
        if (!r) return;
        // Without the shared digit sprites the place keeps the picture it has and is still shown.
        if (res && digit >= 0 && digit < int(res->Number09.size())) r->SetSprite(res->Number09[size_t(digit)]);
        FitSpriteToCell(*r, kDigitCells);
        r->gameObject().SetActive(true);
    };
    // The clamp keeps the number within three places. For 205, c1 shows 205 / 100 = 2, c2 shows
    // 205 / 10 % 10 = 0 and c3 shows 205 % 10 = 5.
    n = std::clamp(n, 0, kMostCounter);
    if (n <= 9) {
        show(a1, n);
    } else if (n <= 99) {
        show(b1, n / 10), show(b2, n % 10);
    } else {
        show(c1, n / 100), show(c2, n / 10 % 10), show(c3, n % 10);
    }
}

engine::Vec3 Obj_WJJ::NumberPosition() const { return TNumber ? TNumber->transform().position() : transform().position(); }

engine::Vec2 Obj_WJJ::SecondCell() const {
    // Rows count upward, so x - 1 is the row below. An anchor at row 4, column 2 gives (3, 2) for
    // direction 1 and (4, 3) for direction 3.
    return mydir == 1 || mydir == 2 ? Vec2{float(x - 1), float(y)} : Vec2{float(x), float(y + 1)};
}

// ---- candies and firing

void Obj_WJJ::ReadRemove() {
    // Call this when the candy sets off and Remove when it lands. Stopping at 0 lets further
    // candies be sent to a launcher that is already due to fire.
    if (max > 0) max -= 1;
}

void Obj_WJJ::Remove() {
    hit();
    // The test reads max, which reservations have already lowered, not the number of landings. If
    // two candies have reserved the last two counts, the first to land already finds 0 and fires,
    // and the second fires again.
    if (max > 0) {
        setNumber(max);
        obstacle::SoundVariant("quoltpotion_bottle_break");
        return;
    }
    // Every landing on a counter of 0 fires a line of its own.
    removeani();
    // Raised before the routine starts and lowered at the end of RemoveObj, so it covers the
    // opening delay as well.
    LevelSession::Current().wjjing = true;
    fired += 1;
    Run(RemoveObj(x, y, mydir));
    const Vec2 second = SecondCell();
    const ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
    Obj* secondPiece = grid ? grid->PieceAt(int(second.x), int(second.y)) : nullptr;
    // The second cell is cleared only if it holds a launcher piece. Otherwise a null piece with
    // serial 0 is passed on, and ClearCell does nothing for it.
    if (secondPiece && secondPiece->data.key.find("NWJJ") == std::string::npos) secondPiece = nullptr;
    Run(removeme(anchor_, anchorSerial_, secondPiece, secondPiece ? secondPiece->serial() : 0));
}

void Obj_WJJ::hit() {
    const Vec3 at = NumberPosition();
    obstacle::Effect(wjjhit, {at.x, at.y, 0}, 2.0f);
}

void Obj_WJJ::removeani() {
    if (engine::Animator* animator = wjjani.TryGet()) {
        animator->SetEnabled(true);
        animator->SetInteger("dir", mydir);
    }
    hideallnumber();
    // The body recoils toward its firing side and back.
    if (GameObject* body = TSp.TryGet()) {
        // The resting scale is read before the tween changes it, so the second tween returns to
        // the exact size. The body is looked up again through its reference, since it may be gone
        // when the first tween completes.
        const Vec3 rest = body->transform().localScale();
        const engine::Ref<GameObject> ref = body;
        engine::Tweens::Scale(body, rest * 1.15f, 0.12f).OnComplete([ref, rest] {
            if (GameObject* b = ref.TryGet()) engine::Tweens::Scale(b, rest, 0.2f);
        });
    }
}

bool Obj_WJJ::RoutinesRunning() {
    // Each handle is asked, because finished ones stay in the list until the next Run.
    return std::any_of(running_.begin(), running_.end(), [](const engine::RoutineHandle& h) { return h.Running(); });
}

engine::Routine Obj_WJJ::RemoveObj(int x, int y, int dir) {
    // The cells are fixed before the first wait, from the arguments and not from the component, so
    // the line does not depend on the launcher still being there.
    const std::vector<Vec2> cells = Ulti::getwjj(x, y, dir);
    co_await engine::WaitSeconds(0.13f);
    // One id serves the whole line. A piece that records the ids it has taken, such as Obj_XDJ,
    // therefore counts the line as one activation even when several of its cells are hit.
    const std::string skillid = "HV" + std::to_string(engine::Clock::GameMs()) + "-" + std::to_string(Ulti::RandomInt(10, 100));
    for (const Vec2 cell : cells) {
        const int row = int(cell.x), col = int(cell.y);
        // The managers are looked up again for each cell, since the board may have changed during
        // the wait between two cells.
        ObjGevelmoraneration* grid = engine::Expect(ObjGevelmoraneration::instance, __func__);
        SkillManager* skills = engine::Expect(SkillManager::insance, __func__);
        if (Obj* piece = grid ? grid->PieceAt(row, col) : nullptr) {
            if (skills) skills->RemoveObj(piece, nullptr, SkilltarvinType::WJJ_SKILL, skillid);
        } else if (DownGeneration* downs = engine::Expect(DownGeneration::instance, __func__); downs && downs->DownAt(row, col)) {
            downs->DesDownObj(row, col);
        }
        AudioManage::Play3DME("quoltst2");
        // With 0.13 s at the start and 0.1 s per cell, a line of 8 cells ends after 0.93 s, before
        // the launcher's cells are cleared at 1.5 s.
        co_await engine::WaitSeconds(0.1f);
        AudioManage::Play3DME("quoltst2");
    }
    // The flag goes down before the drop detection starts, so the detection does not find this
    // line still marked as running.
    LevelSession::Current().wjjing = false;
    if (DropManager* drops = engine::Expect(DropManager::instance, __func__)) drops->StartDetectDrop(false);
}

engine::Routine Obj_WJJ::removeme(engine::Ref<Obj> anchor, int64_t anchorSerial, engine::Ref<Obj> second,
                                  int64_t secondSerial) {
    // The wait outlasts the recoil of 0.12 s and 0.2 s in removeani, so the body is still there
    // while it plays.
    co_await engine::WaitSeconds(1.5f);
    ClearCell(anchor, anchorSerial);
    ClearCell(second, secondSerial);
}

// ---- the kind

const PieceKind Obj_WJJ::kind{
    .name = "colour launcher",
    .keys = {"NWJJ"},
    .byPart = true,
    .setUp =
        [](Obj& piece, const std::string& key, int) {
            // The body is drawn across both cells by the anchor's component.
            if (piece.img) piece.img->SetSprite(nullptr);
            const int row = int(piece.data.pos.x), col = int(piece.data.pos.y);
            const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
            // Field 1 of the cell is "1" on the anchor. A cell that the layout doesn't list counts
            // as an anchor too, so a launcher placed there still gets its component. The other
            // half only loses its picture and returns below.
            const bool anchor = !level || !level->obj.Has(row, col) || levelmanagersCandy::GetObjKey_1(row, col) == "1";
            const MyResources* res = MyResources::instance.TryGet();
            if (!anchor || !piece.otherObj || !res || !res->obj_WJJ) return;
            GameObject* made = res->obj_WJJ->Instantiate(piece.otherObj.Get());
            made->transform().SetLocalPosition({0, 0, 0});
            Obj_WJJ* launcher = made->GetComponent<Obj_WJJ>();
            // The piece is given its launcher before SetUp, which then reads the cell and joins
            // the launcher to the manager's list.
            piece._Obj_WJJ = launcher;
            launcher->SetUp(piece, key);
        },
};

} // namespace game
