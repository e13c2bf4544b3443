/*
 * Queues finger events and checks what each frame reports, including taps quicker than a frame and
 * fingers cut off by a pause.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace boltara {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TwoTapsBetweenFramesTakeFourFrames) {
  for (const float x : {10.0f, 50.0f}) {
    Input::QueueDown(0, {x, 0});
    Input::QueueUp(0, {x + 1, 0});
  }
  // Each tap is spread over a down frame and an up frame; merged into one, its press could not be
  // seen as held.
  for (const float x : {10.0f, 50.0f}) {
    Step();
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition().x, x);
    Step();
    EXPECT_TRUE(Input::PointerUp() && !Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition().x, x + 1);
  }
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MovesAddUpAndOnlyTheFirstFingerIsThePointer) {
  Input::QueueDown(4, {0, 0});
  Input::QueueDown(7, {100, 100});
  Step();
  Input::QueueMove(7, {110, 100});
  Input::QueueMove(7, {130, 90});
  Step();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Moved);
  // Both moves fall in one frame, so x goes from 100 to 130 and y from 100 to 90.
  EXPECT_EQ(Input::Touches()[1].delta, Vec2(30, -10));

  Input::QueueUp(4, {0, 0});
  Step(2);
  EXPECT_EQ(Input::TouchCount(), 1);
  // Finger 7 is still down but is not promoted to pointer, whose last position stays.
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vec2(0, 0));
}

TEST_F(InputTest, APauseCancelsFingersAndTheirLateEventsAreDropped) {
  Input::QueueDown(0, {5, 5});
  Step();
  engine->SetPaused(true);
  engine->SetPaused(false);
  // The pause has already ended finger 0, so this must not turn Cancelled into an ordinary
  // release.
  Input::QueueUp(0, {5, 5});
  Step();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Cancelled);
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace boltara
