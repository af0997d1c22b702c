#pragma once
// What the two drills share (Obj_DJ, Obj_XDJ): a head piece carrying the component and up to nine body
// pieces in one line from it, bound once the board is filled. Each segment the head loses retracts its
// skeleton; 0.5 s later the farthest body piece goes silently, and once no segment is left the head
// leaves as a removed piece when its last retraction ends.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
} // namespace engine

namespace game {

class Obj;
using ObjList = std::vector<engine::Ref<Obj>>;

class Drill : public engine::Component {
public:
    static constexpr int kMostBody = 9;
    // The drill's skeleton under the piece (data "drill" or "skilldrill").
    static void BuildSkeleton(engine::GameObject& g, Drill& drill, const std::string& data);

    // Skeleton sorting order.
    void SetHightLayer(int i);
    int Segments() const { return ilen; }
    // A retraction plays that has not ended yet.
    bool Retracting() const;
    // The drill routines of the level (body removals, sounds) still to come.
    static bool RoutinesRunning();

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    ObjList RemoveListObj;  // the body, nearest to the head first
    std::string key = "";
    int ilen = 5;  // segments left
    engine::Ref<Obj> obj;  // the head

protected:
    // Binds the head to the body pieces of bodyKey along its direction; turns the skeleton; the rest
    // animation of that length (none for an empty body unless queueEmpty).
    void Bind(Obj* head, const std::string& bodyKey, bool queueEmpty);
    // One segment taken (ilen already lowered): retract to ilen, the body removal 0.5 s later, and
    // the rest of the new length after it.
    void Retract();
    engine::Routine IERemove();
    void Track(engine::Routine routine);

private:
    // The end of a retraction: the head leaves once no segment is left.
    void Retracted();

    std::vector<int64_t> serials_;  // of the body pieces, as bound
};

} // namespace game
