/*
 * Exercises the ways of reusing components: a pool over one template, a container that serves
 * several, and plain lists in which an inactive node counts as free. The tests compare addresses
 * to tell a recycled item from a new one.
 */
#include "framework/pools/base_pool.h"
#include "framework/pools/pools_container.h"
#include "support/engine_test.h"

namespace boltara {

namespace {

struct Coin : Component {};

}  // namespace

// So that the members which no test calls are compiled too.
template class CustomPool<Coin>;
template class PoolsContainer<Coin>;

namespace {

struct PoolsTest : EngineTest {
  Node& root = Scenes::KeepAlive().AddChild("Root");
  ObjectTemplate coin{"Coin", [](Node& node) { node.Add<Coin>(); }};
};

TEST_F(PoolsTest, ALimitRecyclesTheOldestItem) {
  CustomPool<Coin> pool(coin, {.parent = &root});
  pool.LimitNumber = 2;
  Coin& first = pool.Spawn();
  Coin& second = pool.Spawn();
  // With the limit of 2 reached, the third spawn takes `first` back, moves it and lists it as the
  // newest.
  EXPECT_EQ(&pool.Spawn(kUp, true), &first);
  EXPECT_EQ(first.GetNode().Position(), kUp);
  EXPECT_EQ(pool.ActiveList(), (CustomPool<Coin>::List{second, first}));
}

TEST_F(PoolsTest, RelocatedItemsServeLaterSpawnsAndDestroyedOnesNone) {
  CustomPool<Coin> pool(coin, {.autoRelocate = true});
  Coin& first = pool.Spawn();
  first.GetNode().SetActive(false);
  // Starts as the opposite of what the next spawn must report, so a flag left unwritten fails the
  // test.
  bool reused = true;
  // The item switched off above serves the second spawn from here, not the first.
  EXPECT_NE(&pool.Spawn({}, false, &reused), &first);
  EXPECT_FALSE(reused);
  EXPECT_EQ(&pool.Spawn({}, false, &reused), &first);
  EXPECT_TRUE(reused);

  pool.Release(first);
  first.GetNode().Destroy();
  Step();
  EXPECT_TRUE(pool.Spawn({}, false, &reused).GetNode().IsActiveSelf());
  EXPECT_FALSE(reused);
}

TEST_F(PoolsTest, AContainerKeepsTemplatesApart) {
  Coin& inScene = root.AddChild("Gem").Add<Coin>();
  PoolsContainer<Coin> pools("Pools", 0, root);
  Coin& built = pools.Spawn(coin);
  EXPECT_EQ(&pools.Spawn(inScene), &inScene);
  pools.Release(built);
  // `inScene` serves as its own first item; while it is out, a copy that bears its name is made.
  EXPECT_EQ(pools.Spawn(inScene).GetNode().Name(), "Gem");
  EXPECT_EQ(&pools.Spawn(coin), &built);
  EXPECT_EQ(pools.GetActiveList().size(), 3u);
}

TEST_F(PoolsTest, InAListAnInactiveItemIsFree) {
  std::vector<Ref<Coin>> list;
  EXPECT_EQ(UIExtensions::Obtain(list), nullptr);
  list.emplace_back(root.AddChild().Add<Coin>());
  EXPECT_EQ(UIExtensions::Obtain(list)->GetNode().Parent(), &root);
  EXPECT_EQ(list.size(), 2u);
  UIExtensions::Free(list);
  EXPECT_EQ(list[0], UIExtensions::Obtain(list));

  auto& pool = root.Add<BasePool<Coin>>(coin, 1);
  Coin* taken = pool.GetPooledObject();
  // Asking for an object does not take it; activating it does.
  EXPECT_EQ(pool.GetPooledObject(), taken);
  taken->GetNode().SetActive(true);
  EXPECT_NE(pool.GetPooledObject(), taken);
}

}  // namespace

}  // namespace boltara
