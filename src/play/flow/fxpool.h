#pragma once
// The pool of removal bursts: copies of one burst template wait inactive in a queue and are handed
// out, one per removed candy, instead of being made and destroyed. A copy made because the queue was
// empty joins the queue when it is given back, so the pool grows to the most bursts shown at once and
// never shrinks.
#include <deque>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class Template;
}

namespace game {

// The removal bursts' pool of the board scene.
class fxpool : public engine::Component {
public:
    static inline engine::Ref<fxpool> action;
    static constexpr int kInitialCapacity = 10;

    // A queue of `initialCapacity` inactive copies of the template under fxParent.
    void init(const engine::Template* obj, int initialCapacity);
    // An active copy at the world point: the oldest waiting one, or a new one. `name` is not used.
    engine::GameObject* GetObjFromPool(engine::Vec3 objPosition, const std::string& name);
    // Takes a copy back, inactive, at the end of the queue.
    void Recycle(engine::GameObject* obj);
    int Waiting() const { return int(pool.size()); }

    std::deque<engine::Ref<engine::GameObject>> pool;
    const engine::Template* fxobj1 = nullptr;   // set in the scene
    engine::Ref<engine::GameObject> fxParent;   // set in the scene

protected:
    void Awake() override { action = this; }
    void Start() override { init(fxobj1, kInitialCapacity); }

private:
    engine::GameObject* Make() const;
};

} // namespace game
