#pragma once
// The colour bottle ("NBP"), a 2x2 obstacle whose component sits on its anchor cell: eight slots wait
// for the colours A, A, B, B, C, C, D, D; a match of a waiting colour beside it fills one (plain hits
// more than 120 ms apart), a special fills the first waiting slot, each activation once, and a
// launcher's line fills them all. Each filled slot counts the bottle's target. Full, it bursts 2 s
// later: the board around it is blasted in growing rings and its four cells are cleared.
#include <string>
#include <vector>

#include "play/pieces/PieceKind.h"
#include "play/pieces/SkillIdRecord.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Template;
} // namespace engine

namespace game {

class Obj_BP : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_BP";
    static constexpr const char* kBurstPath = "board/obj_BP_burst";
    static constexpr int kSlots = 8;
    static constexpr double kGapMs = 120;    // a plain hit this soon after the last one does nothing
    static constexpr float kBurstDelay = 2;  // seconds from full to the burst
    static void BuildTemplate(engine::GameObject& g);
    static void BuildBurstTemplate(engine::GameObject& g);

    void Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid, SkilltarvinType kind);
    // True once the bottle is full (the first time only: its burst has begun).
    bool PD_Count();
    // The burst: its sounds and effects, and the blast around the anchor.
    void RemoveOK();
    // At set-up: the anchor cell and the slot colours.
    void IntiFishBoboBp(int r, int c);
    void SetHightLayer(int order);
    // Slots still waiting.
    int SlotsLeft() const { return max; }
    // The burst's animation plays, or the bottle waits for its burst.
    bool Bursting() const { return removestate; }

    engine::Ref<engine::GameObject> me;                  // the burst glow, off until the burst
    std::vector<engine::Ref<engine::GameObject>> posSPR;  // per slot: its filled picture, on when filled
    std::vector<engine::Ref<engine::SpriteRenderer>> pictures;  // everything drawn, for the sorting order
    const engine::Template* fxbpremove = nullptr;         // the burst effect
    std::vector<std::string> dKey;                        // the colour each slot waits for; "" filled
    int row = 0, col = 0;
    double lasttime = engine::Clock::kNeverMs;  // game ms of the last hit that passed the gap
    int max = kSlots;
    SkillIdRecord removeIDstr;
    bool removeok = false;     // a launcher's line hit it: it fills at once
    bool removestate = false;  // the burst has begun

private:
    void Fill(int slot);
    engine::Routine BurstAnimation();
};

} // namespace game
