/*
 * Checks what casts, overlap queries and triggers find, mostly against an answer reached by a
 * simpler way: a slow march along the ray, a plain look at the colliders, or a list worked out by
 * hand. The fixture places nodes straight under the kept-alive root. Its random numbers start from
 * a fixed seed, so a failing cast or query number points to the same case on the next run.
 */
#include "engine/core/rng.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/tween/node_tweens.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

class QueryTest : public EngineTest {
 protected:
  Node& Place(Vec3 position, int layer = 0) {
    Node& node = Scenes::KeepAlive().AddChild();
    node.SetPosition(position);
    node.SetLayer(layer);
    return node;
  }
  Vec3 Within(float reach) {
    return {rng.Range(-reach, reach), rng.Range(-reach, reach), rng.Range(-reach, reach)};
  }

  Rng rng{7};
  const Ray forward{{0, 0, -10}, kForward};
};

// Walks along the ray by the true distance to the box: slow, but plainly right.
std::optional<double> MarchToBox(const Node& box, const Ray& ray, double radius) {
  // The box's position is not taken off, so this holds just for a box at the origin. The rotation
  // is normalised again in double, as a float's rounding would show at 170 units away.
  const glm::dquat toLocal = glm::inverse(glm::normalize(glm::dquat(box.Rotation())));
  for (double distance = 0; distance < 200;) {
    const glm::dvec3 point = glm::dvec3(ray.origin) + glm::dvec3(ray.direction) * distance;
    const glm::dvec3 beyond = glm::abs(toLocal * point) - glm::dvec3(box.LocalScale()) / 2.0;
    // Negative parts are cut to zero: beside a face one axis counts, off a corner all three do.
    // Inside the box the length is 0, so the gap is at most 0 and the march ends.
    const double gap = glm::length(glm::max(beyond, 0.0)) - radius;
    if (gap < 1e-6) return distance;
    // The box is nowhere nearer than the gap, so a step of that length cannot jump over it.
    distance += gap;
  }
  return {};
}

TEST_F(QueryTest, CastsFromAfarAgreeWithTrueGeometry) {
  Node& box = Place({});
  box.SetLocalScale({2, 0.2f, 0.7f});
  Collider& asBox = box.Add<BoxCollider>();
  const std::vector<Vec3> corners = Convex::Box(Vec3(1)).vertices;
  Collider& asHull = box.Add<ConvexCollider>(std::span(&corners, 1));
  int hits = 0;
  for (int i = 0; i < 2000; ++i) {
    box.SetLocalRotation(Euler(Within(180)));
    // The two colliders have the same shape and take turns, so a cast meets one of them. With the
    // radius, which changes after every two casts, this gives four cases of 500 casts each.
    asBox.SetEnabled(i % 2 == 0);
    asHull.SetEnabled(i % 2 == 1);
    const float radius = i % 4 < 2 ? 0 : 0.1f;
    const Vec3 from = Normalized(Within(1)) * 170.0f;
    // Aims at a point up to 0.7 from the centre on each axis. The box is 0.2 thin, so some rays
    // hit and others pass it.
    const Ray ray{from, Normalized(Within(0.7f) - from)};
    const auto expected = MarchToBox(box, ray, radius);
    const auto hit = Physics::SphereCast(ray, radius, 200);
    ASSERT_EQ(hit.has_value(), expected.has_value()) << "cast " << i;
    if (!hit) continue;
    ASSERT_NEAR(hit->distance, *expected, 2e-3) << "cast " << i;
    ++hits;
  }
  // Without this, a run in which both ways found next to nothing would pass.
  EXPECT_GT(hits, 500);
}

TEST_F(QueryTest, AllHitsAreTheNearestInOrderAndOneForEachCollider) {
  const std::vector<std::vector<Vec3>> twoBoxes{Convex::Box(Vec3(1)).vertices,
                                                Convex::Box(Vec3(1), {0, 0, 1.5f}).vertices};
  // Added from far to near, so an order of creation would not pass for an order of distance.
  Collider& far = Place({0, 0, 9}).Add<BoxCollider>();
  Collider& compound = Place({0, 0, 0}).Add<ConvexCollider>(twoBoxes);
  Collider& ball = Place({0, 0, -5}).Add<SphereCollider>(1);
  Place({0, 0, -10}).Add<BoxCollider>();  // The ray starts inside it.
  Place({0, 0, -8}).Add<BoxCollider>().MakeTrigger();
  Place({0, 0, -7}, 5).Add<BoxCollider>();

  std::array<RayHit, 5> buffer;
  const auto hits = Physics::RaycastAll(forward, 100, MaskOf(0), buffer);
  ASSERT_EQ(hits.size(), 3);
  EXPECT_EQ(hits[0].collider, &ball);
  EXPECT_EQ(hits[0].point, Vec3(0, 0, -6));
  // The compound has two hulls on the ray, at z = -0.5 and z = 1, but takes one place in the
  // result.
  EXPECT_EQ(hits[1].collider, &compound);
  EXPECT_EQ(hits[1].normal, -kForward);
  EXPECT_EQ(hits[2].collider, &far);
  // With room for two hits the nearest two must be kept, so the far box is the one left out.
  EXPECT_EQ(Physics::RaycastAll(forward, 100, MaskOf(0), std::span(buffer).first(2))[1].collider,
            &compound);
  // The ball's surface is 4 away, at z = -6, so a ray of 3.9 ends just short of it.
  EXPECT_FALSE(Physics::Raycast(forward, 3.9f, MaskOf(0)));
}

TEST_F(QueryTest, SeesTheSceneAsItIsAtThatMoment) {
  Node& parent = Place({5, 0, 0});
  Node& box = parent.AddChild();
  box.Add<BoxCollider>();
  const auto isHit = [&] { return Physics::Raycast(forward, 100, MaskOf(0)).has_value(); };

  EXPECT_FALSE(isHit());
  // No step comes between the changes and the queries, so a query must take in moves, layers and
  // activity by itself.
  parent.SetPosition({});
  EXPECT_TRUE(isHit());
  box.SetLayer(3);
  EXPECT_FALSE(isHit());
  box.SetLayer(0);
  parent.SetActive(false);
  EXPECT_FALSE(isHit());
  parent.SetActive(true);
  box.Destroy();
  // Destroy() takes effect at the end of the frame, so the box is still hit until the step.
  EXPECT_TRUE(isHit());
  Step();
  EXPECT_FALSE(isHit());
}

// While the bodies step, the still colliders are found through a grid: it must find what a look at
// every collider finds, in the same order, also where the moving body and its children go.
TEST_F(QueryTest, WhileOnlyTheBodiesMoveTheOthersAreFoundAsByAPlainLook) {
  std::vector<Node*> nodes;
  for (int i = 0; i < 120; ++i) {
    Node& node = Place(Within(6), i % 3);
    node.SetLocalScale(Vec3(rng.Range(0.1f, 2.5f), rng.Range(0.1f, 1.0f), rng.Range(0.1f, 1.0f)));
    node.Add<BoxCollider>();
    nodes.push_back(&node);
  }
  Node& body = Place({});
  body.Add<SphereCollider>(0.5f);
  Place({1, 0, 0}).SetParent(body, false);
  body.Children().front()->Add<BoxCollider>();
  Place(Vec3(40)).Add<SphereCollider>();  // Far out, which stretches the grid.

  ColliderSet& set = ColliderSet::Get();
  const std::vector<const Node*> moving = {&body};
  size_t found = 0;
  bool foundTheBody = false;
  for (int query = 0; query < 400; ++query) {
    const Bounds box = Bounds::Around(Within(8), Vec3(rng.Range(0.01f, 4.0f)));
    const LayerMask layers = query % 4 == 0 ? kAllLayers : MaskOf(query % 3);
    std::vector<Collider*> still;
    {
      // The body moves while this object lives. The same question is asked again after the block,
      // when the stillness is over, and the two lists must match in order too.
      const ColliderSet::Stillness stillness(moving);
      body.SetPosition(Within(7));
      body.SetLocalRotation(Euler(Within(180)));
      still = set.Overlapping(box, layers);
    }
    ASSERT_EQ(still, set.Overlapping(box, layers)) << "query " << query;
    found += still.size();
    foundTheBody |= std::ranges::any_of(
        still, [&](const Collider* collider) { return &collider->GetNode() == &body; });
  }
  EXPECT_GT(found, 100u);
  EXPECT_TRUE(foundTheBody);
}

TEST_F(QueryTest, AFastTriggerReportsWhatItSweepsOnce) {
  Collider& swept = Place({0, 0, 0}, 1).Add<SphereCollider>(0.1f);
  Collider& atTheEnd = Place({30, 0, 0}, 1).Add<SphereCollider>(0.1f);
  Place({0, 2, 0}, 1).Add<SphereCollider>(0.1f);
  Place({1, 0, 0}, 2).Add<SphereCollider>(0.1f);
  Collider& broom = Place({-27, 0, 0}).Add<BoxCollider>(Vec3(0.2f));
  broom.MakeTrigger(MaskOf(1));
  std::vector<Collider*> entered;
  broom.onTriggerEnter.Subscribe(owner, [&](Collider& other) { entered.push_back(&other); });

  // That is 57 units in 0.1 seconds, on average 570 a second. The broom overlaps a ball along 0.4
  // units, for less than a thousandth of a second, so looking at its place once a frame would miss
  // the first one.
  tween::LocalMoveX(broom.GetNode(), 30, 0.1f);
  Wait(0.5);
  // The other two balls stay out: one lies 2 above the path, the other is on layer 2, which the
  // trigger's mask leaves out.
  EXPECT_EQ(entered, (std::vector{&swept, &atTheEnd}));
}

}  // namespace
}  // namespace boltara
