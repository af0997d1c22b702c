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

    // A colour lock: a key flown in has arrived (STAND-IN until the locks land: it counts nothing).
    void show() {}

    Top top;
    bool b_RemoveBySkill = false;
    engine::Vec3 myTopSuoAddVectore{0, 0, 0};  // a lock head: where its key icon stands from its cell
    engine::Ref<Fx_ChuangLian> chuangLian;  // a curtain head's animation, none until made

private:
    void ShowPicture(int index);
    void MakeChuangLian();
};

} // namespace game
