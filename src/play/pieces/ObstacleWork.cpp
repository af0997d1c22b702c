/*
 * Builds and registers the obstacles' templates and gives the obstacle components the steps they
 * share: setting up a cell, stacking and sorting pictures, crediting goals, playing effects and
 * spacing out hits. RegisterTemplates ties paths to their builders, FillTemplates then looks paths
 * up into the board's resources, and SetUp or SetUpOneCell instantiates a template it is handed
 * under a piece. Nothing here keeps state between calls: the throttle's time belongs to the
 * caller, and the level, the targets, the effect layer and the clock are read anew on each call.
 */
#include "play/pieces/ObstacleWork.h"

#include <optional>

#include "data/Ulti.h"
#include "platform/core/Clock.h"
#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/io/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "play/BoardHud.h"
#include "play/board/CellSprite.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "play/flow/FlyGenervelmoraation.h"
#include "play/flow/FxGeneration.h"
#include "play/pieces/Obj.h"
#include "play/pieces/Obj_BP.h"
#include "play/pieces/Obj_CX.h"
#include "play/pieces/Obj_NW.h"
#include "play/flow/FxAnim.h"
#include "play/pieces/Obj_HDJ.h"
#include "play/pieces/Obj_MQ.h"
#include "play/pieces/Obj_NG.h"
#include "play/pieces/Obj_YC.h"
#include "play/pieces/obj_maozi.h"
#include "play/pieces/Obj_Strawberry.h"
#include "play/pieces/Obj_TM.h"
#include "play/pieces/Obj_YS.h"
#include "play/pieces/Obj_WJJ.h"
#include "play/pieces/Obj_BZ.h"
#include "play/pieces/Obj_DJ.h"
#include "play/pieces/Obj_EScript.h"
#include "play/pieces/Obj_XDJ.h"
#include "play/pieces/Obj_NT.h"
#include "play/pieces/TokenBox.h"
#include "play/pieces/ob_feid.h"
#include "play/pieces/obj_GT.h"
#include "play/pieces/Obj_panzi.h"
#include "play/pieces/obj_blq.h"
#include "play/pieces/obj_deng.h"
#include "play/pieces/obj_tgh.h"
#include "shell/AudioManage.h"
#include "shell/MyResources.h"

namespace game {

namespace obstacle {

// Every picture becomes a child of g, placed around g's origin, which SetUp puts at the centre of
// the obstacle's cells. No sorting order is set here; SortStack has to give the layers theirs so
// that they cover each other from the bottom up.
Stack BuildStack(engine::GameObject& g, const std::string& name, int layers, int marks) {
    constexpr float kStep = 0.018f;      // each layer sits this much above the one under it
    constexpr float kLayerCells = 1.7f;  // a layer spans this many cells of the obstacle's two
    Stack stack;
    stack.base = engine::GameObject::Create("r", &g)->AddComponent<engine::SpriteRenderer>();
    stack.base->SetSprite(engine::Resources::LoadSprite(name + "_base"));
    FitSpriteToCell(*stack.base, 2);
    const engine::SpriteRef layer = engine::Resources::LoadSprite(name + "_layer");
    const engine::SpriteRef chip = engine::Resources::LoadSprite(name + "_chip");
    for (int i = 0; i < layers; ++i) {
        auto* l = engine::GameObject::Create("layer" + std::to_string(i), &g)->AddComponent<engine::SpriteRenderer>();
        l->SetSprite(layer);
        FitSpriteToCell(*l, kLayerCells);
        // With 11 layers the heights run from -0.08 for layer 0 to -0.08 + 0.018 * 10 = 0.10 for
        // the top one, which keeps the stack roughly centred on the obstacle.
        l->transform().SetLocalPosition({0, -0.08f + kStep * float(i), 0});
        stack.layers.push_back(l);
    }
    // i % 2 picks the side and i / 2 % 2 the height, so marks 0 to 3 sit at (0.35, -0.35), (-0.35,
    // -0.35), (0.35, 0.35) and (-0.35, 0.35). A fifth mark would land on the first one again.
    for (int i = 0; i < marks; ++i) {
        engine::GameObject* mark = engine::GameObject::Create("mark" + std::to_string(i), &g);
        auto* picture = mark->AddComponent<engine::SpriteRenderer>();
        picture->SetSprite(chip);
        FitSpriteToCell(*picture, 0.8f);
        // Around the obstacle, one corner after the other.
        const float x = (i % 2 ? -0.35f : 0.35f), y = (i / 2 % 2 ? 0.35f : -0.35f);
        mark->transform().SetLocalPosition({x, y, 0});
        // Starts hidden. ShowMark later finds a mark by its index, so the list must keep the order
        // of creation.
        mark->SetActive(false);
        stack.marks.push_back(mark);
    }
    return stack;
}

// From order 10 with 11 layers the base takes 10, the layers 11 to 21 and the marks 22, so a stack
// takes up two orders more than it has layers. A layer whose ref is empty is passed over without
// moving the others.
void SortStack(int order, engine::SpriteRenderer* base, const std::vector<engine::Ref<engine::SpriteRenderer>>& layers,
               const std::vector<engine::Ref<engine::GameObject>>& marks) {
    if (base) base->SetSortingOrder(order);
    for (size_t i = 0; i < layers.size(); ++i)
        if (engine::SpriteRenderer* l = layers[i].TryGet()) l->SetSortingOrder(order + 1 + int(i));
    // The marks share one order just above the top layer. It follows the current length of the
    // list, so once layers have been taken off, the next call puts the marks lower.
    for (const engine::Ref<engine::GameObject>& m : marks)
        if (m)
            if (auto* picture = m->GetComponent<engine::SpriteRenderer>()) picture->SetSortingOrder(order + 1 + int(layers.size()));
}

// A negative index, one past the end and an empty ref all do nothing, so a caller can pass a
// computed index without checking it first.
void ShowMark(const std::vector<engine::Ref<engine::GameObject>>& marks, int i) {
    if (i >= 0 && i < int(marks.size()) && marks[size_t(i)]) marks[size_t(i)]->SetActive(true);
}

// The renderer goes on g itself and not on a child, because Effect looks for it on the copy's root
// to fade it out.
void EffectPicture(engine::GameObject& g, const std::string& sprite, float cells, engine::Color tint) {
    auto* picture = g.AddComponent<engine::SpriteRenderer>();
    picture->SetSprite(engine::Resources::LoadSprite(sprite));
    picture->SetColor(tint);
    picture->SetSortingOrder(40);
    FitSpriteToCell(*picture, cells);
}

void BuildBreakTemplate(engine::GameObject& g) { EffectPicture(g, "obstacle_break", 1.4f); }

// Has to run before FillTemplates, which finds these templates by the same path constants.
void RegisterTemplates() {
    engine::Templates::Register(kBreakPath, BuildBreakTemplate);
    engine::Templates::Register(Obj_panzi::kTemplatePath, Obj_panzi::BuildTemplate);
    engine::Templates::Register(obj_blq::kTemplatePath, obj_blq::BuildTemplate);
    engine::Templates::Register(Obj_TM::kTemplatePath, Obj_TM::BuildTemplate);
    engine::Templates::Register(Obj_CX::kTemplatePath, Obj_CX::BuildTemplate);
    engine::Templates::Register(obj_tgh::kTemplatePath, obj_tgh::BuildTemplate);
    engine::Templates::Register(Obj_Strawberry::kTemplatePath, Obj_Strawberry::BuildTemplate);
    engine::Templates::Register(Obj_BP::kBurstPath, Obj_BP::BuildBurstTemplate);
    engine::Templates::Register(Obj_BP::kTemplatePath, Obj_BP::BuildTemplate);
    Obj_YS::RegisterTemplates();
    engine::Templates::Register(Obj_NW::kTemplatePath, Obj_NW::BuildTemplate);
    engine::Templates::Register(Obj_NW::kFlyerPath, Obj_NW::BuildFlyerTemplate);
    engine::Templates::Register(obj_deng::kEndPath, obj_deng::BuildEndTemplate);
    engine::Templates::Register(obj_deng::kTemplatePath, obj_deng::BuildTemplate);
    engine::Templates::Register(Obj_WJJ::kTemplatePath, Obj_WJJ::BuildTemplate);
    engine::Templates::Register(Obj_WJJ::kHitPath, Obj_WJJ::BuildHitTemplate);
    TokenBox::RegisterTemplates();
    engine::Templates::Register(Obj_DJ::kTemplatePath, Obj_DJ::BuildTemplate);
    engine::Templates::Register(Obj_XDJ::kTemplatePath, Obj_XDJ::BuildTemplate);
    // The builder takes names besides the object, so a lambda supplies them; one builder thus
    // serves two paths that differ only in their names.
    engine::Templates::Register(Obj_BZ::kTemplatePath, [](engine::GameObject& g) { Obj_BZ::BuildTemplate(g, "bz", "NBZ"); });
    engine::Templates::Register(Obj_BZ::kTemplatePath2, [](engine::GameObject& g) { Obj_BZ::BuildTemplate(g, "bz2", "NBZ2"); });
    engine::Templates::Register(Obj_NT::kTemplatePath, [](engine::GameObject& g) { Obj_NT::BuildTemplate(g, "nt"); });
    engine::Templates::Register(Obj_NT::kTemplatePath2, [](engine::GameObject& g) { Obj_NT::BuildTemplate(g, "nt2"); });
    engine::Templates::Register(Obj_HDJ::kTemplatePath, Obj_HDJ::BuildTemplate);
    engine::Templates::Register(Obj_MQ::kTemplatePath, Obj_MQ::BuildTemplate);
    FxAnim::RegisterLook(Obj_MQ::kSkeleton);
    engine::Templates::Register(obj_maozi::kTemplatePath, obj_maozi::BuildTemplate);
    engine::Templates::Register(Obj_NG::kTemplatePath, Obj_NG::BuildTemplate);
    engine::Templates::Register(Obj_YC::kTemplatePath, Obj_YC::BuildTemplate);
}

// A null entry matters later: SetUp given no template leaves the obstacle's marked cells blank,
// while SetUpOneCell falls back to the piece's own picture.
void FillTemplates(MyResources& res) {
    res.obj_Panzi = engine::Templates::Find(Obj_panzi::kTemplatePath);
    res.obj_BLQ = engine::Templates::Find(obj_blq::kTemplatePath);
    res.obj_TM = engine::Templates::Find(Obj_TM::kTemplatePath);
    res.obj_CX = engine::Templates::Find(Obj_CX::kTemplatePath);
    res.obj_TGH = engine::Templates::Find(obj_tgh::kTemplatePath);
    res.obj_Strawberry = engine::Templates::Find(Obj_Strawberry::kTemplatePath);
    res.obj_BP = engine::Templates::Find(Obj_BP::kTemplatePath);
    res.obj_YS = engine::Templates::Find(Obj_YS::kTemplatePath);
    res.obj_NW = engine::Templates::Find(Obj_NW::kTemplatePath);
    res.obj_D = engine::Templates::Find(obj_deng::kTemplatePath);
    res.obj_WJJ = engine::Templates::Find(Obj_WJJ::kTemplatePath);
    res.Obj_E = engine::Templates::Find(Obj_EScript::kTemplatePath);
    res.obj_DJ = engine::Templates::Find(Obj_DJ::kTemplatePath);
    res.obj_XDJ = engine::Templates::Find(Obj_XDJ::kTemplatePath);
    res.obj_BZ = engine::Templates::Find(Obj_BZ::kTemplatePath);
    res.obj_BZ2 = engine::Templates::Find(Obj_BZ::kTemplatePath2);
    res.obj_NT = engine::Templates::Find(Obj_NT::kTemplatePath);
    res.obj_NT2 = engine::Templates::Find(Obj_NT::kTemplatePath2);
    res.Obj_GT = engine::Templates::Find(obj_GT::kTemplatePath);
    res.Obj_feid = engine::Templates::Find(ob_feid::kTemplatePath);
    res.Obj_Hdj = engine::Templates::Find(Obj_HDJ::kTemplatePath);
    res.obj_MQ = engine::Templates::Find(Obj_MQ::kTemplatePath);
    res.objMAOZI = engine::Templates::Find(obj_maozi::kTemplatePath);
    res.Obj_NG = engine::Templates::Find(Obj_NG::kTemplatePath);
    res.Obj_YC = engine::Templates::Find(Obj_YC::kTemplatePath);
    // The board effect of a trap or token box leaving, among the pieces' removal effects.
    if (int(res.obj_Anims.size()) <= kPuffIndex) res.obj_Anims.resize(size_t(kPuffIndex) + 1, nullptr);
    // Only a list too short for index 52 has been grown, to 53 entries with null in the new ones;
    // a longer list keeps its length and just has this entry replaced.
    res.obj_Anims[size_t(kPuffIndex)] = engine::Templates::Find(TokenBox::kPuffPath);
}

// Null comes back in different cases: the cell has no mark and shows the piece's own picture, it
// is one of the obstacle's other cells, or the anchor lacks a template or a parent object. A
// caller must test the result before it looks for a component on it.
engine::GameObject* SetUp(Obj& piece, int type, const engine::Template* tpl, int side) {
    // The record's pos holds the row in x and the column in y, unlike a world point.
    const int row = int(piece.data.pos.x), col = int(piece.data.pos.y);
    const levelmanagersCandy* level = engine::Expect(levelmanagersCandy::instance, __func__);
    // Without a level, or for a cell the layout does not have, the mark stays empty and the cell
    // is treated as unmarked; the layout is read only after both tests.
    const std::string mark = level && level->obj.Has(row, col) ? levelmanagersCandy::GetObjKey_1(row, col) : "";
    if (mark != "1" && mark != "2" && mark != "3" && mark != "4") {
        piece.ShowOwnPicture(type);
        return nullptr;
    }
    if (piece.img) piece.img->SetSprite(nullptr);
    // The picture is already cleared by now, so an anchor that stops here shows nothing, like the
    // cells marked "2" to "4".
    if (mark != "1" || !tpl || !piece.otherObj) return nullptr;
    engine::GameObject* made = tpl->Instantiate(piece.otherObj.Get());
    // The way from the anchor's centre to the obstacle's: half a cell for side 2, one whole cell
    // for side 3. It goes right and down because the anchor is the top-left cell.
    const float half = DatavelmoraManager::gridSize * float(side - 1) * 0.5f;
    made->transform().SetLocalPosition({half, -half, 0});
    return made;
}

// The pictures are numbered from 1 but listed from 0, so "<name>_3" is sprites[2]. With a count of
// 0 the renderer is still made, with no sprite.
CounterPictures BuildCounterPictures(engine::GameObject& g, const std::string& name, int count) {
    CounterPictures pictures;
    for (int i = 1; i <= count; ++i) pictures.sprites.push_back(engine::Resources::LoadSprite(name + "_" + std::to_string(i)));
    pictures.img = engine::GameObject::Create("ngimg", &g)->AddComponent<engine::SpriteRenderer>();
    pictures.img->SetSprite(pictures.sprites.empty() ? nullptr : pictures.sprites.front());
    FitSpriteToCell(*pictures.img);
    pictures.img->SetSortingOrder(Obj::kRestOrder);
    return pictures;
}

// Unlike SetUp, this tests the template and the parent before it clears the picture, so a failed
// set-up still leaves something to see in the cell.
engine::GameObject* SetUpOneCell(Obj& piece, int type, const engine::Template* tpl) {
    if (!tpl || !piece.otherObj) {
        piece.ShowOwnPicture(type);
        return nullptr;
    }
    if (piece.img) piece.img->SetSprite(nullptr);
    return tpl->Instantiate(piece.otherObj.Get());
}

// A target already at 0 is passed over, so when two targets share the key and the first is used
// up, the second one takes the credit.
void Credit(const std::string& key, engine::Vec2 from) {
    const BoardHud& hud = BoardHud::Get();
    for (int i = 0; i < hud.TargetCount(); ++i) {
        const std::optional<BoardHud::Target> target = hud.TargetAt(i);
        if (!target || target->key != key || target->numberint <= 0) continue;
        if (FlyGenervelmoraation* fly = engine::Expect(FlyGenervelmoraation::instance, __func__))
            fly->NewFlyObj(levelmanagersCandy::levelsType, from, nullptr, key, &*target, nullptr, 0);
        // Ends at the first match even if no flight could be started, so one call credits at most
        // one target.
        return;
    }
}

engine::GameObject* Effect(const engine::Template* tpl, engine::Vec3 at, float lasts) {
    const FxGeneration* fx = engine::Expect(FxGeneration::instance, __func__);
    if (!tpl || !fx || !fx->fxParent) return nullptr;
    // The copy hangs under the effect layer and not under the obstacle, so it can outlast the
    // obstacle that caused it.
    engine::GameObject* copy = tpl->Instantiate(fx->fxParent.TryGet());
    copy->transform().SetPosition({at.x, at.y, 0});
    if (auto* picture = copy->GetComponent<engine::SpriteRenderer>()) engine::Tweens::Fade(picture, 0, lasts);
    // The fade and the destruction take the same time, so the picture is gone from sight as the
    // copy goes. The returned pointer must not be used after that.
    engine::GameObject::Destroy(copy, lasts);
    return copy;
}

// The caller keeps one lasttime per thing it throttles. With a gap of 200 and a last hit at 1000,
// a hit at 1200 is refused and one at 1201 passes. A refused hit leaves lasttime alone, so a
// steady stream of hits still gets through once per gap.
bool PassGap(double& lasttime, double gapMs) {
    const double now = double(engine::Clock::GameMs());
    if (now - lasttime <= gapMs) return false;
    lasttime = now;
    return true;
}

// The header's digit 1 or 2 relies on RandomInt leaving out its upper bound, 3.
void SoundVariant(const std::string& name) { AudioManage::Play3DME(name + std::to_string(Ulti::RandomInt(1, 3))); }

// The text must be exactly one capital letter: "a" or "AB" gives white, which as a tint leaves a
// sprite's colours as they are.
engine::Color CandyColour(const std::string& letter) {
    if (letter == "A") return {0.93f, 0.25f, 0.27f};
    if (letter == "B") return {1.0f, 0.58f, 0.16f};
    if (letter == "C") return {1.0f, 0.85f, 0.2f};
    if (letter == "D") return {0.35f, 0.8f, 0.3f};
    if (letter == "E") return {0.26f, 0.55f, 0.95f};
    return engine::Color::White();
}

} // namespace obstacle

} // namespace game
