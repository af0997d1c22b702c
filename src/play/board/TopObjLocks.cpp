// Colour locks: the lock covers of one letter keep the pieces under them until enough candies of that
// letter have flown to the lock's head as key tokens; then the whole lock goes. The head shows a key
// icon, its number and a border; each part shows its piece of the outline (the digit of its key says
// which sides are closed).
#include "play/board/CellSprite.h"
#include "play/board/ObjGevelmoraneration.h"
#include "play/board/TopObj.h"
#include "play/board/TopvelmoraGeneration.h"
#include "play/board/levelmanagersCandy.h"
#include "data/DataGameObj.h"
#include "data/DataGameTop.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/FxGeneration.h"
#include "play/pieces/Obj.h"
#include "platform/core/Expect.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/tween/Tweens.h"
#include "shell/MyResources.h"

namespace game {

using engine::GameObject;
using engine::SpriteRenderer;

namespace {
constexpr int kHeadBase = 26;             // the head's picture under its icon
constexpr float kHalfCell = 0.38f;        // a lock setting's offsets count half cells
constexpr float kDigitStep = 0.22f;       // between the digits of a number
constexpr engine::Vec3 kNumberAt{0, -0.1f, 0};  // the number on the key icon's padlock
constexpr int kDigitOrder = TopObj::kOrder + 2;
constexpr const char* kLetters = "ABCD";

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

SpriteRenderer* Renderer(const TopObj& cover, const char* child) {
    GameObject* g = cover.gameObject().FindChild(child);
    return g ? g->GetComponent<SpriteRenderer>() : nullptr;
}

// The shared way to switch on a lock part: sprite, fit to the cell, then activation, since "Img2"
// and "Img3" are inactive until now. A missing child is skipped.
void Show(SpriteRenderer* r, engine::SpriteRef sprite) {
    if (!r) return;
    r->SetSprite(std::move(sprite));
    FitSpriteToCell(*r);
    r->gameObject().SetActive(true);
}

// Fills one digit place and activates it. An unset place or a digit outside Number09 changes
// nothing, so the place stays hidden after hideallnumber.
void ShowDigit(const engine::Ref<SpriteRenderer>& place, int digit) {
    SpriteRenderer* r = place.TryGet();
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    if (!r || !res || digit < 0 || digit >= int(res->Number09.size())) return;
    r->SetSprite(res->Number09[size_t(digit)]);
    r->gameObject().SetActive(true);
}

engine::SpriteRef Cover(int index) {
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    return res ? res->GetTopImg(index) : nullptr;
}

int TypeOf(const std::string& key) { return DataGameTop::Instance().GetKeyAndType_Int(key, DataGameTopType::type); }
} // namespace

// ---- templates

void TopObj::BuildLockParts(GameObject& g, TopObj& cover) {
    // The digits hang under one parent, so that initNSUOX can shift the whole number by moving
    // "Num" alone.
    GameObject* number = GameObject::Create("Num", &g);
    number->transform().SetLocalPosition(kNumberAt);
    // Pairs each digit field of TopObj with its child name and x offset, so one loop can build the
    // child and store its renderer. Numbers stay centred: two digits sit at -0.11 and 0.11, three
    // at -0.22, 0 and 0.22.
    const struct {
        engine::Ref<SpriteRenderer> TopObj::*place;
        const char* name;
        float x;
    } places[] = {{&TopObj::a1, "a1", 0},          {&TopObj::b1, "b1", -kDigitStep / 2}, {&TopObj::b2, "b2", kDigitStep / 2},
                  {&TopObj::c1, "c1", -kDigitStep}, {&TopObj::c2, "c2", 0},              {&TopObj::c3, "c3", kDigitStep}};
    for (const auto& p : places) {
        GameObject* digit = GameObject::Create(p.name, number);
        digit->transform().SetLocalPosition({p.x, 0, 0});
        auto* r = digit->AddComponent<SpriteRenderer>();
        r->SetSortingOrder(kDigitOrder);
        digit->SetActive(false);
        cover.*p.place = r;
    }
    // Each list gets one sprite per letter in the order of kLetters. initNSUOX uses a letter's
    // place in kLetters as the index into these lists, so the order must stay the same.
    for (const char letter : std::string(kLetters)) {
        const std::string l(1, letter);
        cover.suoleft.push_back(engine::Resources::LoadSprite("lock_border_left_" + l));
        cover.suoTop.push_back(engine::Resources::LoadSprite("lock_border_top_" + l));
        cover.suoTopAndLeft.push_back(engine::Resources::LoadSprite("lock_border_topleft_" + l));
    }
    // Looked up once here, while the cover template is built; CLremovefx does nothing if the
    // lookup gave null.
    cover.CLremoveobj = engine::Templates::Find(kUnlockTemplatePath);
}

void TopObj::BuildUnlockTemplate(GameObject& g) {
    auto* r = g.AddComponent<SpriteRenderer>();
    r->SetSprite(engine::Resources::LoadSprite("lock_unlock"));
    r->SetSortingOrder(kDigitOrder);
    FitSpriteToCell(*r);
}

// ---- set-up

void TopObj::SetUpLock(int row, int col, const std::string& key) {
    // Keys with "NSUO" but no "X" after it are plain parts of a lock: they show their own picture
    // and need no count, letter or border.
    if (!Has(key, "NSUOX")) {
        initNSUO(key);
        return;
    }
    levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    if (level) level->isSuo = true;
    // Where the lock goes on left of the head or above it, no border is drawn there.
    const auto continues = [level](int r, int c, std::initializer_list<const char*> digits) {
        // Cells off the board count as not continuing, so a head at the edge gets its border
        // there.
        if (!level || !level->top.Has(r, c)) return false;
        // Reads the level's keys, not the placed covers: TopvelmoraGeneration::Init builds from
        // row 0 up, so the cover above the head does not exist yet at this point.
        const std::string k = levelmanagersCandy::GetTopKey_0(r, c);
        if (!Has(k, "NSUO")) return false;
        for (const char* d : digits)
            if (Has(k, d)) return true;
        return false;
    };
    // True means that the lock does not go on there and a border is needed. With a head at row 4,
    // column 3, a lock key containing "8" at row 4, column 2 makes leftnull false. The cell above
    // is row 5, as rows count upwards.
    const bool leftnull = !continues(row, col - 1, {"8", "9"});
    const bool TopNull = !continues(row + 1, col, {"1", "2", "8", "9"});
    // The letter follows the five characters of "NSUOX": "NSUOXA" gives "A". A key of just five
    // characters gives an empty letter.
    initNSUOX(key, key.size() > 5 ? key.substr(5, 1) : "", leftnull, TopNull);
}

void TopObj::initNSUOX(const std::string& key, const std::string& letter, bool leftnull, bool TopNull) {
    // Kept for later: clearTopSuo compares it with a token's key, and removeall uses it to find
    // the covers of the lock.
    clearkey = letter;
    Show(Img(), Cover(kHeadBase));
    SpriteRenderer* icon = Renderer(*this, "Img2");
    Show(icon, Cover(TypeOf(key)));
    // The letter's place in kLetters picks the sprite: "C" gives 2, the third entry of each border
    // list. With both flags false no border is shown and "Img3" stays inactive.
    const size_t i = std::string(kLetters).find(letter);
    if (i != std::string::npos && i < suoleft.size()) {
        SpriteRenderer* border = Renderer(*this, "Img3");
        if (leftnull && TopNull) Show(border, suoTopAndLeft[i]);
        else if (leftnull) Show(border, suoleft[i]);
        else if (TopNull) Show(border, suoTop[i]);
    }
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    const std::optional<LockSetting> setting = level ? level->LockSettingOf(key) : std::nullopt;
    // A head without a setting keeps its count of 0 and shows no number; clearTopSuo passes over
    // it, so no token flies to it.
    if (!setting) return;
    clearcount = setting->count;
    // The setting's y counts downwards, hence the minus sign: x 1 and y 2 give an offset of 0.38
    // and -0.76.
    myTopSuoAddVectore = {setting->x * kHalfCell, setting->y * -kHalfCell, 0};
    setNumber(clearcount);
    // The offset is added to the present position, so this must run once per cover; a second call
    // would move icon and number again. The base picture and the border stay on the cell.
    if (icon) icon->transform().SetLocalPosition(icon->transform().localPosition() + myTopSuoAddVectore);
    if (GameObject* number = gameObject().FindChild("Num"))
        number->transform().SetLocalPosition(number->transform().localPosition() + myTopSuoAddVectore);
}

void TopObj::initNSUO(const std::string& key) {
    ShowPicture(TypeOf(key));
    transform().SetLocalScale(engine::Vec3::One());
}

// ---- the number

void TopObj::hideallnumber() {
    for (const engine::Ref<SpriteRenderer>* place : {&a1, &b1, &b2, &c1, &c2, &c3})
        if (SpriteRenderer* r = place->TryGet()) r->gameObject().SetActive(false);
}

void TopObj::setNumber(int n) {
    // Returns before the digits are hidden, so when the count falls from 1 to 0 the "1" stays in
    // view until removeall takes the head away.
    if (n <= 0) return;
    hideallnumber();
    // The number of digits chooses the set of places, so the number is centred: 7 goes to a1; 42
    // puts 4 in b1 and 2 in b2; 305 puts 3, 0 and 5 in c1, c2 and c3.
    if (n < 10) {
        ShowDigit(a1, n);
    } else if (n < 100) {
        ShowDigit(b1, n / 10);
        ShowDigit(b2, n % 10);
    } else {
        ShowDigit(c1, n / 100);
        ShowDigit(c2, (n / 10) % 10);
        ShowDigit(c3, n % 10);
    }
}

// ---- tokens and the unlock

void TopObj::show() {
    // The count must fall before the other two calls, as setNumber shows it and removeall tests
    // it. DesTopObj also calls this when a hit lands on a head.
    clearcount -= 1;
    setNumber(clearcount);
    removeall();
}

void TopObj::removeall() {
    // While tokens are still needed this does nothing, which lets show call it after every token.
    if (clearcount > 0) return;
    TopvelmoraGeneration* covers = engine::Expect(TopvelmoraGeneration::instance, __func__);
    if (!covers) return;
    // The covers are gathered in a first pass over the board and removed in a second, so the array
    // does not change while it is scanned.
    std::vector<TopObj*> lock;
    for (int row = 0; row < covers->TopObjArray.rows(); ++row)
        for (int col = 0; col < covers->TopObjArray.cols(); ++col) {
            TopObj* cover = covers->TopObjAt(row, col);
            if (!cover) continue;
            if (Has(cover->top.Key, "X")) CLremovefx(&cover->gameObject());
            // The letter may stand anywhere in the key. For clearkey "A", both "NSUOXA" and a part
            // such as "NSUOA1" belong to the lock, while "NSUOB1" stays on the board.
            if (Has(cover->top.Key, "NSUO") && Has(cover->top.Key, clearkey.c_str())) lock.push_back(cover);
        }
    const ObjGevelmoraneration* pieces = engine::Expect(ObjGevelmoraneration::instance, __func__);
    for (TopObj* cover : lock) {
        const int row = int(cover->top.Position.x), col = int(cover->top.Position.y);
        // The piece's own table row decides again whether it may drop, now that no lock lies over
        // it; a cell without a piece is skipped.
        if (Obj* piece = pieces ? pieces->PieceAt(row, col) : nullptr)
            piece->data.drop = DataGameObj::Instance().GetKeyAndType(piece->data.key, DataGameObjType::b_Drop) == "1";
        cover->gameObject().SetActive(false);
        GameObject::Destroy(&cover->gameObject());
        // Emptying the slot makes TopObjAt return null, so the cell counts as uncovered from here
        // on.
        covers->TopObjArray.at(row, col).Reset();
    }
}

void TopObj::CLremovefx(GameObject* obj) {
    const FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__);
    if (!obj || !CLremoveobj || !fx) return;
    // The effect hangs under fxParent and not under the cover, since the head's own object may be
    // destroyed right after this call.
    GameObject* effect = CLremoveobj->Instantiate(fx->fxParent.TryGet());
    const engine::Vec3 at = obj->transform().position();
    // Takes the cover's world x and y but sets z to 0. Fade and delayed destruction last the same
    // 0.8 seconds, so the object goes when it has become invisible.
    effect->transform().SetPosition({at.x, at.y, 0});
    if (auto* r = effect->GetComponent<SpriteRenderer>()) engine::Tweens::Fade(r, 0, kUnlockSeconds);
    GameObject::Destroy(effect, kUnlockSeconds);
}

// ---- the layer's side: which lock a token goes to

TopObj* TopvelmoraGeneration::clearTopSuo(const std::string& key) const {
    // A head an unlock removed stays in the list, gone: it takes no token.
    for (const engine::Ref<TopObj>& ref : ListNSUOXA)
        if (TopObj* head = ref.TryGet(); head && head->clearkey == key && head->clearcount > 0) return head;
    // No head of this letter still needs tokens; topflytop then sends nothing.
    return nullptr;
}

void TopvelmoraGeneration::topflytop(const std::string& key, int row, int col) {
    // With several heads of one letter, the first in ListNSUOXA that still has a count above 0 is
    // served. Init fills that list from row 0 up and, within a row, from column 0. The count is
    // not lowered here but in show.
    TopObj* head = clearTopSuo(key);
    const ObjGevelmoraneration* pieces = engine::Expect(ObjGevelmoraneration::instance, __func__);
    const Obj* piece = pieces ? pieces->PieceAt(row, col) : nullptr;
    // The token leaves from the piece: none flies when the cell holds none any more.
    if (!head || !piece) return;
    if (FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__))
        fly->topflytop(piece->GetImgPostion().xy(), key, head);
}

} // namespace game
