// How the world keeps its objects: pooled blocks, the update list's remembered slots, delayed calls
// and delayed destroys, and unloads started from inside a destroy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {
std::vector<std::string> trace;

class Rec : public Component {
public:
    explicit Rec(std::string tag, int order = 0) : tag_(std::move(tag)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    std::function<void(Rec&)> onUpdate, onDestroy;
    const std::string& tag() const { return tag_; }

protected:
    void Update() override {
        trace.push_back(tag_);
        if (onUpdate) {
            auto once = std::move(onUpdate);
            onUpdate = nullptr;
            once(*this);
        }
    }
    void OnDestroy() override {
        trace.push_back(tag_ + ":destroy");
        if (onDestroy) {
            auto once = onDestroy;
            once(*this);
        }
    }

private:
    std::string tag_;
    int order_;
};

Rec* Make(const std::string& tag, int order = 0) { return GameObject::Create(tag)->AddComponent<Rec>(tag, order); }

std::vector<std::string> Frame(testsupport::GameHarness& game) {
    trace.clear();
    game.RunFrames(1);
    return trace;
}

using Tags = std::vector<std::string>;
int Count(const Tags& t, const std::string& entry) { return int(std::count(t.begin(), t.end(), entry)); }

class WorldStorageTest : public ::testing::Test {
protected:
    void SetUp() override { trace.clear(); }
    testsupport::GameHarness game;
};
} // namespace

// Inserting before listed components, merging what a phase attached and compacting after destroys
// all move slots; each destroy must still take out exactly its own component.
TEST_F(WorldStorageTest, UpdateSlotsFollowInsertsMergesAndCompaction) {
    Rec* a = Make("a");
    Rec* b = Make("b");
    Rec* c = Make("c");
    game.RunFrames(1);
    Make("e", -1);  // listed before a, b and c, which move up a slot
    GameObject::Destroy(a);
    EXPECT_EQ(Frame(game), (Tags{"e", "a", "b", "c", "a:destroy"}));
    EXPECT_EQ(Frame(game), (Tags{"e", "b", "c"}));

    Rec* f = nullptr;
    Rec* g = nullptr;
    b->onUpdate = [&](Rec&) {
        f = Make("f", -2);
        g = Make("g", 5);
    };
    EXPECT_EQ(Frame(game), (Tags{"e", "b", "c"}));
    EXPECT_EQ(Frame(game), (Tags{"f", "e", "b", "c", "g"}));

    GameObject::Destroy(c);
    GameObject::Destroy(f);
    EXPECT_EQ(Frame(game), (Tags{"f", "e", "b", "c", "g", "c:destroy", "f:destroy"}));
    EXPECT_EQ(Frame(game), (Tags{"e", "b", "g"}));
    GameObject::Destroy(&g->gameObject());
    GameObject::Destroy(b);
    Frame(game);
    EXPECT_EQ(Frame(game), (Tags{"e"}));
}

// Many components of mixed orders, a third of them destroyed in one frame (objects and components
// alike), twice over: the rest run once each, in order, every frame.
TEST_F(WorldStorageTest, ManyDestroysInOneFrameLeaveTheRestInOrder) {
    auto orderOf = [](int i) { return i * 7 % 5 - 2; };
    std::vector<Rec*> all;
    for (int i = 0; i < 300; ++i) all.push_back(Make("r" + std::to_string(i), orderOf(i)));
    game.RunFrames(1);
    auto expected = [&](const std::vector<bool>& gone) {
        Tags out;
        for (int order = -2; order <= 2; ++order)
            for (int i = 0; i < int(all.size()); ++i)
                if (!gone[size_t(i)] && orderOf(i) == order) out.push_back("r" + std::to_string(i));
        return out;
    };
    std::vector<bool> gone(all.size(), false);
    for (int round = 0; round < 2; ++round) {
        for (int i = round; i < int(all.size()); i += 3) {
            if (gone[size_t(i)]) continue;
            if (i % 2) GameObject::Destroy(all[size_t(i)]);
            else GameObject::Destroy(&all[size_t(i)]->gameObject());
            gone[size_t(i)] = true;
        }
        game.RunFrames(1);
        EXPECT_EQ(Frame(game), expected(gone)) << "round " << round;
    }
}

// Destroying a component drops its own delayed calls and nobody else's, also after it cancelled
// all of them once and made new ones.
TEST_F(WorldStorageTest, DestroyDropsOnlyTheDestroyedComponentsDelayedCalls) {
    Rec* x = Make("x");
    Rec* y = Make("y");
    Rec* z = Make("z");
    int pings = 0, zPings = 0;
    x->DefineMethod("Ping", [&] { pings++; });
    z->DefineMethod("Ping", [&] { zPings++; });
    x->Invoke("Ping", 0.3f);
    z->Invoke("Ping", 0.3f);
    GameObject::Destroy(y);  // never made a call
    game.RunFor(0.5f);
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(zPings, 1);

    x->Invoke("Ping", 0.3f);
    x->CancelInvoke();
    EXPECT_FALSE(x->IsInvoking("Ping"));
    x->Invoke("Ping", 0.3f);
    EXPECT_TRUE(x->IsInvoking("Ping"));
    game.RunFor(0.5f);
    EXPECT_EQ(pings, 2);

    // Cancelling one name keeps the others cancellable with the rest.
    x->DefineMethod("Pong", [&] { pings += 100; });
    x->Invoke("Ping", 0.3f);
    x->Invoke("Pong", 0.3f);
    x->CancelInvoke("Ping");
    EXPECT_TRUE(x->IsInvoking("Pong"));
    x->CancelInvoke();
    EXPECT_FALSE(x->IsInvoking("Pong"));
    game.RunFor(0.5f);
    EXPECT_EQ(pings, 2);

    bool later = false;
    x->CallLater(0.2f, [&] { later = true; });
    z->Invoke("Ping", 0.3f);
    GameObject::Destroy(x);
    game.RunFor(0.5f);
    EXPECT_FALSE(later);
    EXPECT_EQ(zPings, 2);
}

// Delayed destroys falling due together are carried out in the order they were asked for; what is
// not due yet, already gone or asked twice is handled once, at its time, and what a destroy hook
// destroys goes in the same frame.
TEST_F(WorldStorageTest, DelayedDestroysFallDueInRequestOrder) {
    Rec* a = Make("a");
    Rec* b = Make("b");
    Rec* c = Make("c");
    Rec* d = Make("d");
    Rec* e = Make("e");
    Rec* extra = Make("extra");
    Rec* part = GameObject::Create("holder")->AddComponent<Rec>("part");
    game.RunFrames(1);
    GameObject::Destroy(&c->gameObject(), 0.2f);
    GameObject::Destroy(&a->gameObject(), 0.2f);
    GameObject::Destroy(part, 0.2f);
    GameObject::Destroy(&d->gameObject(), 0.2f);
    GameObject::Destroy(&d->gameObject(), 0.25f);  // asked twice
    GameObject::Destroy(&b->gameObject(), 0.2f);
    GameObject::Destroy(&e->gameObject(), 5.0f);
    a->onDestroy = [&](Rec&) { GameObject::Destroy(&extra->gameObject()); };
    Ref<Rec> bRef(b);
    GameObject::Destroy(&b->gameObject());  // gone before it falls due
    trace.clear();
    game.RunFor(0.3f);
    std::erase_if(trace, [](const std::string& t) { return t.find(':') == std::string::npos; });
    EXPECT_EQ(trace, (Tags{"b:destroy", "c:destroy", "a:destroy", "part:destroy", "d:destroy", "extra:destroy"}));
    EXPECT_FALSE(bRef);
    EXPECT_NE(World::Find("holder"), nullptr);
    EXPECT_NE(World::Find("e"), nullptr);
    EXPECT_EQ(World::ObjectCount(), 2u);
}

// An unload or a reset started by a destroy hook in the middle of an unload: everything goes once.
TEST_F(WorldStorageTest, AnUnloadOrResetFromADestroyHookDuringAnUnload) {
    for (bool reset : {false, true}) {
        std::vector<Rec*> recs;
        for (int i = 0; i < 20; ++i) recs.push_back(Make("u" + std::to_string(i)));
        auto* kept = GameObject::Create("kept");
        kept->AddComponent<Rec>("kept");
        kept->DontDestroyOnLoad();
        game.RunFrames(1);
        recs[3]->onDestroy = [reset](Rec&) {
            if (reset) Engine::Reset();
            else World::DestroySceneObjects();
        };
        trace.clear();
        World::DestroySceneObjects();
        for (int i = 0; i < 20; ++i) EXPECT_EQ(Count(trace, "u" + std::to_string(i) + ":destroy"), 1) << i;
        EXPECT_EQ(Count(trace, "kept:destroy"), reset ? 1 : 0);
        EXPECT_EQ(World::ObjectCount(), reset ? 0u : 1u);
        Engine::Reset();
    }
}

namespace {
struct Small : Component {
    int value = 0;
};
struct Big : Component {
    unsigned char bytes[3000];
};
struct alignas(64) Wide : Component {
    unsigned char bytes[100];
};
} // namespace

// Pooled blocks of every size class (and the larger ones it hands on) never overlap, keep the
// platform's alignment, and all come back.
TEST(BlockPoolTest, BlocksNeverOverlapAndAllComeBack) {
    using detail::PoolLane;
    const std::size_t before = detail::PoolBlocksInUse();
    const std::size_t sizes[] = {1, 8, 15, 16, 17, 24, 32, 48, 100, 192, 1000, 1023, 1024, 1025, 5000};
    struct Block {
        unsigned char* p;
        std::size_t size;
        PoolLane lane;
        unsigned char tag;
    };
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Block> blocks;
        unsigned char tag = 1;
        for (int k = 0; k < 50; ++k)
            for (std::size_t size : sizes) {
                PoolLane lane = k % 3 == 0 ? PoolLane::General : k % 3 == 1 ? PoolLane::Objects : PoolLane::ComponentLives;
                auto* p = static_cast<unsigned char*>(detail::PoolAllocate(size, lane));
                ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u);
                std::memset(p, tag, size);
                blocks.push_back({p, size, lane, tag});
                tag = static_cast<unsigned char>(tag % 250 + 1);
            }
        if (!detail::PoolIsBypassed()) {
            EXPECT_EQ(detail::PoolBlocksInUse(), before + 50 * 13);  // the sizes up to 1024 bytes
        }
        // Free every other block and take new ones of the same sizes: they must not land on a live one.
        for (std::size_t i = 0; i < blocks.size(); i += 2) detail::PoolFree(blocks[i].p, blocks[i].size, blocks[i].lane);
        for (std::size_t i = 0; i < blocks.size(); i += 2) {
            blocks[i].p = static_cast<unsigned char*>(detail::PoolAllocate(blocks[i].size, blocks[i].lane));
            std::memset(blocks[i].p, blocks[i].tag, blocks[i].size);
        }
        for (auto& b : blocks)
            for (std::size_t j = 0; j < b.size; ++j) ASSERT_EQ(b.p[j], b.tag) << b.size << " bytes, pass " << pass;
        for (auto& b : blocks) detail::PoolFree(b.p, b.size, b.lane);
        EXPECT_EQ(detail::PoolBlocksInUse(), before);
    }
}

// Components of any size and alignment are freed with the size they were made with: after a round
// of destroys, new components of other sizes never share memory with a live one.
TEST(BlockPoolTest, ComponentsOfAnySizeAndAlignmentComeAndGo) {
    testsupport::GameHarness game;
    const std::size_t before = detail::PoolBlocksInUse();
    for (int round = 0; round < 3; ++round) {
        std::vector<Small*> smalls;
        std::vector<Big*> bigs;
        std::vector<Wide*> wides;
        for (int i = 0; i < 40; ++i) {
            auto* g = GameObject::Create("holder");
            smalls.push_back(g->AddComponent<Small>());
            bigs.push_back(g->AddComponent<Big>());
            wides.push_back(g->AddComponent<Wide>());
            smalls.back()->value = i;
            std::memset(bigs.back()->bytes, i + 1, sizeof(Big::bytes));
            std::memset(wides.back()->bytes, i + 101, sizeof(Wide::bytes));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(wides.back()) % 64, 0u);
        }
        game.RunFrames(1);
        for (int i = 0; i < 40; i += 2) GameObject::Destroy(bigs[size_t(i)]);
        for (int i = 1; i < 40; i += 2) GameObject::Destroy(&smalls[size_t(i)]->gameObject());
        game.RunFrames(1);
        for (int i = 0; i < 20; ++i) GameObject::Create("newer")->AddComponent<Small>()->value = -1;
        for (int i = 0; i < 40; i += 2) {
            EXPECT_EQ(smalls[size_t(i)]->value, i);
            for (unsigned char byte : wides[size_t(i)]->bytes) ASSERT_EQ(byte, i + 101);
            EXPECT_EQ(smalls[size_t(i)]->gameObject().GetComponent<Big>(), nullptr);
        }
        Engine::Reset();
        EXPECT_EQ(detail::PoolBlocksInUse(), before) << "round " << round;
    }
}
