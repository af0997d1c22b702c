/*
 * Puts one border picture on the rim of a floored cell. The template gives the object a child
 * "Img" for the picture; waking sets half a cell from the shared grid size, and InitEdge then uses
 * it to shift the piece from the cell's centre to a corner or side.
 */
#include "play/board/EdgeObj.h"

#include "play/board/DatavelmoraManager.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/MyResources.h"

namespace game {

using engine::Vec3;

void EdgeObj::BuildTemplate(engine::GameObject& g) {
    g.AddComponent<EdgeObj>();
    engine::GameObject::Create("Img", &g)->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kOrder);
}

void EdgeObj::Awake() { edgeSzie = DatavelmoraManager::gridSize * 0.5f; }

void EdgeObj::InitEdge(int row_, int col_, EdgeType type_, CornerDirectionType direction_, EdgeABType half_) {
    row = row_;
    col = col_;
    type = type_;
    direction = direction_;
    half = half_;
    Vec3 p = DatavelmoraManager::GetPositionByRowCol(row, col);
    // Remains the final place when the type has no case below, since the switch then returns
    // before the offset.
    transform().SetLocalPosition(p);

    const MyResources& res = *MyResources::instance;
    // Indexes the four-entry tables below, so it must be 0 to 3. Its meaning depends on the type:
    // 0 is the upper left for OutSide but the lower left for Interior.
    const int d = int(direction);
    engine::SpriteRef sprite;
    switch (type) {
    case EdgeType::Interior: sprite = res.GetInteriorImg(d); break;
    case EdgeType::Line: sprite = res.GetLineImg(d); break;
    case EdgeType::OutSide: sprite = res.GetOutSidelImg(d); break;
    default: return;  // no kind: the bare template
    }
    if (engine::GameObject* img = gameObject().FindChild("Img"))
        if (auto* r = img->GetComponent<engine::SpriteRenderer>()) r->SetSprite(sprite);

    // Offsets from the cell's centre, x to the right, y upwards.
    const float e = edgeSzie;
    Vec3 offset{0, 0, 0};
    if (type == EdgeType::OutSide) {
        const Vec3 corner[4] = {{-e, e, 0}, {e, e, 0}, {e, -e, 0}, {-e, -e, 0}};  // upper left, upper right, ...
        offset = corner[d];
    } else if (type == EdgeType::Interior) {
        const Vec3 corner[4] = {{-e, -e, 0}, {e, -e, 0}, {e, e, 0}, {-e, e, 0}};
        offset = corner[d];
    } else if (half == EdgeABType::A) {
        // With e = 0.456, direction Left puts half A at (-0.456, -0.228) and half B at (-0.456,
        // 0.228).
        const Vec3 side[4] = {{-e, -e / 2, 0}, {-e / 2, e, 0}, {e, -e / 2, 0}, {-e / 2, -e, 0}};
        offset = side[d];
    } else if (half == EdgeABType::B) {
        const Vec3 side[4] = {{-e, e / 2, 0}, {e / 2, e, 0}, {e, e / 2, 0}, {e / 2, -e, 0}};
        offset = side[d];
    }
    transform().SetLocalPosition(p + offset);
}

} // namespace game
