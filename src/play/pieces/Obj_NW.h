#pragma once
// The bottle nest ("NNW"), a 2x2 obstacle whose component sits on its anchor cell: four bottles stand
// in it and go one per hit (plain hits more than 120 ms apart, each special's activation once for the
// whole level); the fifth hit breaks the nest, which sends three flyers to candies near the top of the
// board, each turning its candy into a falling token, and counts its target.
#include <string>
#include <vector>

#include "play/pieces/PieceKind.h"
#include "play/pieces/SkillIdRecord.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace game {

class Obj_NW : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_NW";
    static constexpr int kHits = 5;
    static constexpr int kBottles = 4;
    static constexpr double kGapMs = 120;  // a plain hit this soon after the last one does nothing
    // The flyers the nest sends out as it breaks: a falling token on its way.
    static constexpr const char* kFlyerPath = "fly/nest_flyer";
    static void BuildTemplate(engine::GameObject& g);
    static void BuildFlyerTemplate(engine::GameObject& g);

    void Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    // True once it took its five hits, after it sent its flyers.
    bool PD_Count();
    // Draws everything of the obstacle at this sorting order and above.
    void SetHightLayer(int order);
    int HitsLeft() const { return max; }
    // The bottles still standing.
    int BottlesLeft() const;

    std::vector<engine::Ref<engine::SpriteRenderer>> nwsp;    // every picture of the nest
    std::vector<engine::Ref<engine::SpriteRenderer>> posSPR;  // the bottles, one going per hit from the last
    double lasttime = engine::Clock::kNeverMs;                 // game ms of the last hit that passed the gap
    SkillIdRecord removeIDstr;
    int max = kHits;
};

} // namespace game
