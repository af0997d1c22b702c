/*
 * Runs one under-tile: its `down` record, its object's name and place, and the sprite on its "Img"
 * child. InitDown sets a tile up with its picture, while InitAffect records only key and place and
 * leaves the drawing to a later ShowAffect. Both ShowAffect and a lost layer go through
 * RefreshKeyImg, which looks up the key's type and redraws. The template builders assemble the
 * objects that DownGeneration instantiates.
 */
#include "play/board/DownObj.h"

#include <stdexcept>

#include "play/BoardHud.h"
#include "play/board/CellSprite.h"
#include "play/board/DatavelmoraManager.h"
#include "play/board/levelmanagersCandy.h"
#include "data/DataGameDown.h"
#include "platform/core/Expect.h"
#include "shell/MyResources.h"

namespace game {

using engine::GameObject;

namespace {
constexpr float kSmallTile = 0.6f;  // "NZC1" is drawn smaller than a cell
constexpr int kRemoveAnimOrder = DownObj::kOrder;  // under the pieces, as the tile was

// The registry's tile picture of a type, or none for a type it has no picture of.
engine::SpriteRef TilePicture(int type) {
    const MyResources* res = engine::Expect(MyResources::instance, __func__);
    if (!res) return nullptr;
    // A type without art gives an empty sprite instead of an exception that would stop the board
    // from being built.
    try {
        return res->GetDownImg(type);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}
} // namespace

// ---- templates

void DownObj::BuildTemplate(GameObject& g) {
    g.AddComponent<DownObj>();
    // Img() finds this child by its name, so the two must match. The renderer sits on a child so
    // that the cell-fitting scale there multiplies with the root's own: "NZC1" spans 0.76 x 0.6 =
    // 0.456 units.
    GameObject::Create("Img", &g)->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kOrder);
}

std::string DownObj::RemoveAnimPath(int type) { return "board/down_Anim" + std::to_string(type); }

void DownObj::BuildRemoveAnimTemplate(GameObject& g, int type) {
    auto* r = g.AddComponent<engine::SpriteRenderer>();
    r->SetSprite(TilePicture(type));
    r->SetColor({1, 1, 1, 0.6f});
    r->SetSortingOrder(kRemoveAnimOrder);
    // Comes after SetSprite, since the fit does nothing without a sprite. Here it scales the root
    // itself, which is why the spawner sets only the position.
    FitSpriteToCell(*r);
}

// ---- set-up

engine::SpriteRenderer* DownObj::Img() const {
    GameObject* img = gameObject().FindChild("Img");
    return img ? img->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void DownObj::InitDown(int row, int col, const std::string& key, double crushtime) {
    const DataGameDown& table = DataGameDown::Instance();
    // Starts from a fresh record, so nothing of an earlier key stays behind.
    down = Down{};
    down.Position = {float(row), float(col)};
    down.Key = key;
    down.crushtime = crushtime;
    down.Type = table.GetKeyAndType_Int(key, DataGameDownType::type);
    down.clearkey = table.GetKeyAndType(key, DataGameDownType::clearkey);
    // An "NDD1" tile laid this way is visible from the start, so a later hit does not reveal and
    // report it again.
    down.isAffectShow = key == "NDD1";
    gameObject().SetName(key);
    transform().SetLocalPosition(DatavelmoraManager::GetPositionByRowCol(row, col));
    transform().SetLocalScale(key == "NZC1" ? engine::Vec3{kSmallTile, kSmallTile, 1} : engine::Vec3::One());
    ShowPicture(down.Type);
}

// Type, clearkey and crushtime are not filled in and keep the defaults of Down.
void DownObj::InitAffect(int row, int col, const std::string& key) {
    down = Down{};
    down.Position = {float(row), float(col)};
    down.Key = key;
    gameObject().SetName(key);
    transform().SetLocalPosition(DatavelmoraManager::GetPositionByRowCol(row, col));
}

void DownObj::ShowAffect() {
    // A tile is reported once, at its first reveal; further hits or spreads onto it count nothing.
    if (down.isAffectShow) return;
    if (levelmanagersCandy::levelsType == LevelsType::_1) BoardHud::Report("");
    BoardHud::Report("velmoraNDD1");
    down.isAffectShow = true;
    // The key stays the same; the call is made for the picture, which InitAffect did not set.
    RefreshKeyImg(down.Key);
}

void DownObj::RefreshKeyImg(const std::string& key) {
    down.Key = key;
    gameObject().SetName(key);
    ShowPicture(DataGameDown::Instance().GetKeyAndType_Int(key, DataGameDownType::type));
}

void DownObj::ShowPicture(int type) {
    if (engine::SpriteRenderer* img = Img()) {
        img->SetSprite(TilePicture(type));
        // Fitted again with each picture, as the art of different types may differ in pixel size.
        FitSpriteToCell(*img);
    }
}

void DownObj::SetOrerinLayer(int order) {
    if (engine::SpriteRenderer* img = Img()) img->SetSortingOrder(order);
}

} // namespace game
