/*
 * Places children of known size in a 340 by 400 parent, steps frames and compares their rounded
 * places with results worked out by hand. Most tests then change a setting or a child and step
 * again, since the layouts have to follow later changes as well as the first build. The last test
 * goes through the screen's safe area instead.
 */
#include "engine/canvas/grid_layout_group.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "support/ui_test.h"
#include "ui/layout/grid_layout_advanced.h"
#include "ui/layout/safe_area.h"
#include "ui/layout/ui_anchor.h"

namespace boltara {
namespace {

class LayoutTest : public UiTest {
 protected:
  LayoutTest() { parent.UiRect().SetSize({340, 400}); }

  Node& AddChild(Vec2 size = Vec2(100)) {
    Node& child = parent.AddChild();
    child.UiRect().SetSize(size);
    return child;
  }

  // x and y from the parent's top left, then the size.
  Vec4 PlaceOf(int index) {
    const Rect outer = parent.UiRect().WorldRect();
    const Rect rect = parent.Children()[index]->UiRect().WorldRect();
    // World y grows upwards, so the top edges are subtracted this way round to count downwards.
    // Rounding hides small float errors.
    return glm::round(Vec4(rect.min.x - outer.min.x, outer.max.y - rect.max.y, rect.Size()));
  }

  // Initialised before the constructor body runs, which sets its size.
  Node& parent = canvas->AddChild();
};

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndSkipsWhatIsHiddenOrIgnored) {
  parent.Add<RowLayout>(10).padding = Padding::All(20);
  AddChild();
  AddChild().SetActive(false);
  AddChild().Add<LayoutElement>().ignoreLayout = true;
  AddChild({50, 50});
  Step();
  // The two that count take 100 + 10 + 50 = 160 of the 300 inside the padding. Half of the spare
  // 140 goes in front: 20 + 70 = 90.
  EXPECT_EQ(PlaceOf(0), Vec4(90, 150, 100, 100));
  EXPECT_EQ(PlaceOf(3), Vec4(200, 175, 50, 50));

  parent.Children()[3]->Add<LayoutElement>().flexible = {1, 1};
  Step();
  EXPECT_EQ(PlaceOf(0), Vec4(20, 150, 100, 100));
  // A flexible child takes all that is left: 300 - 100 - 10 = 190 across and 400 - 40 = 360 down.
  EXPECT_EQ(PlaceOf(3), Vec4(130, 20, 190, 360));

  parent.Children()[0]->UiRect().SetAnchoredPosition({0, 0});
  Step();
  // Moving a child does not by itself start a new layout. Its middle stays on the parent's left
  // edge until Rebuild is called.
  EXPECT_EQ(PlaceOf(0).x, -50) << "An animated child is left alone";
  Layout::Rebuild(parent);
  EXPECT_EQ(PlaceOf(0).x, 20);
}

TEST_F(LayoutTest, AColumnGrowsAndShrinksWithItsWrappedTextInOneFrame) {
  parent.Add<ColumnLayout>().stretch = true;
  parent.Add<ContentSize>(false, true);
  Node& line = AddChild();
  line.Add<ContentSize>();
  auto& text = line.Add<Text>("one two three four five six seven eight", TextFormat{.wrap = true});
  AddChild();
  Step();
  const float tall = parent.UiRect().Size().y;
  // The text's height depends on the width that the column gives it, and the parent's height on
  // the text, yet one frame must settle both.
  EXPECT_FLOAT_EQ(tall, text.PreferredHeight(340) + 100);
  text.SetText("one");
  Step();
  EXPECT_LT(parent.UiRect().Size().y, tall - 100);
}

TEST_F(LayoutTest, AGridCentresItsLastLine) {
  auto& grid = parent.Add<GridLayoutGroup>();
  grid.spacing = Vec2(20);
  grid.childAlignment = ChildAlignment::UpperCenter;
  for (int i = 0; i < 5; ++i) AddChild({1, 1});
  Step();
  EXPECT_EQ(PlaceOf(2), Vec4(240, 0, 100, 100));
  // The last two cells take 220 of 340, so they start at (340 - 220) / 2 = 60. The children's own
  // size of 1 is replaced by the cell's.
  EXPECT_EQ(PlaceOf(3), Vec4(60, 120, 100, 100));

  grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
  grid.startAxis = kAxisY;
  grid.startCorner = GridLayoutGroup::Corner::UpperRight;
  Step();
  // Columns now fill downwards from the right: items 0 and 1 on the right, 2 and 3 in the middle,
  // 4 at the top left.
  EXPECT_EQ(PlaceOf(1), Vec4(240, 120, 100, 100));
  EXPECT_EQ(PlaceOf(4), Vec4(0, 0, 100, 100));
}

TEST_F(LayoutTest, TheAdvancedGridSizesItsCellsAndItself) {
  auto& grid = parent.Add<GridLayoutAdvanced>();
  grid.Spacing = 20;
  grid.CellAspectRatio = 2;
  grid.childAlignment = ChildAlignment::UpperCenter;
  for (int i = 0; i < 7; ++i) AddChild();
  Step();
  // Three cells of (340 - 40) / 3 = 100 fit across, each 50 high at a ratio of 2. Seven items need
  // three lines: 3 * 50 + 2 * 20 = 190.
  EXPECT_EQ(parent.UiRect().Size(), Vec2(340, 190));
  EXPECT_EQ(PlaceOf(6), Vec4(120, 140, 100, 50));

  grid.direction = GridLayoutAdvanced::BasicDirection::Horizontal;
  grid.CellsPerLine = 0;
  grid.CellAspectRatio = 0.05f;
  Step();
  // Zero cells per line acts as one, so item 1 begins the second line at 234 + 20 = 254. The width
  // is a tenth of the 2340 height, so the ratio of 0.05 was raised to 0.1.
  EXPECT_EQ(PlaceOf(1), Vec4(254, 0, 234, 2340));
}

TEST_F(LayoutTest, TheSafeAreaFollowsTheScreenWithinASecond) {
  parent.Add<SafeArea>();
  Node& corner = AddChild();
  corner.Add<UIAnchor>(UIAnchor::AnchorType::BotRight);
  Screen::SetSafeArea({{30, 100}, {1050, 2240}});
  Step(60);
  // Only the top and bottom insets count: 2240 - 100 = 2140, while the width stays 1080 despite
  // the insets at the sides.
  EXPECT_EQ(glm::round(parent.UiRect().Size()), Vec2(1080, 2140));
  EXPECT_EQ(glm::round(ScreenCenterOf(corner)), Vec2(1080, 100));
  EXPECT_EQ(corner.Name(), "*BotRight*");
}

}  // namespace
}  // namespace boltara
