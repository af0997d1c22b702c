// Hooks that change the world while it walks it: re-parenting, creating, adding components and
// resetting from inside destroy, update and late-update hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
std::vector<std::string> trace;

// Records its hooks under its tag and runs whatever the test hangs on them.
class Hooked : public Component {
public:
    explicit Hooked(std::string tag, int order = 0) : tag_(std::move(tag)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    std::function<void(Hooked&)> onUpdate, onLate, onDisable, onDestroy;

protected:
    void Update() override { Run("update", onUpdate); }
    void LateUpdate() override { Run("late", onLate); }
    void OnDisable() override { Run("disable", onDisable); }
    void OnDestroy() override { Run("destroy", onDestroy); }

private:
    void Run(const char* hook, const std::function<void(Hooked&)>& fn) {
        trace.push_back(tag_ + ":" + hook);
        if (fn) {
            auto once = fn;  // the hook may replace itself
            once(*this);
        }
    }
    std::string tag_;
    int order_;
};

int Count(const std::string& entry) { return int(std::count(trace.begin(), trace.end(), entry)); }
bool IsRoot(const GameObject* g) {
    const auto& roots = World::Roots();
    return std::find(roots.begin(), roots.end(), g) != roots.end();
}

class WorldHooksTest : public ::testing::Test {
protected:
    void SetUp() override { trace.clear(); }
    testsupport::GameHarness game;
};
} // namespace

// A child that a destroy hook moves out of the dying tree survives where it was put, and keeps running.
TEST_F(WorldHooksTest, AChildMovedOutByADestroyHookSurvives) {
    for (bool inOnDestroy : {false, true}) {
        SCOPED_TRACE(inOnDestroy ? "moved in OnDestroy" : "moved in OnDisable");
        trace.clear();
        auto* parent = GameObject::Create("parent");
        auto* child = GameObject::Create("child", parent);
        child->AddComponent<Hooked>("child");
        Ref<GameObject> kept = child;
        auto* p = parent->AddComponent<Hooked>("parent");
        (inOnDestroy ? p->onDestroy : p->onDisable) = [child](Hooked&) { child->SetParent(nullptr); };
        game.RunFrames(1);
        trace.clear();
        GameObject::Destroy(parent);
        game.RunFrames(1);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->parent(), nullptr);
        EXPECT_TRUE(IsRoot(child));
        EXPECT_EQ(Count("child:destroy"), 0);
        trace.clear();
        game.RunFrames(1);
        EXPECT_EQ(Count("child:update"), 1);  // enabled again, if the destroy had disabled it
        GameObject::Destroy(child);
        game.RunFrames(1);
        EXPECT_FALSE(kept);
        EXPECT_FALSE(IsRoot(child));
    }
}

// Objects that a hook creates or moves under the dying tree die with it, hooks and all.
TEST_F(WorldHooksTest, WhatAHookPutsUnderADyingObjectDiesWithIt) {
    struct Case {
        const char* what;
        bool inOnDestroy;
        bool moveAnOutsider;  // else create a new one
    };
    for (Case c : {Case{"created in OnDisable", false, false}, Case{"created in OnDestroy", true, false},
                   Case{"moved in by OnDisable", false, true}, Case{"moved in by OnDestroy", true, true}}) {
        SCOPED_TRACE(c.what);
        trace.clear();
        auto* parent = GameObject::Create("parent");
        Ref<GameObject> added;
        if (c.moveAnOutsider) {
            added = GameObject::Create("outsider");
            added->AddComponent<Hooked>("added");
        }
        auto* p = parent->AddComponent<Hooked>("parent");
        auto hook = [&added](Hooked& self) {
            GameObject* under = GameObject::Create("under", &self.gameObject());
            if (added) {
                added->SetParent(under);
            } else {
                added = GameObject::Create("new", under);
                added->AddComponent<Hooked>("added");
            }
        };
        (c.inOnDestroy ? p->onDestroy : p->onDisable) = hook;
        GameObject::Destroy(parent);
        game.RunFrames(1);
        EXPECT_FALSE(added);
        EXPECT_EQ(Count("added:disable"), 1);
        EXPECT_EQ(Count("added:destroy"), 1);
        EXPECT_EQ(World::ObjectCount(), 0u);
    }
}

// Under an object pending destroy (or any of its children) a new or moved object is pending too, and
// stays so when moved out again before the frame ends.
TEST_F(WorldHooksTest, JoiningAnObjectPendingDestroyMakesItPendingToo) {
    auto* doomed = GameObject::Create("doomed");
    auto* inner = GameObject::Create("inner", doomed);
    auto* mover = GameObject::Create("mover");
    GameObject::Destroy(doomed);
    Ref<GameObject> created = GameObject::Create("created", inner);
    mover->SetParent(inner);
    Ref<GameObject> moved = mover;
    EXPECT_TRUE(created->IsDestroyPending());
    EXPECT_TRUE(moved->IsDestroyPending());
    EXPECT_FALSE(inner->IsDestroyPending());  // the children of a doomed object are not pending themselves
    mover->SetParent(nullptr);
    game.RunFrames(1);
    EXPECT_FALSE(created);
    EXPECT_FALSE(moved);
    EXPECT_TRUE(World::Roots().empty());
}

// Components added by destroy hooks (enough to move the component list) are told and freed too.
TEST_F(WorldHooksTest, ComponentsAddedByDestroyHooksAreToldAndFreed) {
    auto* g = GameObject::Create("host");
    auto* child = GameObject::Create("child", g);
    auto* h = g->AddComponent<Hooked>("host");
    std::vector<Ref<Hooked>> added;
    auto addMany = [&added, child](Hooked& self) {
        for (int i = 0; i < 20; ++i) {
            added.emplace_back(self.gameObject().AddComponent<Hooked>("added"));
            added.emplace_back(child->AddComponent<Hooked>("added"));
        }
    };
    h->onDisable = addMany;
    h->onDestroy = addMany;
    GameObject::Destroy(g);
    game.RunFrames(1);
    ASSERT_EQ(added.size(), 80u);
    EXPECT_TRUE(std::none_of(added.begin(), added.end(), [](const Ref<Hooked>& r) { return bool(r); }));
    EXPECT_EQ(Count("added:disable"), 80);
    EXPECT_EQ(Count("added:destroy"), 80);
    EXPECT_EQ(World::ObjectCount(), 0u);
}

// A component with an early execution order added during a phase shifts nobody: every listed
// component runs exactly once in that phase, the new one from the next frame on.
TEST_F(WorldHooksTest, AComponentAddedDuringAPhaseRunsFromTheNextFrame) {
    for (bool late : {false, true}) {
        SCOPED_TRACE(late ? "added in LateUpdate" : "added in Update");
        const std::string hook = late ? ":late" : ":update";
        auto* g = GameObject::Create("obj");
        auto* a = g->AddComponent<Hooked>("a");
        g->AddComponent<Hooked>("b");
        g->AddComponent<Hooked>("c", 10);
        game.RunFrames(1);
        (late ? a->onLate : a->onUpdate) = [](Hooked& self) {
            self.gameObject().AddComponent<Hooked>("early", -10);
            (self.onUpdate ? self.onUpdate : self.onLate) = nullptr;
        };
        trace.clear();
        game.RunFrames(1);
        EXPECT_EQ(Count("a" + hook), 1);
        EXPECT_EQ(Count("b" + hook), 1);
        EXPECT_EQ(Count("c" + hook), 1);
        EXPECT_EQ(Count("early" + hook), 0);
        trace.clear();
        game.RunFrames(1);
        std::vector<std::string> order;
        for (auto& t : trace)
            if (t.ends_with(hook)) order.push_back(t);
        EXPECT_EQ(order, (std::vector<std::string>{"early" + hook, "a" + hook, "b" + hook, "c" + hook}));
        GameObject::Destroy(g);
        game.RunFrames(1);
    }
}

// A reset of the engine from an every-frame hook ends the frame's walk without touching what it freed.
TEST_F(WorldHooksTest, AResetFromAnEveryFrameHookLeavesAnEmptyWorld) {
    auto* g = GameObject::Create("obj");
    auto* first = g->AddComponent<Hooked>("first");
    for (int i = 0; i < 8; ++i) GameObject::Create("other")->AddComponent<Hooked>("other");
    game.RunFrames(1);
    first->onUpdate = [](Hooked&) { Engine::Reset(); };
    trace.clear();
    game.RunFrames(1);
    EXPECT_EQ(Count("first:update"), 1);
    EXPECT_EQ(Count("other:update"), 0);
    EXPECT_EQ(World::ObjectCount(), 0u);
    GameObject::Create("again")->AddComponent<Hooked>("again");
    game.RunFrames(2);
    EXPECT_EQ(Count("again:update"), 2);
}
