/*
 * Hands out burst copies from the front of a queue and takes them back at its end, making a new
 * one when none is left.
 */
#include "play/flow/fxpool.h"

#include "platform/core/Statics.h"
#include "platform/core/Templates.h"

namespace game {

namespace {
engine::StaticReset reset_("fxpool", [] { fxpool::action.Reset(); });
}

// Without a template a bare object is made, so the pool still has something to hand out.
engine::GameObject* fxpool::Make() const {
    return fxobj1 ? fxobj1->Instantiate(fxParent.TryGet()) : engine::GameObject::Create("Obj_RemoveObj", fxParent.TryGet());
}

void fxpool::init(const engine::Template* obj, int initialCapacity) {
    fxobj1 = obj;
    // This forgets the waiting copies but does not destroy them.
    pool.clear();
    for (int i = 0; i < initialCapacity; ++i) {
        engine::GameObject* copy = Make();
        copy->SetActive(false);
        pool.push_back(copy);
    }
}

engine::GameObject* fxpool::GetObjFromPool(engine::Vec3 objPosition, const std::string&) {
    engine::GameObject* copy = nullptr;
    while (!copy && !pool.empty()) {
        copy = pool.front().TryGet();  // a copy the scene took away is skipped
        pool.pop_front();
    }
    if (!copy) copy = Make();
    copy->transform().SetPosition(objPosition);
    copy->SetActive(true);
    return copy;
}

void fxpool::Recycle(engine::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    // A copy queued twice could be handed to two bursts at once.
    for (const engine::Ref<engine::GameObject>& waiting : pool)
        if (waiting.TryGet() == obj) return;  // given back twice
    pool.push_back(obj);
}

} // namespace game
