/*
 * Checks the colours dealt to a level's screws and the levels that a number leads to. The colour
 * tests mostly compare how often colours occur, not which they are. The level tests fill a small
 * database and join a run of level ids into one string, so that loops and withdrawals show as a
 * sequence.
 */
#include "board/collection/level_collection_service.h"
#include "board/collection/level_database.h"
#include "board/colors/color_config.h"
#include "board/colors/color_distribution.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

using ColorListTest = EngineTest;
using Colors = std::vector<eColorType>;

ColorDistributionConfig EqualSlots(int count) {
  ColorDistributionConfig config;
  for (int slot = 0; slot < count; ++slot) config.colorDistributions.push_back({slot, 1});
  return config;
}

std::multiset<int> Counts(const Colors& colors) {
  std::multiset<int> counts;
  for (const eColorType color : std::set(colors.begin(), colors.end())) {
    counts.insert(static_cast<int>(std::ranges::count(colors, color)));
  }
  return counts;
}

TEST_F(ColorListTest, EveryColourFillsWholeBoxes) {
  // Screws are dealt in threes. 31 is rounded up to 33, or 11 boxes, which three slots share as 4,
  // 4 and 3; the misfit logs an error. 13 slots get only 12 colours, so one colour fills two
  // boxes.
  const struct {
    int slots, screws;
    std::multiset<int> counts;
    size_t errors;
  } cases[] = {
      {4, 30, {6, 6, 9, 9}, 0},
      {1, 7, {9}, 1},
      {3, 31, {9, 12, 12}, 1},
      {13, 39, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6}, 1},
  };
  for (const auto& [slots, screws, counts, errors] : cases) {
    Colors ignored;
    EXPECT_EQ(Counts(EqualSlots(slots).GetColors(screws, ignored)), counts) << screws;
    EXPECT_EQ(TakeErrors().size(), errors) << screws;
  }
  EXPECT_EQ(Logged("GetColors: dovezCount:7 not equal to listColor.Count:9"), 1);
}

TEST_F(ColorListTest, IgnoredColoursAreALastResortAndASeedRepeats) {
  const Colors ignore(ColorConfig::ColorPool.begin() + 2, ColorConfig::ColorPool.end());
  const auto deal = [&](int slots) {
    Colors ignored = ignore;
    return EqualSlots(slots).GetColors(18, ignored, 5);
  };
  const Colors two = deal(2);
  EXPECT_EQ(std::set(two.begin(), two.end()), (std::set{eColorType::Green, eColorType::Cyan}));
  // Only two colours are left unignored, so the third slot has to take an ignored one.
  EXPECT_EQ(Counts(deal(3)), (std::multiset{6, 6, 6}));
  EXPECT_EQ(deal(3), deal(3));
}

class LevelCollectionTest : public EngineTest {
 protected:
  LevelCollectionTest() {
    ReadInto(Json::Parse(R"({
      "levels": [{"id": "a"}, null, {"id": "b", "isHard": true}, {"id": "c"}],
      "levels_Test": [{"id": "b"}],
      "loopLevelsModel": [{"id": "m0"}, {"id": "m1"}, {"id": "m2"}],
      "loopLevelsCube": [{"id": "c0"}, {"id": "c1"}]})"),
             Services::Create<LevelDatabase, ILevelDatabase>());
    collection = Scenes::KeepAlive().Add<LevelCollectionService>();
    collection->ScriptableFirst10Level = useTestList;
  }

  std::string Ids(int from, int to) const {
    std::string ids;
    for (int level = from; level <= to; ++level) ids += collection->GetLevel(level).GetId() + " ";
    return ids;
  }

  ScriptableLevelRemover& remover = Services::Create<ScriptableLevelRemover, ILevelRemover>();
  ScriptableBool useTestList;
  Ref<LevelCollectionService> collection;
};

TEST_F(LevelCollectionTest, TheLastDigitChoosesTheLoopAfterTheFixedList) {
  // Numbers below 1 give the first level, and the null entry takes no number. From 4 on the loops
  // take over: 4, 5, 8, 9 and 11 draw on the cube list, 6, 7 and 10 on the model list.
  EXPECT_EQ(Ids(-1, 11), "a a a b c c0 c1 m0 m1 c0 c1 m1 c1 ");
  EXPECT_TRUE(collection->GetLevel(2).isHard);
  EXPECT_EQ(collection->GetLevel(2).levelIcon, "levels/b");
}

TEST_F(LevelCollectionTest, WithdrawalsCloseTheGapsAndNeverLeaveANumberWithoutALevel) {
  remover.ParseValue("b|c0");
  EXPECT_EQ(Ids(1, 4), "a c c1 c1 ");
  useTestList.SetValue(true);
  EXPECT_EQ(Ids(1, 2), "b c ");

  // Withdrawals add up: c0 stays out, so with c1 gone the cube loop is empty and the model loop
  // steps in.
  remover.ParseValue("c1");
  EXPECT_EQ(Ids(2, 4), "c m0 m1 ");
  remover.ParseValue("m0|m1|m2");
  EXPECT_EQ(Ids(3, 4), "c a ");
  // Now every level is withdrawn, and each number still gets one.
  remover.ParseValue("a|c");
  EXPECT_EQ(Ids(1, 3), "b c a ");
}

}  // namespace
}  // namespace boltara
