/*
 * Checks where canvases place their nodes and what VisibleGraphics reports for them: order,
 * opacity, clipping and touches. The tests build small trees under the fixture's canvas or under
 * canvases of their own, let a frame pass where the layout or a tween needs it, and read the
 * result back. Images have short names, so that DrawOrder can spell the drawing order as one
 * string.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_clip.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/canvas_test.h"

namespace boltara {
namespace {

class CanvasTreeTest : public CanvasTest {
 protected:
  static Node& AddImage(Node& parent, std::string name, Vec2 position = {}) {
    Node& node = AddRect(parent, {100, 100}, position);
    node.SetName(std::move(name));
    node.Add<Image>();
    return node;
  }

  static std::string DrawOrder() {
    std::string names;
    for (const VisibleGraphic& it : VisibleGraphics()) names += it.graphic->GetNode().Name();
    return names;
  }

  const Vec2 middle = Screen::Size() / 2.0f;
};

TEST_F(CanvasTreeTest, AnOverlayIs1080WideUnlessThatLeavesTooLittleHeight) {
  // Screen size, then canvas size in units. 540 by 1170 at 1080 wide gives a height of 2340. 1280
  // by 960 would be only 810 high, so there the height is held at 1920 and the width grows to
  // 2560.
  const std::pair<Vec2, Vec2> cases[] = {{{540, 1170}, {1080, 2340}},
                                         {{720, 1280}, {1080, 1920}},
                                         {{1440, 3360}, {1080, 2520}},
                                         {{1280, 960}, {2560, 1920}}};
  for (const auto& [screen, units] : cases) {
    Screen::Resize(screen.x, screen.y);
    Step();
    EXPECT_LT(glm::distance(canvas.UiRect().Size(), units), 0.01f) << screen.x;
    EXPECT_LT(glm::length(canvas.UiRect().WorldRect().min), 0.01f) << screen.x;
    EXPECT_LT(glm::distance(canvas.UiRect().WorldRect().max, screen), 0.01f) << screen.x;
  }
}

TEST_F(CanvasTreeTest, ACanvasBeforeACameraKeepsItsPlaceOnTheScreen) {
  Camera& camera = Scenes::KeepAlive().AddChild().Add<Camera>();
  canvas.Get<Canvas>()->SetCamera(camera, 20);
  const Node& hole = AddImage(canvas, "h", {200, -700});
  // The third number is the depth: the canvas lies 20 in front of the camera.
  const Vec3 expected(middle + Vec2(200, -700), 20);

  // No frame passes before the check, so the position has to follow the new field of view at once.
  camera.SetFieldOfView(25);
  EXPECT_LT(glm::distance(camera.WorldToScreenPoint(hole.Position()), expected), 0.05f);

  camera.GetNode().SetPosition({3, 40, -150});
  camera.GetNode().SetRotation(Euler({20, 30, 0}));
  Step();
  EXPECT_LT(glm::distance(camera.WorldToScreenPoint(hole.Position()), expected), 0.05f);
  EXPECT_LT(glm::distance(VisibleGraphics().at(0).screenRect.Center(), Vec2(expected)), 0.05f);
}

TEST_F(CanvasTreeTest, ARayFromTheCameraThroughAnOverlayNodeMeetsWhereItIsDrawn) {
  Camera& camera = Scenes::KeepAlive().AddChild().Add<Camera>();
  camera.GetNode().SetPosition({3, 40, -150});
  camera.GetNode().SetRotation(Euler({20, 30, 0}));
  const Node& bar = AddImage(canvas, "bar", {300, 800});
  Step();

  // In an overlay a node's world position is its point on the screen.
  const Vec2 screenPoint(bar.Position());
  EXPECT_LT(glm::distance(VisibleGraphics().at(0).screenRect.Center(), screenPoint), 0.01f);
  // The distance of 15 is arbitrary, as every point along the ray projects to the same place.
  const Vec3 along = camera.ScreenPointToRay(screenPoint).At(15);
  EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(along)), screenPoint), 0.01f);
  EXPECT_GT(screenPoint.y, middle.y);
}

TEST_F(CanvasTreeTest, DrawsByKindOfCanvasThenSortOrderThenTree) {
  Node& c = AddImage(canvas, "c");
  // The last letter although it is added early and sits below "c": its canvas overrides the
  // sorting with 9.
  AddImage(c, "f").Add<Canvas>(9).overrideSorting = true;
  // Without overrideSorting the 99 has no effect, and the image keeps its place in the tree.
  AddImage(c, "d").Add<Canvas>(99);
  AddImage(canvas, "x").SetActive(false);
  AddImage(canvas, "y").Get<Image>()->SetEnabled(false);
  AddImage(Scenes::KeepAlive().AddChild().Add<Canvas>(5).GetNode(), "e");
  AddImage(Scenes::KeepAlive().AddChild().Add<Canvas>(-1).GetNode(), "b");
  // Drawn first despite its order of 50, since a canvas before a camera comes under the overlays.
  Canvas& inScene = Scenes::KeepAlive().AddChild().Add<Canvas>(50);
  inScene.SetCamera(Scenes::KeepAlive().AddChild().Add<Camera>(), 10);
  AddImage(inScene.GetNode(), "a");

  EXPECT_EQ(DrawOrder(), "abcdef");
}

TEST_F(CanvasTreeTest, GroupsAndCrossFadesMultiply) {
  CanvasGroup& outer = canvas.AddChild().Add<CanvasGroup>();
  Node& node = AddImage(outer.GetNode(), "i");
  node.Add<CanvasGroup>().alpha = 0.5f;
  tween::Fade(outer, 0, 1);
  Wait(1.1);
  // Faded to nothing it is no longer drawn, yet it still takes touches; only blocksRaycasts turns
  // those off.
  EXPECT_FALSE(VisibleGraphics().at(0).IsDrawn());
  EXPECT_TRUE(VisibleGraphics().at(0).takesTouches);

  outer.alpha = 0.5f;
  outer.blocksRaycasts = false;
  Time::SetScale(0);
  // The last argument lets the fade run while the time scale is 0. After 30 frames it is halfway,
  // so the alpha is 0.5 for the outer group, times 0.5 for the inner, times 0.5 for the fade:
  // 0.125.
  node.Get<Image>()->CrossFadeAlpha(0, 1, true);
  Step(30);
  EXPECT_NEAR(VisibleGraphics().at(0).alpha, 0.125f, 0.01f);
  EXPECT_FALSE(VisibleGraphics().at(0).takesTouches);
}

TEST_F(CanvasTreeTest, AClipCullsAndLimitsTouchesToTheTurnedRectangle) {
  // The window reaches 200 to each side and 50 up and down. "x" spans 150 to 250 above the middle
  // and is culled by it, while "y" lies off the screen.
  Node& window = AddRect(canvas, {400, 100});
  window.Add<RectClip>();
  AddImage(window, "a").SetLocalRotation(Euler({0, 0, 45}));
  AddImage(window, "x", {0, 200});
  AddImage(canvas, "y", {2000, 0});
  ASSERT_EQ(DrawOrder(), "a");

  const VisibleGraphic diamond = VisibleGraphics()[0];
  // The turned square reaches 50 times the root of 2, about 70.7, along each axis. (65, 0) is
  // inside; (45, 45) adds up to 90 and is outside, though within the box around it; (0, 65) is in
  // the diamond but above the window.
  EXPECT_TRUE(diamond.Contains(middle + Vec2(65, 0)));
  EXPECT_FALSE(diamond.Contains(middle + Vec2(45, 45)));
  EXPECT_FALSE(diamond.Contains(middle + Vec2(0, 65)));
}

}  // namespace
}  // namespace boltara
