#include "play/flow/fxLayer.h"

namespace game {

void fxLayer::ShowIndex(int index) {
    for (size_t i = 0; i < parts.size(); ++i)
        if (engine::GameObject* part = parts[i].TryGet()) part->SetActive(int(i) == index);
}

} // namespace game
