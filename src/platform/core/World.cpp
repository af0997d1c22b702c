#include "platform/core/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

namespace {
struct Slot {
    int order = 0;
    int64_t seq = 0;
    Component* c = nullptr;
};
struct Pending {
    Ref<Component> c;
    int64_t frame = 0;
};
struct Delayed {
    Ref<Object> target;
    double due = 0;
};
struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
    std::vector<Slot> updateList;  // sorted by (order, seq)
    bool updateListHasHoles = false;
    std::vector<Pending> pendingStart;
    std::vector<Ref<Component>> pendingAwake;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<Delayed> delayedDestroys;
    int buildDepth = 0;
    int64_t nextSeq = 1;
    int64_t nextId = 1;
};
WorldState& W() {
    static WorldState w;
    return w;
}

std::string TypeName(const Component* c) {
    if (!c) return "?";
    int status = 0;
    const char* mangled = typeid(*c).name();
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : mangled;
    std::free(d);
    return out;
}

bool SlotLess(const Slot& a, const Slot& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; }

template <class F>
void ForEachSlot(F&& f) {
    auto& list = W().updateList;
    const size_t n = list.size();  // components added during the phase wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i].c;
        if (c) f(c);
    }
}
} // namespace

World::BuildScope::BuildScope() { W().buildDepth++; }

World::BuildScope::~BuildScope() {
    if (--W().buildDepth > 0) return;
    // Wake in creation order; waking may create more components, which are woken as they come.
    for (size_t i = 0; i < W().pendingAwake.size(); ++i) {
        Component* c = W().pendingAwake[i].TryGet();
        if (c && !c->awoken_ && c->gameObject().activeInHierarchy()) Awaken(c);
    }
    W().pendingAwake.clear();
}

bool World::Building() { return W().buildDepth > 0; }

void World::Guard(const char* what, const Component* c, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in ") + TypeName(c) + "::" + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("unknown exception in ") + TypeName(c) + "::" + what);
    }
}

void World::Register(GameObject* g) {
    auto& w = W();
    g->id_ = w.nextId++;
    g->worldIndex_ = w.objects.size();
    w.objects.emplace_back(g);
}

void World::AddRoot(GameObject* g) { W().roots.push_back(g); }

void World::RemoveRoot(GameObject* g) {
    auto& r = W().roots;
    auto it = std::find(r.begin(), r.end(), g);
    if (it != r.end()) r.erase(it);
}

const std::vector<GameObject*>& World::Roots() { return W().roots; }
size_t World::ObjectCount() { return W().objects.size(); }

GameObject* World::Find(const std::string& nameOrPath) {
    auto slash = nameOrPath.find('/');
    std::string head = nameOrPath.substr(0, slash);
    for (auto* r : W().roots) {
        if (r->name() != head || r->IsDestroyPending()) continue;
        if (slash == std::string::npos) return r;
        if (auto* found = r->FindChild(nameOrPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

void World::Attached(Component* c) {
    auto& w = W();
    c->seq_ = w.nextSeq++;
    Slot s{c->ExecutionOrder(), c->seq_, c};
    w.updateList.insert(std::upper_bound(w.updateList.begin(), w.updateList.end(), s, SlotLess), s);
    if (w.buildDepth > 0) {
        w.pendingAwake.emplace_back(c);
    } else if (c->gameObject().activeInHierarchy()) {
        Awaken(c);
    }
}

void World::Awaken(Component* c) {
    if (W().buildDepth > 0) {
        W().pendingAwake.emplace_back(c);
        return;
    }
    c->awoken_ = true;
    Ref<Component> alive(c);
    Guard("Awake", c, [c] { c->Awake(); });
    if (alive && c->enabled_ && c->gameObject().activeInHierarchy() && !c->enabledCalled_) Enable(c);
}

void World::Enable(Component* c) {
    c->enabledCalled_ = true;
    Ref<Component> alive(c);
    Guard("OnEnable", c, [c] { c->OnEnable(); });
    if (alive && !c->started_) W().pendingStart.push_back({alive, Clock::FrameCount()});
}

void World::Disable(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    Guard("OnDisable", c, [c] { c->OnDisable(); });
}

void World::RunStartPhase() {
    auto& w = W();
    const int64_t frame = Clock::FrameCount();
    std::vector<Component*> due;
    std::vector<Pending> later;
    for (auto& p : w.pendingStart) {
        Component* c = p.c.TryGet();
        if (!c || c->started_) continue;
        if (p.frame < frame && c->IsActiveAndEnabled()) due.push_back(c);
        else if (c->enabledCalled_) later.push_back(p);
    }
    w.pendingStart = std::move(later);
    std::sort(due.begin(), due.end(), [](Component* a, Component* b) {
        return SlotLess({a->ExecutionOrder(), a->seq_, a}, {b->ExecutionOrder(), b->seq_, b});
    });
    std::vector<Ref<Component>> refs(due.begin(), due.end());
    for (auto& r : refs) {
        Component* c = r.TryGet();
        if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        Guard("Start", c, [c] { c->Start(); });
    }
}

void World::RunUpdatePhase() {
    ForEachSlot([](Component* c) {
        if (c->started_ && c->enabledCalled_) Guard("Update", c, [c] { c->Update(); });
    });
}

void World::RunLateUpdatePhase() {
    ForEachSlot([](Component* c) {
        if (c->started_ && c->enabledCalled_) Guard("LateUpdate", c, [c] { c->LateUpdate(); });
    });
}

void World::MarkForDestroy(Object* target, float delay) {
    if (!target || !target->Life()->alive) return;
    if (delay > 0) {
        W().delayedDestroys.push_back({Ref<Object>(target), Clock::Time() + delay});
        return;
    }
    if (target->destroyPending_) return;
    target->destroyPending_ = true;
    W().destroyQueue.emplace_back(target);
}

void World::FlushDestroys() {
    auto& w = W();
    const double now = Clock::Time();
    for (size_t i = 0; i < w.delayedDestroys.size();) {
        auto& d = w.delayedDestroys[i];
        if (!d.target) {
            w.delayedDestroys.erase(w.delayedDestroys.begin() + long(i));
        } else if (d.due <= now + 1e-6) {
            Object* o = d.target.TryGet();
            w.delayedDestroys.erase(w.delayedDestroys.begin() + long(i));
            MarkForDestroy(o, 0);
        } else {
            ++i;
        }
    }
    // OnDestroy hooks may destroy more; keep going until the queue is empty.
    while (!w.destroyQueue.empty()) {
        std::vector<Ref<Object>> batch = std::move(w.destroyQueue);
        w.destroyQueue.clear();
        for (auto& r : batch)
            if (Object* o = r.TryGet()) DestroyNow(o);
    }
    if (w.updateListHasHoles) {
        std::erase_if(w.updateList, [](const Slot& s) { return s.c == nullptr; });
        w.updateListHasHoles = false;
    }
}

void World::DestroyNow(Object* target) {
    if (auto* g = dynamic_cast<GameObject*>(target)) DestroyTree(g);
    else if (auto* c = dynamic_cast<Component*>(target)) DestroyComponent(c);
}

namespace {
void CollectTree(GameObject* g, std::vector<GameObject*>& out) {
    out.push_back(g);
    for (auto* ch : g->children()) CollectTree(ch, out);
}
void Unlist(Component* c) {
    auto& list = W().updateList;
    Slot key{c->ExecutionOrder(), 0, c};
    // The slot is found by creation sequence within its order.
    auto it = std::lower_bound(list.begin(), list.end(), key, [](const Slot& a, const Slot& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    for (; it != list.end() && it->order == key.order; ++it)
        if (it->c == c) {
            it->c = nullptr;
            W().updateListHasHoles = true;
            return;
        }
    for (auto& s : list)  // order changed after attach: fall back to a scan
        if (s.c == c) {
            s.c = nullptr;
            W().updateListHasHoles = true;
            return;
        }
}
} // namespace

void World::DestroyTree(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    for (auto* g : tree)
        for (auto& c : g->components_) Disable(c.get());
    for (auto* g : tree)
        for (auto& c : g->components_) {
            Component* raw = c.get();
            raw->StopAllRoutines();
            Routines::CancelDelayed(raw, "");
            if (raw->awoken_) Guard("OnDestroy", raw, [raw] { raw->OnDestroy(); });
        }
    if (!refs[0]) return;
    // Detach the root of the destroyed tree, then free every object in it.
    if (root->parent_) {
        auto& sib = root->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), root), sib.end());
        root->parent_ = nullptr;
    } else {
        RemoveRoot(root);
    }
    auto& w = W();
    for (auto& r : refs) {
        GameObject* g = r.TryGet();
        if (!g) continue;
        for (auto& c : g->components_) {
            Unlist(c.get());
            c->MarkDead();
        }
        g->MarkDead();
        g->children_.clear();
        size_t idx = g->worldIndex_;
        std::unique_ptr<GameObject> owned = std::move(w.objects[idx]);
        if (idx != w.objects.size() - 1) {
            w.objects[idx] = std::move(w.objects.back());
            w.objects[idx]->worldIndex_ = idx;
        }
        w.objects.pop_back();
        owned.reset();
    }
}

void World::DestroyComponent(Component* c) {
    Disable(c);
    c->StopAllRoutines();
    Routines::CancelDelayed(c, "");
    if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
    Unlist(c);
    c->MarkDead();
    auto& comps = c->go_->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            comps.erase(it);
            break;
        }
}

void World::DestroySceneObjects() {
    std::vector<Ref<GameObject>> doomed;
    for (auto* r : W().roots)
        if (!r->persistent_) doomed.emplace_back(r);
    for (auto& r : doomed)
        if (GameObject* g = r.TryGet()) DestroyTree(g);
    FlushDestroys();
}

void World::DestroyAll() {
    std::vector<Ref<GameObject>> all(W().roots.begin(), W().roots.end());
    for (auto& r : all)
        if (GameObject* g = r.TryGet()) DestroyTree(g);
    auto& w = W();
    w.destroyQueue.clear();
    w.delayedDestroys.clear();
    w.pendingStart.clear();
    w.pendingAwake.clear();
    std::erase_if(w.updateList, [](const Slot& s) { return s.c == nullptr; });
    w.updateListHasHoles = false;
}

} // namespace engine
