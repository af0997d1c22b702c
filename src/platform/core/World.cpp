#include "platform/core/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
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
constexpr size_t kNotARoot = size_t(-1);
struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;  // in order; a removed root leaves a hole until the next compaction
    size_t rootHoles = 0;
    std::vector<Slot> updateList;  // sorted by (order, seq); a destroyed component leaves a hole
    bool updateListHasHoles = false;
    std::vector<Slot> attachedInPhase;  // attached while a phase walks the list; merged after it
    int phaseDepth = 0;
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

} // namespace

void World::CompactRoots() {
    auto& w = W();
    if (w.rootHoles == 0) return;
    std::erase(w.roots, nullptr);
    for (size_t i = 0; i < w.roots.size(); ++i) w.roots[i]->rootIndex_ = i;
    w.rootHoles = 0;
}

void World::CompactUpdateList() {
    auto& w = W();
    if (!w.updateListHasHoles || w.phaseDepth > 0) return;
    auto& list = w.updateList;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].c) continue;
        if (kept != i) {
            list[kept] = list[i];
            list[kept].c->listedSlot_ = kept;
        }
        ++kept;
    }
    list.resize(kept);
    w.updateListHasHoles = false;
}

// Components attached during a phase join the list once it has ended, in their (order, seq) place.
void World::MergeAttached() {
    auto& w = W();
    if (w.attachedInPhase.empty()) return;
    std::vector<Slot> add = std::move(w.attachedInPhase);
    w.attachedInPhase.clear();
    std::erase_if(add, [](const Slot& s) { return s.c == nullptr; });
    std::stable_sort(add.begin(), add.end(), SlotLess);
    if (add.empty()) return;
    auto& list = w.updateList;
    const auto mid = long(list.size());
    // Slots before the first one added keep their places.
    const size_t first = size_t(std::upper_bound(list.begin(), list.end(), add.front(), SlotLess) - list.begin());
    list.insert(list.end(), add.begin(), add.end());
    std::inplace_merge(list.begin(), list.begin() + mid, list.end(), SlotLess);
    for (size_t i = first; i < list.size(); ++i)
        if (list[i].c) list[i].c->listedSlot_ = i;
}

namespace {
// Walks the update list in order. Nothing moves in it meanwhile: attaching waits in attachedInPhase
// and a destroyed component only leaves a hole, so each listed component is visited exactly once.
// True when this was the outermost walk, after which the attached components are merged.
template <class F>
bool ForEachSlot(F&& f) {
    auto& w = W();
    w.phaseDepth++;
    for (size_t i = 0; i < w.updateList.size(); ++i) {
        Component* c = w.updateList[i].c;
        if (c) f(c);
    }
    return --w.phaseDepth == 0;
}

bool Within(const GameObject* g, const GameObject* root) {
    for (; g; g = g->parent())
        if (g == root) return true;
    return false;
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

namespace {
[[gnu::noinline]] void LogHookFailure(const char* what, const Component* c, const char* message) {
    if (message) Log::Error(std::string("exception in ") + TypeName(c) + "::" + what + ": " + message);
    else Log::Error(std::string("unknown exception in ") + TypeName(c) + "::" + what);
}

// World::Guard without wrapping the call in a std::function, for the hooks of every frame phase.
template <class F>
void Guarded(const char* what, const Component* c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogHookFailure(what, c, e.what());
    } catch (...) {
        LogHookFailure(what, c, nullptr);
    }
}
} // namespace

void World::Guard(const char* what, const Component* c, const std::function<void()>& fn) { Guarded(what, c, fn); }

void World::Register(GameObject* g) {
    auto& w = W();
    g->id_ = w.nextId++;
    g->worldIndex_ = w.objects.size();
    w.objects.emplace_back(g);
}

void World::AddRoot(GameObject* g) {
    auto& w = W();
    g->rootIndex_ = w.roots.size();
    w.roots.push_back(g);
}

void World::RemoveRoot(GameObject* g) {
    auto& w = W();
    const size_t i = g->rootIndex_;
    if (i >= w.roots.size() || w.roots[i] != g) return;
    w.roots[i] = nullptr;
    g->rootIndex_ = kNotARoot;
    w.rootHoles++;
}

void World::MoveRoot(GameObject* g, int index) {
    CompactRoots();
    auto& r = W().roots;
    const size_t from = g->rootIndex_;
    if (from >= r.size() || r[from] != g) return;
    r.erase(r.begin() + long(from));
    const size_t to = size_t(std::clamp(index, 0, int(r.size())));
    r.insert(r.begin() + long(to), g);
    for (size_t i = std::min(from, to); i <= std::max(from, to); ++i) r[i]->rootIndex_ = i;
}

void World::JoinedTree(GameObject* g) {
    for (GameObject* p = g->parent_; p; p = p->parent_)
        if (p->destroyPending_) {
            MarkForDestroy(g, 0);
            return;
        }
}

const std::vector<GameObject*>& World::Roots() {
    CompactRoots();
    return W().roots;
}
size_t World::ObjectCount() { return W().objects.size(); }

GameObject* World::Find(const std::string& nameOrPath) {
    auto slash = nameOrPath.find('/');
    std::string head = nameOrPath.substr(0, slash);
    for (auto* r : Roots()) {
        if (r->name() != head || r->IsDestroyPending()) continue;
        if (slash == std::string::npos) return r;
        if (auto* found = r->FindChild(nameOrPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

void World::Attached(Component* c) {
    auto& w = W();
    c->seq_ = w.nextSeq++;
    c->listedOrder_ = c->ExecutionOrder();
    Slot s{c->listedOrder_, c->seq_, c};
    if (w.phaseDepth > 0) {
        w.attachedInPhase.push_back(s);
    } else {
        // Usually the end of the list; a slot inserted before others leaves their remembered places
        // stale, which Unlist notices.
        auto at = w.updateList.insert(std::upper_bound(w.updateList.begin(), w.updateList.end(), s, SlotLess), s);
        c->listedSlot_ = size_t(at - w.updateList.begin());
    }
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
    Guarded("Awake", c, [c] { c->Awake(); });
    if (alive && c->enabled_ && c->gameObject().activeInHierarchy() && !c->enabledCalled_) Enable(c);
}

void World::Enable(Component* c) {
    c->enabledCalled_ = true;
    Ref<Component> alive(c);
    Guarded("OnEnable", c, [c] { c->OnEnable(); });
    if (alive && !c->started_) W().pendingStart.push_back({alive, Clock::FrameCount()});
}

void World::Disable(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    Guarded("OnDisable", c, [c] { c->OnDisable(); });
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
        Guarded("Start", c, [c] { c->Start(); });
    }
}

void World::RunUpdatePhase() {
    if (ForEachSlot([](Component* c) {
            if (c->started_ && c->enabledCalled_) Guarded("Update", c, [c] { c->Update(); });
        }))
        MergeAttached();
}

void World::RunLateUpdatePhase() {
    if (ForEachSlot([](Component* c) {
            if (c->started_ && c->enabledCalled_) Guarded("LateUpdate", c, [c] { c->LateUpdate(); });
        }))
        MergeAttached();
}

void World::MarkForDestroy(Object* target, float delay) {
    if (!target || !target->Life()->alive) return;
    if (delay > 0) {
        W().delayedDestroys.push_back({Ref<Object>(target), Clock::Time() + delay});
        return;
    }
    if (target->destroyPending_) return;
    MarkPending(target);
    W().destroyQueue.emplace_back(target);
}

double World::DestroyDue(const Object* target) {
    double due = -1;
    for (const Delayed& d : W().delayedDestroys)
        if (d.target.TryGet() == target && (due < 0 || d.due < due)) due = d.due;
    return due;
}

void World::MarkPending(Object* target) {
    target->destroyPending_ = true;
    if (auto* c = dynamic_cast<Component*>(target)) c->go_->ForgetLookups();  // GetComponent passes it over now
}

void World::FlushDestroys() {
    auto& w = W();
    const double now = Clock::Time();
    // One pass: the dead leave, and what fell due is marked in the order it was asked for (its
    // reference moves to the queue). Marking runs no hook, so nothing changes the list meanwhile.
    auto& delayed = w.delayedDestroys;
    size_t kept = 0;
    for (size_t i = 0; i < delayed.size(); ++i) {
        Delayed& d = delayed[i];
        Object* o = d.target.TryGet();
        if (!o) continue;
        if (d.due <= now + 1e-6) {
            if (!o->destroyPending_) {
                MarkPending(o);
                w.destroyQueue.push_back(std::move(d.target));
            }
            continue;
        }
        if (kept != i) delayed[kept] = std::move(d);
        ++kept;
    }
    delayed.erase(delayed.begin() + long(kept), delayed.end());
    // OnDestroy hooks may destroy more; keep going until the queue is empty.
    while (!w.destroyQueue.empty()) {
        std::vector<Ref<Object>> batch = std::move(w.destroyQueue);
        w.destroyQueue.clear();
        for (auto& r : batch)
            if (Object* o = r.TryGet()) DestroyNow(o);
        // Hand the storage back when nothing was queued meanwhile, so that the next frame's queue
        // grows into memory it already has.
        batch.clear();
        if (w.destroyQueue.empty() && w.destroyQueue.capacity() < batch.capacity()) w.destroyQueue.swap(batch);
    }
    CompactUpdateList();
    CompactRoots();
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
// Lists reused by nested and later destroys, so that destroying a small tree allocates nothing.
struct Scratch {
    std::vector<GameObject*> tree;
    std::vector<Ref<Component>> round;
    std::vector<Ref<GameObject>> roots;  // the roots a scene unload destroys
};
struct ScratchLease {
    static inline std::deque<Scratch> pool;
    static inline size_t depth = 0;
    Scratch& s;
    ScratchLease() : s(depth < pool.size() ? pool[depth] : pool.emplace_back()) { depth++; }
    ~ScratchLease() {
        s.tree.clear();
        s.round.clear();
        s.roots.clear();
        depth--;
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
};
void Unhole(Slot& s) {
    s.c = nullptr;
    W().updateListHasHoles = true;
}
} // namespace

void World::Unlist(Component* c) {
    auto& w = W();
    // The remembered place, when it still holds this component (nothing was inserted before it since).
    if (c->listedSlot_ < w.updateList.size() && w.updateList[c->listedSlot_].c == c) return Unhole(w.updateList[c->listedSlot_]);
    // Holes keep their (order, seq), so the slot is found by binary search.
    const Slot key{c->listedOrder_, c->seq_, c};
    auto it = std::lower_bound(w.updateList.begin(), w.updateList.end(), key, SlotLess);
    if (it != w.updateList.end() && it->c == c) return Unhole(*it);
    for (auto& s : w.attachedInPhase)
        if (s.c == c) {
            s.c = nullptr;
            return;
        }
}

void World::DestroyTree(GameObject* root) {
    ScratchLease lease;
    std::vector<GameObject*>& tree = lease.s.tree;
    std::vector<Ref<Component>>& round = lease.s.round;
    Ref<GameObject> alive(root);
    root->destroyPending_ = true;  // what is created or moved under it from now on dies with it
    // The hooks may move objects out of the tree, create objects in it and add components. Each round
    // tells what the tree holds now and was not told yet (disable first, then destroy), until a round
    // finds nothing new; what a hook moved out survives, and gets back what the destroy disabled.
    for (;;) {
        tree.clear();
        CollectTree(root, tree);
        round.clear();
        for (auto* g : tree)
            for (auto& c : g->components_)
                if (!c->dying_) round.emplace_back(c.get());
        if (round.empty()) break;
        for (auto& r : round)
            if (Component* c = r.TryGet(); c && !c->dying_ && Within(c->go_, root)) Disable(c);
        for (auto& r : round) {
            Component* c = r.TryGet();
            if (!c || c->dying_ || !Within(c->go_, root)) continue;
            c->dying_ = true;
            c->StopAllRoutines();
            Routines::CancelDelayed(c, "");
            if (c->awoken_) Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
        }
        if (!alive) return;
        for (auto& r : round)
            if (Component* c = r.TryGet(); c && !c->dying_ && !Within(c->go_, root) && c->awoken_ && c->enabled_ &&
                                           !c->enabledCalled_ && c->go_->activeInHierarchy_)
                Enable(c);
        if (!alive) return;
    }
    // Detach the root of the destroyed tree, then free every object the tree holds now.
    if (root->parent_) {
        auto& sib = root->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), root), sib.end());
        root->parent_ = nullptr;
    } else {
        RemoveRoot(root);
    }
    for (auto* g : tree) {
        for (auto& c : g->components_) {
            Unlist(c.get());
            c->MarkDead();
        }
        g->MarkDead();
    }
    auto& w = W();
    for (auto* g : tree) {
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
    if (c->awoken_ && !c->dying_) {
        c->dying_ = true;
        Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
    }
    Unlist(c);
    c->MarkDead();
    auto& comps = c->go_->components_;
    c->go_->ForgetLookups();
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            comps.erase(it);
            break;
        }
}

void World::DestroySceneObjects() {
    const auto& roots = Roots();
    ScratchLease lease;
    std::vector<Ref<GameObject>>& doomed = lease.s.roots;
    doomed.reserve(roots.size());
    for (auto* r : roots)
        if (!r->persistent_) doomed.emplace_back(r);
    for (auto& r : doomed)
        if (GameObject* g = r.TryGet()) DestroyTree(g);
    doomed.clear();
    FlushDestroys();
}

void World::DestroyAll() {
    const auto& roots = Roots();
    std::vector<Ref<GameObject>> all(roots.begin(), roots.end());
    for (auto& r : all)
        if (GameObject* g = r.TryGet()) DestroyTree(g);
    auto& w = W();
    w.destroyQueue.clear();
    w.delayedDestroys.clear();
    w.pendingStart.clear();
    w.pendingAwake.clear();
    CompactUpdateList();  // inside a phase, the holes wait for the end of the frame
    CompactRoots();
}

} // namespace engine
