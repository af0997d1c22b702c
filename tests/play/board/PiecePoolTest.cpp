// The piece pool: objects handed out new until more than 20 wait in its stack, destroyed ones skipped
// within a bound, queued keys, and the clean-up of stray piece objects.
#include <gtest/gtest.h>

#include "play/board/DatavelmoraManager.h"
#include "play/board/PoolManager.h"
#include "play/pieces/Obj.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "support/BoardHarness.h"

namespace {

using engine::GameObject;
using engine::Ref;
using game::PoolManager;
using testsupport::BoardHarness;

// Hands out n objects and takes them all back; returns them in the order they went back.
std::vector<Ref<GameObject>> Stack(PoolManager& pool, int n) {
    std::vector<Ref<GameObject>> made;
    for (int i = 0; i < n; ++i) made.push_back(pool.OutObjStack().game);
    for (auto& g : made) pool.AddObjStack(g.Get());
    return made;
}

TEST(PiecePool, ObjectsAreReusedOnlyWhileMoreThanTwentyWait) {
    BoardHarness board(BoardHarness::KeysLevel("A B"));
    PoolManager& pool = *PoolManager::instance;
    EXPECT_EQ(pool.objs.size(), 2u);  // the fill took two
    const auto stacked = Stack(pool, 20);
    const size_t made = pool.objs.size();
    const Ref<GameObject> fresh = pool.OutObjStack().game;
    EXPECT_EQ(pool.objs.size(), made + 1);  // 20 waiting: a new one
    EXPECT_EQ(fresh->parent(), pool.objParent.Get());
    EXPECT_EQ(pool.objPool.size(), 20u);
    pool.AddObjStack(fresh.Get());
    EXPECT_EQ(fresh->name(), "pool");
    EXPECT_FALSE(fresh->activeSelf());
    const PoolManager::ObjOutData reused = pool.OutObjStack();  // 21 waiting: the top one
    EXPECT_EQ(reused.game, fresh);
    EXPECT_TRUE(reused.game->activeSelf());
    EXPECT_EQ(pool.objPool.size(), 20u);
    EXPECT_EQ(pool.objs.size(), made + 1);
    pool.AddObjStack(reused.game.Get());
    pool.AddObjStack(reused.game.Get());  // already waiting: not twice
    EXPECT_EQ(pool.objPool.size(), 21u);
}

TEST(PiecePool, DestroyedObjectsAreSkippedButNoMoreThanHalfTheStackIsTried) {
    BoardHarness board(BoardHarness::KeysLevel("A"));
    PoolManager& pool = *PoolManager::instance;
    const auto stacked = Stack(pool, 21);
    for (int i = 10; i < 21; ++i) GameObject::Destroy(stacked[size_t(i)].Get());  // the top 11
    board.RunFor(0.02f);
    const size_t made = pool.objs.size();
    const Ref<GameObject> out = pool.OutObjStack().game;
    EXPECT_EQ(pool.objs.size(), made + 1);  // 11 pops, none alive: a new object
    EXPECT_EQ(pool.objPool.size(), 10u);
    for (const auto& g : stacked) EXPECT_NE(out, g);
}

TEST(PiecePool, AQueuedKeyComesOutOnlyWithAReusedObject) {
    BoardHarness board(BoardHarness::KeysLevel("A"));
    PoolManager& pool = *PoolManager::instance;
    pool.AddObjKey("NXN");
    pool.AddObjKey("SKILLHV");
    EXPECT_TRUE(pool.PDCon("HV"));
    EXPECT_FALSE(pool.PDCon("NE"));
    EXPECT_EQ(pool.OutObjStack().key, "");  // new
    EXPECT_EQ(pool.objPoolKeyStr.size(), 2u);
    Stack(pool, 21);
    EXPECT_EQ(pool.OutObjStack().key, "NXN");
    EXPECT_EQ(pool.OutObjStack().key, "");  // 20 left: new again
    EXPECT_EQ(pool.objPoolKeyStr.size(), 1u);
}

TEST(PiecePool, EndClearDestroysOnlyStrayPieceObjects) {
    BoardHarness board(BoardHarness::KeysLevel("A B C"));
    PoolManager& pool = *PoolManager::instance;
    const Ref<GameObject> occupant = &board.PieceAt(0, 1)->gameObject();
    // A piece object still standing on (0, 1), which another piece now holds.
    const Ref<GameObject> stray = pool.OutObjStack().game;
    stray->GetComponent<game::Obj>()->data.pos = {0, 1};
    // One waiting in the stack, one active on an empty cell, one without a piece.
    const Ref<GameObject> waiting = pool.OutObjStack().game;
    waiting->GetComponent<game::Obj>()->data.pos = {0, 2};
    pool.AddObjStack(waiting.Get());
    board.Empty(0, 2);
    const Ref<GameObject> alone = pool.OutObjStack().game;
    alone->GetComponent<game::Obj>()->data.pos = {0, 2};
    const Ref<GameObject> bare = GameObject::Create("bare");
    pool.objs.push_back(bare);
    pool.EndClear();
    board.RunFor(0.02f);
    EXPECT_FALSE(stray);
    EXPECT_FALSE(bare);
    EXPECT_TRUE(occupant);
    EXPECT_TRUE(waiting);
    EXPECT_TRUE(alone);
    EXPECT_EQ(board.Picture(), "A B _");
}

TEST(PiecePool, AReusedObjectKeepsNothingOfItsLastPiece) {
    BoardHarness board(BoardHarness::KeysLevel("A B\nC D"));
    PoolManager& pool = *PoolManager::instance;
    game::Obj& old = board.PutPiece(0, 0, "NFDB");
    EXPECT_EQ(old.fdconfig, "B");
    old.dltime = 5;
    old.data.objState(game::ObjState::WaitRemove);
    old.MoveTo({3, 3, 0});
    const int64_t oldId = board.IdAt(0, 0);
    const Ref<GameObject> object = &old.gameObject();
    board.objArray().at(0, 0) = nullptr;
    Stack(pool, 20);
    pool.AddObjStack(object.Get());  // on top of 20 others
    game::Obj& fresh = board.PutPiece(0, 0, "NFD");
    EXPECT_EQ(&fresh.gameObject(), object.Get());
    EXPECT_NE(board.IdAt(0, 0), oldId);
    EXPECT_EQ(board.CellOf(board.IdAt(0, 0)), (engine::Vec2{0, 0}));
    EXPECT_EQ(board.CellOf(oldId), (engine::Vec2{-1, -1}));
    EXPECT_EQ(fresh.fdconfig, "R");
    EXPECT_EQ(fresh.dltime, -20000);
    EXPECT_EQ(fresh.data.objState(), game::ObjState::None);
    EXPECT_FALSE(engine::Tweens::IsTweening(object.Get()));  // the old move went with it
    board.RunFor(0.5f);
    EXPECT_EQ(fresh.transform().localPosition(), game::DatavelmoraManager::GetPositionByRowCol(0, 0));
    EXPECT_TRUE(board.Still());
}

} // namespace
