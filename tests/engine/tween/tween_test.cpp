/*
 * Checks easing curves, single tweens and sequences by letting time run and reading the node's
 * position, scale, size or colour at chosen moments. Linear easing is used where a value is read
 * midway, so that it can be worked out by hand. Other tests follow how a tween ends, by
 * completing, by a kill or with its target, and what its callbacks and waiters then see.
 */
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/scene/scenes.h"
#include "engine/tween/curve.h"
#include "engine/tween/node_tweens.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

class TweenTest : public EngineTest {
 protected:
  float X() const { return node->LocalPosition().x; }

  Ref<Node> node = Scenes::KeepAlive().AddChild();
};

TEST(EaseTest, KnownValues) {
  // OutBack is sampled near its peak, about a tenth past the end, and OutBounce where its first
  // bounce comes back to 1.
  const struct {
    Ease ease;
    float t, value;
  } cases[] = {{Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
               {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutSine, 0.25f, 0.3827f},
               {Ease::OutBack, 0.58f, 1.1f},       {Ease::OutBounce, 2 / 2.75f, 1}};
  for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-3f);

  const Curve line = Curve::Polyline({{0, 1}, {2, 3}});
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(9), 3);
}

TEST_F(TweenTest, ARelativeYoyoGoesOutAndComesBack) {
  node->SetLocalPosition({5, 0, 0});
  // Each direction counts as one loop, so two loops of one second go from 5 to 15 and back.
  const Tween tween = tween::LocalMoveX(*node, 10, 1).SetRelative().SetLoops(2, Loop::Yoyo);

  Wait(1);
  EXPECT_NEAR(X(), 15, 1e-3f);
  Wait(1);
  EXPECT_EQ(X(), 5);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnOnEveryPass) {
  std::vector<float> seen;
  // The joined scale starts with the move but lasts until 1 second, so the callback waits for it
  // and sees 10 * 2. The last move runs from 1 to 1.5: at 1.25 it is halfway from 10 to 4, and
  // both passes are over after 3 seconds.
  Sequence(*node)
      .Append(tween::LocalMoveX(*node, 10, 0.5f))
      .Join(tween::Scale(*node, 2, 1))
      .AppendCallback([&] { seen.push_back(X() * node->LocalScale().x); })
      .Append(tween::LocalMoveX(*node, 4, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2);

  Wait(1.25);
  EXPECT_NEAR(X(), 7, 1e-3f);
  Wait(2);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(seen, (std::vector<float>{20, 20}));
  EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenTest, ASequenceWaitsInsertsAndIsAwaitedOrKilledAsOne) {
  std::string trace;
  const auto build = [&] {
    // In seconds: move from 0 to 1, callback at 0.5, pause until 2, scale from 1.5 to 2.5. The
    // inserted scale outlasts the pause, so the sequence lasts 2.5.
    return Sequence(*node)
        .Append(tween::LocalMoveX(*node, 10, 1).SetEase(Ease::Linear))
        .AppendInterval(1)
        .InsertCallback(0.5f, [&] { trace += "half "; })
        .Insert(1.5f, tween::Scale(*node, 3, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { trace += "end "; });
  };
  const auto await = [&](Sequence sequence) {
    // The sequence is captured by value, since the parameter is gone by the time the routine
    // resumes.
    node->Run([&trace, sequence]() -> Task<> {
      co_await sequence;
      trace += "resumed ";
    });
  };

  await(build());
  Wait(1.25);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(node->LocalScale().x, 1);
  Wait(0.75);
  EXPECT_NEAR(node->LocalScale().x, 2, 1e-3f);
  Wait(0.5);
  EXPECT_EQ(trace, "half end resumed ");
  EXPECT_EQ(node->LocalScale().x, 3);

  trace.clear();
  node->SetLocalPosition({});
  await(build());
  Wait(0.25);
  // Killed at 0.25, before the inserted callback: the position stays at 2.5 and the waiter still
  // resumes.
  tween::Kill(*node);
  Wait(2);
  EXPECT_NEAR(X(), 2.5f, 1e-3f);
  EXPECT_EQ(trace, "resumed ");
  EXPECT_EQ(tween::Count(), 0);
}

// A waiter on OnComplete needs to know when the tween was killed instead, since that never calls.
TEST_F(TweenTest, ATargetIsTweeningUntilItsTweenCompletesOrIsKilled) {
  Node& other = Scenes::KeepAlive().AddChild();
  bool completed = false;
  tween::LocalMoveX(*node, 10, 0.5f).OnComplete([&] {
    completed = true;
    EXPECT_FALSE(tween::IsTweening(*node)) << "still tweening in its own completion";
  });
  EXPECT_TRUE(tween::IsTweening(*node));
  EXPECT_FALSE(tween::IsTweening(other));
  Wait(0.6);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(tween::IsTweening(*node));

  completed = false;
  tween::LocalMoveX(*node, 0, 0.5f).OnComplete([&] { completed = true; });
  Wait(0.2);
  tween::Kill(*node);
  EXPECT_FALSE(tween::IsTweening(*node));
  Wait(0.5);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ALocalJumpHopsInItsParentAndASizeIgnoresTheAnchors) {
  Node& parent = Scenes::KeepAlive().AddChild();
  parent.SetLocalPosition({100, 0, 0});
  parent.UiRect().SetSize({200, 100});
  Node& hopper = parent.AddChild();
  Node& box = parent.AddChild();
  // Stretching with a margin of 10 gives 180 by 80 in the 200 by 100 parent, so halfway to 100 by
  // 50 is 140 by 65.
  box.UiRect().Stretch(10);
  Image& image = box.Add<Image>();

  tween::LocalJump(hopper, {4, 0, 0}, 2, 1, 1);
  tween::Size(box, {100, 50}, 1).SetEase(Ease::Linear);
  tween::Tint(image, Rgba::Hex(0xff0000), 1);
  Wait(0.5);
  // The hop's peak of 2 falls at half time, halfway to x = 4; at the end the parent's 100 makes it
  // 104 in world space.
  EXPECT_LT(glm::distance(hopper.LocalPosition(), Vec3(2, 2, 0)), 1e-3f);
  EXPECT_LT(glm::distance(box.UiRect().Size(), Vec2(140, 65)), 1e-2f);
  Wait(0.5);
  EXPECT_LT(glm::distance(hopper.Position(), Vec3(104, 0, 0)), 1e-3f);
  EXPECT_EQ(box.UiRect().Size(), Vec2(100, 50));
  EXPECT_EQ(image.color, Rgba::Hex(0xff0000));
}

TEST_F(TweenTest, AwaitingAKilledTweenResumesWithoutCompletingIt) {
  int resumed = 0;
  const auto await = [&](Tween tween) -> Task<> {
    co_await tween.OnComplete([] { ADD_FAILURE(); });
    ++resumed;
  };
  Node& other = Scenes::KeepAlive().AddChild();
  const Task<> killed = await(tween::LocalMoveX(*node, 10, 5));
  const Task<> orphaned = await(tween::Scale(other, 2, 5));

  // One tween ends by a kill and the other with its destroyed target; both waiters must resume.
  tween::Kill(*node);
  other.Destroy();
  Step(2);

  EXPECT_EQ(resumed, 2);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, AnglesTurnTheLongWayAndShakesEndWhereTheyBegan) {
  tween::LocalAngles(*node, {0, -270, 0}, 1).SetEase(Ease::Linear);
  tween::Shake(*node, 0.5f, Vec3(1));

  Step(3);
  EXPECT_NE(node->LocalPosition(), Vec3(0));
  Step(27);
  // 30 frames are half a second, so half of -270; the short way round would pass through 45
  // instead. The shake ends by then, exactly back at its start.
  EXPECT_NEAR(EulerAngles(node->LocalRotation()).y, -135, 0.01f);
  EXPECT_EQ(node->LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace boltara
