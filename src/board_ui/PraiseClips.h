#pragma once
// The praise over the board: one picture per clip of the praise animation ("Goovelmorad" and the
// others of assets/anim/goods.json), shown while its clip plays. It pops in over the clip's first
// fifth and stays until the clip ends.
#include <string>
#include <vector>

#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class PraiseClips : public engine::Component {
public:
    struct Picture {
        std::string clip;
        engine::Ref<engine::GameObject> object;
    };
    // The clip player on this object, and the picture of each clip.
    engine::Ref<engine::LegacyAnimation> clips;
    std::vector<Picture> pictures;

    // The picture on show ("" for none).
    std::string Shown() const;

    // The praise clips of the board and their pictures, under `parent`.
    static PraiseClips* Build(engine::GameObject* parent, engine::Vec2 at);

protected:
    void LateUpdate() override;
};

} // namespace game
