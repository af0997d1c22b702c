#pragma once
// The candy box ("NTGH"), a 2x2 obstacle whose component sits on its anchor cell: it takes four hits,
// at least 100 ms apart, its picture changing with each of the first three; the fourth sends four
// candies of the board its sweets, which turn them into "TGH1" pieces, and clears the box. Its cells
// are hit each by itself.
#include <vector>

#include "play/pieces/PieceKind.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace game {

class obj_tgh : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_TGH";
    static constexpr int kHits = 4;
    static constexpr double kGapMs = 100;  // a hit sooner after the last one taken does nothing
    static void BuildTemplate(engine::GameObject& g);

    void Remove(bool skillRemove, const std::string& skillid);
    // True once it took its four hits.
    bool PD_Count() const { return index >= kHits; }
    void SetHightLayer(int order);
    int HitsLeft() const { return kHits - index; }

    engine::Ref<engine::SpriteRenderer> ngimg;  // the box
    std::vector<engine::SpriteRef> splist;      // its pictures after the first, second and third hit
    int index = 0;                              // hits taken
    double lasttime = engine::Clock::kNeverMs;  // game ms of the last hit taken
};

} // namespace game
