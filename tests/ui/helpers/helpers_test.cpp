/*
 * Checks small canvas helpers on a bare scene that holds one world node and one canvas. Each test
 * adds what it needs, steps or waits when the helper works over frames, and compares positions or
 * displayed text with values worked out from the screen size, the camera or the frame time.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "support/engine_test.h"
#include "ui/helpers/canvas_bounder.h"
#include "ui/helpers/canvas_positioning.h"
#include "ui/helpers/fps_display.h"
#include "ui/helpers/notification_seed.h"
#include "ui/helpers/scroll_helpers.h"
#include "ui/helpers/timer_counter.h"

namespace boltara {

namespace {

struct UiHelpersTest : EngineTest {
  Node& world = Scenes::KeepAlive().AddChild("World");
  Node& screen = world.AddChild("Canvas");
  Canvas& canvas = screen.Add<Canvas>();
};

TEST_F(UiHelpersTest, ABounderReportsItsAreaInTheWorld) {
  Screen::Resize(540, 1080);
  auto& camera = world.AddChild().Add<Camera>();
  camera.orthographic = true;
  // Four units up and, on a screen half as wide as high, two to the side. The area from the middle
  // to the top right corner is then (0, 0) to (2, 4) in the world.
  camera.orthographicSize = 4;
  Node& area = screen.AddChild();
  area.UiRect().SetAnchors({0.5f, 0.5f}, {1, 1});
  auto& bounder = area.Add<CanvasBounder>();
  bounder.BuildMarkers();
  Step();

  EXPECT_NEAR(glm::distance(bounder.GetBounds().max, {2, 4, 0}), 0, 1e-3);
  EXPECT_NEAR(glm::length(bounder.GetBounds().min), 0, 1e-3);
  // This one is in pixels: the middle of the right half is at 405 and the top at 1080.
  EXPECT_NEAR(glm::distance(bounder.GetTopPosition(), {405, 1080, 0}), 0, 1e-2);
  // (1, 2) is the middle of the area in the world, and the depth of 5 must make no difference.
  const Vec3 onCanvas = CanvasPositioningExtensions::WorldToCanvasPosition(canvas, {1, 2, 5});
  EXPECT_NEAR(glm::distance(onCanvas, area.LocalPosition()), 0, 1e-2);
  // The world node has no markers, which gives an empty area, not a failure.
  EXPECT_EQ(world.Add<CanvasBounder>().GetSize(), Vec2(0));
}

// Serves as the timer's source and the badge's condition at once, so a single value drives both.
struct Countdown : TimerCounter, INotificationCondition {
  TimeSpan GetTime() const override { return left; }
  bool CanNoti() const override { return left < TimeSpan(); }

  TimeSpan left = TimeSpan::FromMinutes(26 * 60 + 5);
};

TEST_F(UiHelpersTest, TimersAndRedDotsRefreshOnEverySixtiethFrame) {
  // The refresh follows the shared frame count: 30 frames here and 30 after the components are
  // added make 60. Counted from their own start, they would still show the old state at the end.
  Step(30);
  const Text& text = screen.Add<Text>();
  auto& countdown = screen.Add<Countdown>();
  auto& badge = screen.Add<NotificationSeed>();
  badge.seed = screen.AddChild();
  badge.seed->SetActive(false);
  badge.Init(countdown);

  countdown.left = TimeSpan::FromHours(-2);
  Step(29);
  EXPECT_EQ(text.GetText(), "1d 2h");
  EXPECT_FALSE(badge.seed->IsActiveSelf());
  Step();
  // Time that has run out shows as zero, not as a negative span.
  EXPECT_EQ(text.GetText(), "0d 0h");
  EXPECT_TRUE(badge.seed->IsActiveSelf());
}

TEST_F(UiHelpersTest, ScrollingLeavesAListThatFitsAlone) {
  Node& view = screen.AddChild();
  view.UiRect().SetSize({100, 400}).SetPivot({0.5f, 1});
  auto& list = view.Add<ScrollView>();
  Node& content = list.BuildContent(kAxisY);
  Node& item = content.AddChild();
  item.UiRect().SetAnchor({0.5f, 1}).SetSize({100, 100}).SetAnchoredPosition({0, -250});

  // Content as high as the view has nowhere to scroll, so centring the item must leave it in
  // place.
  content.UiRect().SetHeight(400);
  ScrollRectExtensions::ScrollToCenter(&list, &item);
  EXPECT_EQ(content.UiRect().AnchoredPosition().y, 0);

  content.UiRect().SetHeight(1400);
  ScrollRectExtensions::ScrollTo(&list, &item);
  // The list can now travel 1400 - 400 = 1000, and 0.7 is 300 below the top, as 1 is the top.
  EXPECT_NEAR(list.NormalizedPosition().y, 0.7f, 1e-4);
}

TEST_F(UiHelpersTest, TheFrameTimeSettles) {
  Node& node = world.AddChild();
  node.Add<FPSDisplay>();
  Wait(2);
  // One frame at 60 per second lasts 1000 / 60 = 16.7 ms.
  EXPECT_EQ(node.GetInChildren<Text>()->GetText(), "16.7 ms (60 fps)");
}

}  // namespace

}  // namespace boltara
