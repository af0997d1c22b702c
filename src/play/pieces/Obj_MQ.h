#pragma once
// The magic ball ("MQ"): it charges with the hits it takes; the fourth hit, and every third after,
// sends beams to the candies of one colour, which go together 1.5 s later. The ball stays.
#include <cstdint>
#include <vector>

#include "play/pieces/Obj.h"
#include "play/pieces/PieceKind.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {
class SkeletonAnimation;
class Template;
} // namespace engine

namespace game {

class Obj_MQ : public engine::Component {
public:
    static const PieceKind kind;
    static constexpr const char* kTemplatePath = "board/obj_MQ";
    static constexpr const char* kSkeleton = "magicball";  // the name of currentAnimObj and of its skeleton
    static constexpr int kSweepAt = 4;
    static void BuildTemplate(engine::GameObject& g);

    void Init(engine::Vec2 pos);
    // One hit; true when it set off a sweep. Hits during a sweep are lost.
    bool Add();
    // The sweep: the targets chosen and held at once, a beam to each 0.1 s apart, then the blast.
    engine::Routine TriggerSkill();
    // 1.5 s on, the targets still on the board go together under one removal id.
    engine::Routine End(ObjList objs, std::vector<int64_t> serials);
    engine::Vec3 GetZPos(engine::Vec3 pos) const;
    // One fresh removal id into the targets, and the tile spread from the ball's cell to theirs.
    void SetDownAffect(const ObjList& desObjs);
    // Sweeps under way on this board (the test harness waits for them).
    static int Sweeping();

    const engine::Template* line_Script = nullptr;
    std::vector<engine::Ref<engine::GameObject>> line_Objs;
    engine::Ref<engine::GameObject> currentAnimObj;
    engine::Ref<engine::SkeletonAnimation> currentAnim;
    int number = 0;
    engine::Vec2 pos{0, 0};
    bool skillIng = false;

protected:
    void OnDisable() override { SetSkillIng(false); }
    void OnDestroy() override { SetSkillIng(false); }

private:
    void SetSkillIng(bool on);
};

} // namespace game
