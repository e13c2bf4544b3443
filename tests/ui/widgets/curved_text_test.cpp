/*
 * Bends a line of text with three different components and reads the result from the glyph quads.
 * The fixture records where glyphs stand while the text is still straight, and the tests compare
 * against that. Bending shows up as a shift of a glyph's middle or as a lean of its lower edge.
 */
#include "ui/widgets/curved_text.h"

#include "engine/text/text.h"
#include "support/canvas_test.h"

namespace boltara {
namespace {

class CurvedTextTest : public CanvasTest {
 protected:
  Vec2 Middle(int glyph) const {
    // Corners 0 and 2 lie opposite each other, so their average is the middle even when the quad
    // is turned.
    const auto& corners = text.Geometry().quads.at(glyph).corners;
    return (corners[0] + corners[2]) / 2.0f;
  }
  // Anticlockwise, in degrees.
  float Lean(int glyph) const {
    const auto& corners = text.Geometry().quads.at(glyph).corners;
    const Vec2 right = corners[3] - corners[0];
    return glm::degrees(std::atan2(right.y, right.x));
  }

  Node& node = canvas.AddChild();
  Text& text = node.Add<Text>("HHHHH");
  // Must stay below text, as members are initialised in order and these measure it before any
  // curve is added.
  const Vec2 straight = Middle(2), straightLast = Middle(4);
};

TEST_F(CurvedTextTest, AnArchLiftsTheMiddleLeansTheEndsAndStopsAfterASecond) {
  node.Add<CurveTmp>();
  Wait(2);
  EXPECT_NEAR(Middle(2).y - straight.y, 15, 0.01f);
  EXPECT_NEAR(Lean(2), 0, 0.5f);
  EXPECT_GT(Lean(0), 5);
  EXPECT_LT(Lean(4), -5);

  // More than a second has passed, so the curve no longer follows and the new text stays flat.
  text.SetText("HHHHI");
  Wait(1);
  EXPECT_EQ(Lean(0), 0);
}

TEST_F(CurvedTextTest, AWarpWaitsOutAnEmptyTextAndBendsOnlyOnChange) {
  auto& warp = node.Add<CurveText>();
  warp.VertexCurve = {{{0, 1}, {1, 1}}};
  text.SetText("");
  // Asked twice while there is nothing to bend; the warp must still apply once the text has
  // glyphs.
  warp.DoWarpText();
  warp.DoWarpText();
  Step(5);
  text.SetText("HHHHH");
  Step(5);
  EXPECT_NEAR(Middle(2).y - straight.y, 100, 0.1f);

  // An unchanged warp must not cause new layouts, while a change of scale must take effect.
  const int layouts = text.LayoutCount();
  Step(30);
  EXPECT_EQ(text.LayoutCount(), layouts);
  warp.CurveScale = 0;
  Step(5);
  EXPECT_LT(glm::distance(Middle(4), straightLast), 0.01f);
}

TEST_F(CurvedTextTest, ACircleRunsClockwiseFromTheTopThroughEveryLayout) {
  const float capitalMiddle = straight.y - text.Geometry().quads[2].baseline;
  auto& circle = node.Add<CircularText>();
  // Makes the last glyph's distance from the middle a quarter of the circle, since arc = radius *
  // angle. It should then sit at the far right, leaning by -90 degrees.
  circle.SetRadius(straightLast.x / glm::radians(90.0f));
  text.SetText("0");
  text.SetText("HHHHH");
  const float reach = circle.Radius() + capitalMiddle;
  EXPECT_LT(glm::distance(Middle(2), Vec2(0, reach)), 1);
  EXPECT_LT(glm::distance(Middle(4), Vec2(reach, 0)), 0.1f);
  EXPECT_NEAR(Lean(4), -90, 0.1f);

  circle.SetEnabled(false);
  text.RebuildGeometry();
  EXPECT_EQ(Middle(4), straightLast);
}

}  // namespace
}  // namespace boltara
