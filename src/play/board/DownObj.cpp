#include "play/board/DownObj.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void DownObj::SetOrerinLayer(int order) {
    if (engine::GameObject* img = gameObject().FindChild("Img"))
        if (auto* r = img->GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(order);
}

} // namespace game
