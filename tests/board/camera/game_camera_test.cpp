#include "board/camera/game_camera.h"

#include "engine/render/screen.h"
#include "support/board_test.h"
#include "ui/helpers/canvas_bounder.h"

namespace boltara {
namespace {

class GameCameraTest : public OneColorBoardTest {
 protected:
  void Frame(float size) {
    Build([size](Node& node) {
      Wall(3)(node);
      node.Get<Level>()->boundsCollider = node.Add<BoxCollider>(Vec3(size));
    });
    IGameCamera::Service().PrepareIntro();
    Finish(IGameCamera::Service().PlayIntro());
    IGameCamera::Service().StartCameraFollowLevel();
    Wait(1);
  }
  static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); }
};

// The wall is 4.4 wide and high; its screws stand out a little before it.
constexpr float kWallEdge = 2.2f;
// The wall's corner, turned about the upright axis, reaches a little further than its edge.
constexpr float kTurningRoom = 40;

TEST_F(GameCameraTest, FramesTheModelInThePlayZoneWithinItsBounds) {
  Frame(2);
  EXPECT_EQ(Camera::Main()->FieldOfView(), GameCamera::MinSize);

  // Bounds larger than the model leave it as large as the zone allows.
  for (const float size : {6.0f, 7.0f, 8.0f}) {
    Frame(size);
    const CanvasBounder& zone = *Scenes::Find<GameCamera>()->playZone;
    EXPECT_NEAR(OnScreen({}).y, OnScreen(zone.GetCenterPosition()).y, 40) << size;
    EXPECT_NEAR(OnScreen(kRight * kWallEdge).x, OnScreen(zone.GetRightPosition()).x - kTurningRoom,
                kTurningRoom)
        << size;
  }
}

TEST_F(GameCameraTest, FramesAgainInAResizedWindow) {
  Frame(8);
  const CanvasBounder& zone = *Scenes::Find<GameCamera>()->playZone;
  Screen::Resize(900, 2700);
  Wait(0.2);
  EXPECT_NEAR(OnScreen(kRight * kWallEdge).x, OnScreen(zone.GetRightPosition()).x - kTurningRoom,
              kTurningRoom);
  Screen::Resize(1920, 1080);
  Wait(0.2);
  EXPECT_NEAR(OnScreen(-kUp * kWallEdge).y, OnScreen(zone.GetBotPosition()).y, 40);
}

TEST_F(GameCameraTest, ZoomsFromTheFramedViewAndEndsEveryShakeInPlace) {
  Frame(7);
  const Camera& camera = *Camera::Main();
  const float framed = camera.FieldOfView();
  Services::Get<IZoomHandle>().OnZoom().Raise(2);
  EXPECT_FLOAT_EQ(camera.FieldOfView(), framed / 2);

  const Vec3 place = camera.GetNode().Position();
  for (int shake = 0; shake < 3; ++shake) {
    IGameCamera::Service().Shake();
    Step(3);
    EXPECT_NE(camera.GetNode().Position(), place);
  }
  Wait(1);
  EXPECT_LT(glm::distance(camera.GetNode().Position(), place), 1e-5f);
}

}  // namespace
}  // namespace boltara
