/*
 * Checks that a camera's conversions, rays, view matrices and visibility test describe one and the
 * same picture, and which camera counts as the main one. The screen is twice as high as wide and
 * the camera is moved and tilted, so a mix-up of axes or a forgotten pose shows in the numbers.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

class CameraTest : public EngineTest {
 protected:
  CameraTest() {
    Screen::Resize(1000, 2000);
    camera.GetNode().SetPosition({0, 4, -16.5f});
    camera.GetNode().SetRotation(Euler({12, 20, 0}));
  }

  Camera& camera = Scenes::KeepAlive().AddChild().Add<Camera>();
};

TEST_F(CameraTest, ConversionsRaysAndTheDrawnPictureAgree) {
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 point = camera.ViewportToWorldPoint({Vec2(250, 1500) / Screen::Size(), 10});
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint(point), {250, 1500, 10}), 0.01f);

    const Ray ray = camera.ScreenPointToRay({250, 1500});
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.001f);
    // A ray starts on the near plane, not at the camera's own position.
    EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.nearClip, 0.001f);

    const Viewpoint viewpoint = camera.GetViewpoint();
    const Vec4 clip = viewpoint.projection * viewpoint.view * Vec4(point, 1);
    // The pixel is at 0.25 and 0.75 of the screen, and 2 * 0.25 - 1 = -0.5 and 2 * 0.75 - 1 = 0.5
    // in clip space, with y upwards.
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w, {-0.5f, 0.5f}), 0.001f);
  }
}

TEST_F(CameraTest, TheFieldOfViewIsVertical) {
  camera.SetFieldOfView(90);
  // The height is 2 * 3 * tan(45) = 6, and the width is half of it, as on the screen.
  EXPECT_LT(glm::distance(camera.ViewSizeAt(3), {3, 6}), 0.001f);
}

TEST_F(CameraTest, SeesWhatTouchesItsFrustum) {
  const auto sees = [&](Vec3 viewportPoint) {
    return camera.Sees(Bounds::Around(camera.ViewportToWorldPoint(viewportPoint), Vec3(1)));
  };
  EXPECT_TRUE(sees({0.5f, 0.5f, 10}));
  // The centre is just outside the right edge, but the box around it reaches into the picture.
  EXPECT_TRUE(sees({1.05f, 0.5f, 10}));
  EXPECT_FALSE(sees({1.5f, 0.5f, 10}));
  EXPECT_FALSE(sees({0.5f, -0.3f, 10}));
  EXPECT_FALSE(sees({0.5f, 0.5f, -5}));
  EXPECT_FALSE(sees({0.5f, 0.5f, camera.farClip + 5}));
}

TEST_F(CameraTest, TheMainCameraIsTheNewestThatIsOnAndNoOverlay) {
  Camera& second = Scenes::KeepAlive().AddChild().Add<Camera>();
  EXPECT_EQ(Camera::Main(), &second);
  second.overlayLayer = 5;
  EXPECT_EQ(Camera::Main(), &camera);
  camera.GetNode().SetActive(false);
  // The second camera is still on, but an overlay does not step in as the main one.
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace boltara
