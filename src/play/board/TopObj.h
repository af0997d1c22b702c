#pragma once
// One cover over the piece of a cell: ice of one or more layers, a curtain head or segment, a colour
// lock or a fixed cover.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprite.h"

namespace engine {
class Template;
}

namespace game {

class Fx_ChuangLian;

// A cover; its child "Img" carries the cover picture ("Img2" and "Img3" serve the colour locks).
class TopObj : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "board/TopObj";
    static constexpr int kOrder = 0;  // covers at rest
    static void BuildTemplate(engine::GameObject& g);
    // The removal animation of the cover kind `type`: its picture, fading, while the cover breaks.
    static std::string RemoveAnimPath(int type);
    static void BuildRemoveAnimTemplate(engine::GameObject& g, int type);

    struct Top {
        std::string Key = "";
        engine::Vec2 Position{0, 0};  // x the row, y the column
    };

    // Places the cover on its cell and shows its picture.
    void InitTopObj(int row, int col, const std::string& key);
    // The cover becomes its next layer: new key, that key's picture.
    void RefreshKeyImg(const std::string& key);
    // Curtain heads: the curtain of `length` cells with its segments, topmost first.
    void InitChuangLian(int length, std::vector<engine::Ref<TopObj>> segments);
    void SubChuangLian();
    // Shows the picture of the cover's kind (curtains show theirs through the curtain animation).
    void Next();
    void SetOrerinLayer(int order);
    engine::SpriteRenderer* Img() const;

    // ---- colour locks (TopObjLocks.cpp). A head shows a key icon, the tokens it still needs and a
    // border in its letter's colour; its parts show their piece of the lock's outline.
    static constexpr const char* kUnlockTemplatePath = "board/LockUnlock";
    static constexpr float kUnlockSeconds = 0.8f;
    static void BuildUnlockTemplate(engine::GameObject& g);
    // A head of clear letter clearkey, bordered on its left and on its top where no lock goes on.
    void initNSUOX(const std::string& key, const std::string& clearkey, bool leftnull, bool TopNull);
    void initNSUO(const std::string& key);
    // The number shown (nothing changes for 0 or below); every digit hidden.
    void setNumber(int n);
    void hideallnumber();
    // A key token has arrived: one token less, then the unlock check.
    void show();
    // At 0 or below every lock cover of the head's letter goes (every head shows its unlock effect).
    void removeall();
    // One unlock effect at the object.
    void CLremovefx(engine::GameObject* obj);

    Top top;
    bool b_RemoveBySkill = false;
    engine::Ref<Fx_ChuangLian> chuangLian;  // a curtain head's animation, none until made
    // A lock head's: the tokens still needed, its letter, its icon's offset from the cell.
    int clearcount = 0;
    std::string clearkey = "";
    engine::Vec3 myTopSuoAddVectore{0, 0, 0};
    // The digit places of a one-, two- and three-digit number; the borders by letter "A" to "D".
    engine::Ref<engine::SpriteRenderer> a1, b1, b2, c1, c2, c3;
    std::vector<engine::SpriteRef> suoleft, suoTop, suoTopAndLeft;
    const engine::Template* CLremoveobj = nullptr;  // the unlock effect

private:
    void ShowPicture(int index);
    void MakeChuangLian();
    void SetUpLock(int row, int col, const std::string& key);
    static void BuildLockParts(engine::GameObject& g, TopObj& cover);
};

} // namespace game
