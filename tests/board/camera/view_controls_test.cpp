/*
 * Drives the view controls with queued touches and stepped frames, and checks how the model turns,
 * how the zoom changes and which panes are seen through. The fixture puts a camera, a stub game
 * and a drag surface under the kept-alive root and steps once before a test begins. Drag leaves
 * the finger down; a test that wants it released calls Lift.
 */
#include "board/camera/rotate_handle.h"
#include "board/camera/transparent_object_handle.h"
#include "board/camera/zoom_handle.h"
#include "board/contracts/layer_mask_config.h"
#include "board/contracts/obstacle_contracts.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

class FakeGame : public Component, public IGameController {
 public:
  GameState State() const override { return _state; }
  void SetState(GameState state) override { _state = state; }
  bool IsFirstMove() const override { return false; }
  void Win() override {}
  void Die() override {}
  void Lose() override {}

 private:
  GameState _state = GameState::Playing;
};

class Pane : public Component, public ITransparentable {
 public:
  bool CanTransparent() const override { return canTransparent; }
  void ShowTransparent() override { isSeeThrough = true; }
  void HideTransparent() override { isSeeThrough = false; }

  bool canTransparent = true;
  bool isSeeThrough = false;
};

class ViewControlsTest : public EngineTest {
 protected:
  ViewControlsTest() {
    EventSystem::Start();
    root.AddChild().Add<Camera>();
    Services::Create<RotateHandleConfig>();
    Services::Set<IGameController>(root.Add<FakeGame>());
    Node& surface = root.AddChild();
    surface.Add<Canvas>();
    surface.Add<Image>();
    Services::Set<IDragHandle>(surface.Add<DragHandle>());
    root.Add<RotateHandle>().SetRoot(model);
    Step();
  }

  Pane& AddPane(float z) {
    Node& node = root.AddChild();
    node.SetPosition({0, 0, z});
    node.SetLayer(LayerMaskConfig::DYNAMIC_OBSTACLE_LAYER);
    node.Add<BoxCollider>();
    return node.Add<Pane>();
  }
  void Drag(Vec2 by) {
    Input::QueueDown(0, middle);
    Step();
    Input::QueueMove(0, middle + by);
    Step();
  }
  void Lift() {
    Input::QueueUp(0, Input::PointerPosition());
    Step();
  }
  // In degrees, over so many frames.
  float TurnIn(int frames) {
    const Vec3 before = model.Forward();
    Step(frames);
    // Two unit vectors d apart enclose 2 * asin(d / 2): a distance of 1 is 60 degrees. The result
    // has no sign, so direction is checked apart.
    return glm::degrees(2 * std::asin(glm::distance(before, model.Forward()) / 2));
  }

  Node& root = Scenes::KeepAlive();
  Node& model = root.AddChild();
  const Vec2 middle = Screen::Size() / 2.0f;
};

TEST_F(ViewControlsTest, TheNearSideFollowsTheFingerAndRunsOut) {
  Drag({100, 0});
  EXPECT_GT((-model.Forward()).x, 0);
  Lift();
  // 100 pixels at 0.03 make 3 degrees; three factors of 0.85, one for each step since the move was
  // queued, leave 1.84.
  EXPECT_NEAR(TurnIn(1), 100 * 0.03f * std::pow(0.85f, 3), 0.01f);
  Wait(1);
  EXPECT_EQ(TurnIn(10), 0);

  Drag({0, 1000});
  EXPECT_GT((-model.Forward()).y, 0);
  model.SetLocalRotation(Quat());
  // Uncapped, 1000 pixels would give 30 degrees, still 21.7 after two factors of 0.85, so 15 is
  // the most a frame may turn.
  EXPECT_NEAR(TurnIn(1), 15, 0.01f);
  IGameController::Service().SetState(GameState::OfferRevive);
  EXPECT_EQ(TurnIn(1), 0);
}

TEST_F(ViewControlsTest, AModelThatIsLeftAloneTurnsByItself) {
  EXPECT_EQ(TurnIn(290), 0);
  Step(20);
  // The 20 steps run past the end of the wait, so that all 60 measured frames turn, by a sixth of
  // a degree each.
  EXPECT_NEAR(TurnIn(60), 10, 0.1f);
  Drag({12, 0});
  Lift();
  Wait(1);
  EXPECT_EQ(TurnIn(60), 0);
}

TEST_F(ViewControlsTest, PinchWheelAndSliderZoomWithinTheLimits) {
  Node& node = root.AddChild();
  Slider& slider = node.Add<Slider>();
  float zoom = 0;
  node.Add<ZoomHandle>().OnZoom().Subscribe(owner, [&](float value) { zoom = value; });
  Step();
  EXPECT_EQ(zoom, 1);

  Input::QueueDown(1, middle - Vec2(50, 0));
  // The second finger rests 50 pixels left of the middle, so the gap grows from 50 to 150: 100
  // pixels add 0.1 to the zoom.
  Drag({100, 0});
  EXPECT_FLOAT_EQ(zoom, 1.1f);
  Input::QueuePinch(5000);
  Step();
  EXPECT_EQ(zoom, 2);
  slider.SetValue(0);
  EXPECT_EQ(zoom, 0.8f);
}

TEST_F(ViewControlsTest, AStillFingerSeesThroughTheNearestBodyThatAllowsIt) {
  auto& handle = root.Add<TransparentObjectHandle>();
  const Pane& far = AddPane(9);
  const Pane& near = AddPane(7);
  // The nearest pane refuses, so the one at 7 has to be found behind it.
  AddPane(5).canTransparent = false;

  Drag({29, 0});
  EXPECT_FALSE(near.isSeeThrough);
  Wait(0.1);
  EXPECT_TRUE(near.isSeeThrough);
  EXPECT_FALSE(far.isSeeThrough);
  Lift();
  EXPECT_FALSE(near.isSeeThrough);

  // One pixel more than the 29 above makes it a drag, however long it is then held.
  Drag({30, 0});
  Wait(0.2);
  EXPECT_FALSE(near.isSeeThrough);
  Lift();

  Drag({});
  handle.Interrupt();
  Wait(0.2);
  EXPECT_FALSE(near.isSeeThrough);
}

}  // namespace
}  // namespace boltara
