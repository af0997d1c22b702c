// Scene objects, weak references, deferred destruction, templates and scenes.
#include <gtest/gtest.h>

#include "platform/core/Expect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
// Tests object lifetime, component lookup, transforms, templates and scene loading inside a
// running game. Destroy and LoadScene only file requests, so tests step the harness with RunFrames
// or RunFor before checking the result. Ref handles and the Marker::destroyed count show what is
// gone, which a raw pointer can't. Both static members outlive a single test, so SetUp resets them
// before each one.
class Marker : public Component {
public:
    int value = 0;
    static inline int destroyed = 0;

protected:
    void OnDestroy() override { destroyed++; }
};

// Keeps one instance alive across scene loads; later copies destroy themselves.
class SingleRoot : public Component {
public:
    static inline Ref<SingleRoot> instance;

protected:
    void Awake() override {
        // The truth test must come first: Get throws MissingObject once the object is gone. A dead
        // instance therefore counts as none, and the new copy takes its place.
        if (instance && instance.Get() != this) {
            GameObject::Destroy(&gameObject());
            // Destroy is deferred, so this copy is still alive here. Without the return it would
            // overwrite instance and mark itself to survive scene loads.
            return;
        }
        instance = this;
        gameObject().DontDestroyOnLoad();
    }
};

class SceneGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        Marker::destroyed = 0;
        SingleRoot::instance.Reset();
    }
    // gtest builds a new fixture for each test, so the game is fresh and exists before SetUp runs.
    // A second live harness throws std::logic_error, so tests must use this one.
    testsupport::GameHarness game;
};
} // namespace

TEST_F(SceneGraphTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* g = GameObject::Create("doomed");
    auto* child = GameObject::Create("child", g);
    // The marker sits on the child while only the parent is destroyed, so the count of 1 below
    // shows that the destroy reaches down the tree and calls OnDestroy once.
    Ref<Marker> m = child->AddComponent<Marker>();
    Ref<GameObject> ref = g;
    GameObject::Destroy(g);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_EQ(m->value, 0);
    game.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(m);
    EXPECT_EQ(Marker::destroyed, 1);
    EXPECT_THROW(m->value = 1, MissingObject);
    EXPECT_THROW(ref.Get(), MissingObject);
    // Comparing a dead reference with nullptr is allowed, unlike Get or the arrow, which throw.
    EXPECT_TRUE(ref == nullptr);
}

// A manager a caller cannot work without: the object while it lives; once it is gone, none, and an
// error naming its class and the caller (an empty reference alike).
TEST_F(SceneGraphTest, AnExpectedObjectThatIsGoneIsNoneAndLogged) {
    // The harness fails a test that logs an undeclared error. This one declaration covers the
    // error from both passes of the loop below.
    game.ExpectError("no (anonymous namespace)::Marker for Caller");
    Ref<Marker> ref = GameObject::Create("manager")->AddComponent<Marker>();
    Log::ClearRecent();
    EXPECT_EQ(Expect(ref, "Caller"), ref.TryGet());
    EXPECT_TRUE(Log::Recent().empty());
    GameObject::Destroy(&ref->gameObject());
    game.RunFrames(1);
    for (const Ref<Marker>& gone : {ref, Ref<Marker>()}) {
        // Cleared on each pass, so a size of 1 means exactly one line per failed call.
        Log::ClearRecent();
        EXPECT_EQ(Expect(gone, "Caller"), nullptr);
        ASSERT_EQ(Log::Recent().size(), 1u);
        EXPECT_NE(Log::Recent()[0].find("no (anonymous namespace)::Marker for Caller"), std::string::npos) << Log::Recent()[0];
    }
}

TEST_F(SceneGraphTest, DestroyAfterADelayUsesTheFrameClock) {
    Ref<GameObject> g = GameObject::Create("later");
    GameObject::Destroy(g.Get(), 0.5f);
    // 0.45 s stays short of the 0.5 s delay, and the next 0.1 s brings the total to 0.55 s. The
    // 0.05 s margins keep the test from depending on the exact frame that reaches 0.5 s.
    game.RunFor(0.45f);
    EXPECT_TRUE(g);
    game.RunFor(0.1f);
    EXPECT_FALSE(g);
}

TEST_F(SceneGraphTest, DestroyingAComponentLeavesItsObject) {
    auto* g = GameObject::Create("obj");
    Ref<Marker> m = g->AddComponent<Marker>();
    GameObject::Destroy(m.Get());
    game.RunFrames(1);
    EXPECT_FALSE(m);
    EXPECT_EQ(g->GetComponent<Marker>(), nullptr);
}

// GetComponent remembers its answers by type: each change of the components must show at once.
TEST_F(SceneGraphTest, GetComponentFollowsComponentsComingAndGoing) {
    struct Derived : Marker {};
    struct A : Component {};
    struct B : Component {};
    struct C : Component {};
    struct D : Component {};
    auto* g = GameObject::Create("obj");
    EXPECT_EQ(g->GetComponent<Marker>(), nullptr);  // "none" remembered
    // Adding a Derived must also drop the "none" remembered for its base Marker, not just an
    // answer stored under Derived.
    auto* first = g->AddComponent<Derived>();
    EXPECT_EQ(g->GetComponent<Marker>(), first);
    auto* second = g->AddComponent<Marker>();
    EXPECT_EQ(g->GetComponent<Marker>(), first);
    // Passed over as soon as it is being destroyed, not at the end of the frame.
    GameObject::Destroy(first);
    // The lookup moves on to the next match in the order added. The Derived lookup below finds
    // none, because second is a plain Marker.
    EXPECT_EQ(g->GetComponent<Marker>(), second);
    EXPECT_EQ(g->GetComponent<Derived>(), nullptr);
    game.RunFrames(1);
    EXPECT_EQ(g->GetComponent<Marker>(), second);
    // More types asked for than it remembers at once.
    auto* a = g->AddComponent<A>();
    auto* c = g->AddComponent<C>();
    // Five types are asked for in rotation, so later rounds repeat questions whose answers may
    // have been pushed out. Found and "none" answers must both stay right.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(g->GetComponent<A>(), a);
        EXPECT_EQ(g->GetComponent<B>(), nullptr);
        EXPECT_EQ(g->GetComponent<C>(), c);
        EXPECT_EQ(g->GetComponent<D>(), nullptr);
        EXPECT_EQ(g->GetComponent<Marker>(), second);
    }
    // D was answered with "none" in each round above, so this add must replace that answer.
    auto* d = g->AddComponent<D>();
    EXPECT_EQ(g->GetComponent<D>(), d);
    GameObject::Destroy(second, 0.5f);  // a delayed destroy keeps it until it is due
    EXPECT_EQ(g->GetComponent<Marker>(), second);
    game.RunFor(0.6f);
    EXPECT_EQ(g->GetComponent<Marker>(), nullptr);
}

TEST_F(SceneGraphTest, HierarchyTransformsAndSiblings) {
    auto* root = GameObject::Create("root");
    root->transform().SetLocalPosition({10, 0, 0});
    root->transform().SetLocalScale({2, 2, 1});
    root->transform().SetLocalRotationZ(90);
    auto* a = GameObject::Create("a", root);
    auto* b = GameObject::Create("b", root);
    auto* c = GameObject::Create("c", b);
    a->transform().SetLocalPosition({1, 0, 0});
    Vec3 wa = a->transform().position();
    // Scale applies first, then rotation, then position: (1,0,0) doubles to (2,0,0), turns 90
    // degrees to (0,2,0) and shifts to (10,2,0). The tolerance absorbs float rounding in the
    // rotation.
    EXPECT_NEAR(wa.x, 10, 1e-4);
    EXPECT_NEAR(wa.y, 2, 1e-4);
    Vec3 back = a->transform().InverseTransformPoint(wa);
    EXPECT_NEAR(back.x, 0, 1e-4);
    // SetPosition takes a world position and must undo the parent's transform. World (0,0,0)
    // becomes local (0,5,0): minus 10 in x, turned back 90 degrees, halved.
    a->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(a->transform().position().x, 0, 1e-4);
    EXPECT_EQ(root->FindChild("b/c"), c);
    EXPECT_EQ(root->FindChild("b/x"), nullptr);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(1), a);
    EXPECT_EQ(a->SiblingIndex(), 1);
    c->SetParent(a, true);
    // Both counts matter: the move must add c to its new parent and also take it out of the old
    // one's list.
    EXPECT_EQ(a->ChildCount(), 1);
    EXPECT_EQ(b->ChildCount(), 0);
}

TEST_F(SceneGraphTest, TemplatesMakeNamedClonesAndKeepAReadablePrototype) {
    int builds = 0;
    Templates::Register("fx/spark", [&](GameObject& g) {
        builds++;
        g.AddComponent<Marker>()->value = 7;
        GameObject::Create("glow", &g);
    });
    const Template* t = Templates::Find("fx/spark");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Get<Marker>()->value, 7);
    EXPECT_FALSE(t->Prototype().activeInHierarchy());
    auto* parent = GameObject::Create("parent");
    GameObject* copy = t->Instantiate(parent);
    // The clone is named after the last part of the path, "spark" from "fx/spark", plus the
    // suffix.
    EXPECT_EQ(copy->name(), "spark(Clone)");
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_NE(copy->FindChild("glow"), nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    // One build made the prototype and one the clone, so Instantiate runs the builder again, while
    // Get and Prototype share a single build.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Templates::Find("fx/none"), nullptr);
}

// Components keep the template they were given; a boot registers every path again.
TEST_F(SceneGraphTest, ATemplateRegisteredAgainStaysTheSameObjectAndBuildsTheNewWay) {
    Templates::Register("fx/twice", [](GameObject& g) { g.AddComponent<Marker>()->value = 1; });
    const Template* held = Templates::Find("fx/twice");
    ASSERT_NE(held, nullptr);
    // Reading the value here makes sure a prototype from the first builder exists, so the later 2
    // proves that registering again replaced it.
    EXPECT_EQ(held->Get<Marker>()->value, 1);
    Templates::Register("fx/twice", [](GameObject& g) { g.AddComponent<Marker>()->value = 2; });
    EXPECT_EQ(Templates::Find("fx/twice"), held);
    EXPECT_EQ(held->Get<Marker>()->value, 2);  // the prototype is made again
    EXPECT_EQ(held->Instantiate()->GetComponent<Marker>()->value, 2);
}

TEST_F(SceneGraphTest, SceneLoadKeepsOnlySurvivorsAndTheLaterSingleRootDestroysItself) {
    SceneManager::Register("first", [] {
        GameObject::Create("root")->AddComponent<SingleRoot>();
        GameObject::Create("scenery");
    });
    SceneManager::Register("second", [] {
        GameObject::Create("root")->AddComponent<SingleRoot>();
        GameObject::Create("other");
    });
    // This load runs at once, so instance is already set on the next line.
    SceneManager::LoadSceneNow("first");
    Ref<SingleRoot> firstRoot = SingleRoot::instance;
    ASSERT_TRUE(firstRoot);
    Ref<GameObject> scenery = World::Find("scenery");
    SceneManager::LoadScene("second");
    EXPECT_TRUE(scenery);  // a requested load runs at the end of the frame
    // Two frames leave time for the load and for the later root's own deferred destroy.
    game.RunFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "second");
    EXPECT_FALSE(scenery);
    EXPECT_NE(World::Find("other"), nullptr);
    EXPECT_TRUE(firstRoot);
    EXPECT_EQ(SingleRoot::instance, firstRoot);
    int roots = 0;
    for (auto* r : World::Roots()) roots += r->name() == "root";
    // Both scenes create a "root", so 2 would mean the later copy stayed and 0 that the survivor
    // was lost.
    EXPECT_EQ(roots, 1);
}
