/*
 * Checks which colour BoxColorChooser gives the next box, from the screws in the ledger, the boxes
 * already there and the free holes. Lay builds a board of coloured groups, some of them behind
 * white screws, and fills the ledger from it; First then asks a new chooser. Where chance decides,
 * a test asks many times and looks at the set or the count of the answers.
 */
#include "board/generator/box_color_chooser.h"

#include "board/generator/color_ledger.h"
#include "support/board_test.h"

namespace boltara {
namespace {

using enum eColorType;

class BoxColorChooserTest : public OneColorBoardTest {
 protected:
  struct Group {
    eColorType color;
    int screws;
    // How many white screws must go first.
    int depth = 0;
  };

  // Gives each group a height of its own, so that it is covered by its own white slab and no
  // other. The colours are noted in the order in which the screws are made: {Blue, 3, 2} adds
  // three blues, then two whites.
  void Lay(const std::vector<Group>& groups) {
    Colors colors;
    Build([&](Node& node) {
      Level& made = BuildEmptyLevel(node);
      const auto addSlab = [&](Vec3 position, int screws, eColorType color) {
        Node& slab = AddPart(made, position, {20, 0.8f, 0.2f});
        for (int i = 0; i < screws; ++i) AddScrew(slab, {i * 0.5f, 0, -0.1f});
        colors.insert(colors.end(), screws, color);
      };
      for (float y = 0; const Group& group : groups) {
        addSlab({0, y, 0}, group.screws, group.color);
        if (group.depth > 0) addSlab({0, y, -0.35f}, group.depth, White);
        ++y;
      }
    });
    // Relies on Screw(i) counting in the order of building. The ledger comes after the colours, as
    // it is filled from the screws.
    for (size_t i = 0; i < colors.size(); ++i) Screw(static_cast<int>(i)).SetColor(colors[i]);
    ledger.Reset(level->Screws());
  }

  // A new chooser each time, so that no earlier choice limits the depth of this one.
  eColorType First(const BoxSituation& situation) {
    return BoxColorChooser().Choose(ledger, situation);
  }

  ColorLedger ledger;
};

TEST_F(BoxColorChooserTest, AColourWithMoreThanTwiceItsShareComesFirst) {
  Lay({{Red, 15}, {Blue, 3}, {Green, 3}});
  // 21 screws in three colours make a share of 7, and 15 is more than twice that.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(First({.freeHoles = 4}), Red);
  EXPECT_NE(First({.boxColors = {Red}}), Red);
  EXPECT_EQ(First({.rescueColor = Green}), Green);

  // Three reds now have a box, which leaves 12 of 18. The share is 6, and 12 is exactly twice
  // that, not more, so red loses its precedence and all three colours turn up.
  ledger.Provide(Red, 3);
  std::set<eColorType> chosen;
  for (int i = 0; i < 40; ++i) chosen.insert(First({.freeHoles = 4}));
  EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(BoxColorChooserTest, TheDepthFollowsTheFreeHolesAndRisesByTwoAtMost) {
  Lay({{Green, 3, 0}, {Blue, 3, 2}, {Red, 3, 4}});
  EXPECT_EQ(ledger.ColorPoint(Red), 4);
  EXPECT_EQ(First({.boxColors = {White}, .freeHoles = 0}), Green);
  EXPECT_EQ(First({.boxColors = {White}, .freeHoles = 4, .difficultRate = 0.2f}), Green);
  // A box of depth 4 already asks all that the player can bear.
  EXPECT_EQ(First({.boxColors = {White, Red}, .freeHoles = 4}), Green);

  // One chooser for both calls, since it remembers how deep it went: with the same four free holes
  // it goes from 0 to 2 (blue) and only then to 4 (red).
  BoxColorChooser chooser;
  EXPECT_EQ(chooser.Choose(ledger, {.boxColors = {White}, .freeHoles = 4}), Blue);
  EXPECT_EQ(chooser.Choose(ledger, {.boxColors = {White}, .freeHoles = 4}), Red);

  // Nothing is easy enough, and then nothing is without a box.
  EXPECT_EQ(First({.boxColors = {White, Green, Blue}, .freeHoles = 0}), Red);
  EXPECT_NE(First({.boxColors = {White, Green, Blue, Red}}), None);
  // Six covers the largest colour, white with its 2 + 4 screws, so no screw is left that needs a
  // box.
  for (const eColorType color : {White, Green, Blue, Red}) ledger.Provide(color, 6);
  EXPECT_EQ(First({}), None);
}

TEST_F(BoxColorChooserTest, AParkedColourHasHalfTheChanceInATie) {
  Lay({{Red, 3}, {Blue, 3}});
  int reds = 0;
  // Half the chance of the other colour is one in three, so about 1,000 of 3,000. The standard
  // deviation is about 26, which makes the margin of 100 nearly four of them.
  for (int i = 0; i < 3000; ++i) reds += First({.parkedColors = {Red}, .freeHoles = 3}) == Red;
  EXPECT_NEAR(reds, 1000, 100);
}

}  // namespace
}  // namespace boltara
