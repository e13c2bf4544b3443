/*
 * Pins down what a signal does when its listeners change in mid-raise, how game time and real time
 * part over a pause, and that angles survive the trip through a rotation.
 */
#include "engine/core/signal.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

using CoreTest = EngineTest;

TEST_F(CoreTest, ASignalMayBeEditedWhileItIsRaised) {
  Signal<> signal;
  std::string calls;
  Subscription second;
  // The callback goes on using its captures after first.Cancel(), so the signal must keep a
  // running callback alive.
  Subscription first = signal.Subscribe(owner, [&] {
    calls += "a";
    first.Cancel();
    second.Cancel();
    signal.Subscribe(owner, [&] { calls += "d"; });
  });
  second = signal.Subscribe(owner, [&] { calls += "b"; });
  signal.Subscribe(owner, [&] { calls += "c"; });
  {
    const Object shortLived;
    signal.Subscribe(shortLived, [&] { calls += "x"; });
  }

  signal.Raise();
  signal.Raise();

  // The first raise gives a and c, as b is cancelled and d came too late; the second gives c and
  // d. The x went with its owner.
  EXPECT_EQ(calls, "accd");
}

TEST_F(CoreTest, GameTimeStandsStillInTheBackgroundAndRealTimeDoesNot) {
  Wait(1);
  engine->SetPaused(true);
  clock.Advance(600);
  engine->SetPaused(false);
  Wait(1);

  EXPECT_NEAR(Time::Now(), 2, 1e-6);
  EXPECT_NEAR(Time::Real(), 602, 1e-6);
}

TEST(MathTest, EulerAnglesComeBackFromTheirRotation) {
  // At a pitch of 90, yaw and roll turn about the same axis; the whole turn is expected back as
  // yaw.
  for (const Vec3& angles : {Vec3(12, 0, 0), Vec3(-40, 130, 75), Vec3(90, 30, 0)}) {
    EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.05f);
  }
  EXPECT_LT((Euler({12, 0, 0}) * kForward).y, 0) << "a positive pitch looks down";
}

}  // namespace
}  // namespace boltara
