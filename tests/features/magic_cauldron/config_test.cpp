/*
 * Checks the event's tables: how a segment, pool, difficulty or picture is looked up, what is
 * returned where no entry matches, and which pool may be drawn after the previous one. Each test
 * takes its own copy of the fixture's tables and edits that, so no change reaches another test.
 * Random choices are sampled many times and compared as sets. The last test spoils one thing at a
 * time and expects CheckUsable to say which.
 */
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "features/magic_cauldron/fixture.h"

namespace boltara::MagicCauldron {
namespace {

using fakes::Pool;
using fakes::Tables;

// Collects the distinct results of 200 draws. With four equally likely pools, the chance that one
// of them fails to show up is below 1e-24, so comparing the whole set is stable.
std::set<int> Draws(auto draw) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(draw());
  return seen;
}

TEST(CauldronConfigTest, ASegmentWithoutAnEntryReadsTheFirst) {
  const MagicCauldronConfig config = Tables();
  // Segments -1 and 7 have no entry and read segment 0, while segment 1 has its own. Stage indices
  // count from 0, so reward 2 is the third, of 30.
  EXPECT_EQ(config.GetUserSegmentConfig(-1).userSegment, 0);
  EXPECT_EQ(config.GetUserSegmentConfig(1).userSegment, 1);
  EXPECT_EQ(config.MaxStage(1, 0), 3);
  EXPECT_EQ(config.GetStageReward(7, 2).amount, 30);
}

TEST(CauldronConfigTest, APoolIsNeverThePreviousOneNorOfTheSameExtremeKind) {
  const MagicCauldronConfig config = Tables();
  // Pools 0 and 1 both hold a super-easy stage, so after 0 both drop out and 2 and 3 remain. Pool
  // 2 alone holds a super-hard one, so after it just pool 2 is missing. A last pool of -1 excludes
  // nothing.
  const struct {
    int last;
    std::set<int> drawn;
  } cases[] = {
      {-1, {0, 1, 2, 3}},
      {0, {2, 3}},     // after a super-easy stage
      {2, {0, 1, 3}},  // after a super-hard one
      {3, {0, 1, 2}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Draws([&] { return config.GetRandomPoolIdx(0, c.last); }), c.drawn) << c.last;
}

TEST(CauldronConfigTest, WithNoCandidateTheExclusionsGoBeforeThePreviousPoolComesBack) {
  using enum EMagicCauldronDifficulty;
  MagicCauldronConfig config = Tables();
  // Both pools hold a super-easy stage. After pool 0, pool 1 is barred by its kind and pool 0 as
  // the previous one, which leaves no candidate. The bar on the kind is lifted first, so 1 is
  // drawn.
  config.userSegmentConfigs[1].stageConfigPool = {Pool({SuperEasy, SuperHard}),
                                                  Pool({SuperEasy, Easy})};
  EXPECT_EQ(Draws([&] { return config.GetRandomPoolIdx(1, 0); }), std::set<int>{1});
  // With a single pool left, the previous one is the sole choice and comes back.
  config.userSegmentConfigs[1].stageConfigPool.resize(1);
  EXPECT_EQ(Draws([&] { return config.GetRandomPoolIdx(1, 0); }), std::set<int>{0});
}

TEST(CauldronConfigTest, TheSuperEasyPoolOfTheFirstSegment) {
  MagicCauldronConfig config = Tables();
  // With no previous pool the draw covers all four, not just the super-easy ones. Once there is
  // one, it keeps to pools 0 and 1 and leaves out the last.
  EXPECT_EQ(Draws([&] { return config.GetRandomPoolSuperEasyInitConfig(-1); }),
            (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(Draws([&] { return config.GetRandomPoolSuperEasyInitConfig(0); }), std::set<int>{1});
  EXPECT_EQ(Draws([&] { return config.GetRandomPoolSuperEasyInitConfig(3); }),
            (std::set<int>{0, 1}));
  // The only super-easy pool was the last: another pool, not it again.
  config.userSegmentConfigs[0].stageConfigPool.erase(
      config.userSegmentConfigs[0].stageConfigPool.begin() + 1);
  // With pool 1 erased, the former pools 2 and 3 have moved down to 1 and 2, and pool 0 is the
  // last one with a super-easy stage.
  EXPECT_EQ(Draws([&] { return config.GetRandomPoolSuperEasyInitConfig(0); }),
            (std::set<int>{1, 2}));
}

TEST(CauldronConfigTest, TriesAndArtAreLookedUpByColourCount) {
  MagicCauldronConfig config = Tables();
  // Four colours match the row {4, 2, 4}, giving target 2 and maximum 4. Six colours have no row,
  // and the result is target 0 with a maximum of 6, the same as the colour count.
  EXPECT_EQ(config.GetDifficulty(4, EMagicCauldronDifficulty::Hard), (StageTries{2, 4}));
  EXPECT_EQ(config.GetDifficulty(6, EMagicCauldronDifficulty::Hard), (StageTries{0, 6}));
  EXPECT_EQ(config.GetColorUse(3),
            (std::vector<Rgba>(config.colors.begin(), config.colors.begin() + 3)));
  config.spritesConfig = {{3, "Pot_03", "magic_cauldron/home_3"}};
  EXPECT_EQ(config.GetPotSkinName(3), "Pot_03");
  EXPECT_EQ(config.GetHomeIconSprite(3).Name(), "magic_cauldron/home_3");
}

// Tables that read well but cannot carry a run stop the game and name their file, rather than
// failing later with a range error that names nothing.
TEST(CauldronConfigTest, TablesThatCannotCarryARunNameTheirFile) {
  // The unspoiled tables must pass first, so that a rejection below can be put down to the one
  // change made.
  EXPECT_NO_THROW(Tables().CheckUsable());
  const struct {
    const char* what;
    std::function<void(MagicCauldronConfig&)> spoil;
  } cases[] = {
      {"userSegmentConfigs is empty", [](auto& c) { c.userSegmentConfigs.clear(); }},
      {"segment 1 has no stageConfigPool",
       [](auto& c) { c.userSegmentConfigs[1].stageConfigPool.clear(); }},
      {"pool 2: stageConfigs is empty",
       [](auto& c) { c.userSegmentConfigs[0].stageConfigPool[2].stageConfigs.clear(); }},
      {"3 stages, but rewards has 2", [](auto& c) { c.userSegmentConfigs[1].rewards.resize(2); }},
      {"a stage of 0 colours",
       [](auto& c) { c.userSegmentConfigs[0].stageConfigPool[0].stageConfigs[1].color = 0; }},
      {"a stage of 8 colours",
       [](auto& c) { c.userSegmentConfigs[1].stageConfigPool[1].stageConfigs[0].color = 8; }},
      // A stage's jams need a colour each.
      {"a stage of 3 colours, where 1 to 2", [](auto& c) { c.colors.resize(2); }},
  };
  for (const auto& c : cases) {
    MagicCauldronConfig config = Tables();
    // The palette grows to seven before spoil runs, so a stage of 8 colours is one past it. The
    // last case cuts it back to two, which puts the usual stages of 3 colours out of range.
    config.colors.resize(7, Rgba::Hex(0x808080));
    c.spoil(config);
    try {
      config.CheckUsable();
      // This records a failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const AssetError& error) {
      EXPECT_EQ(error.File(), "config/MagicCauldronConfig.json") << c.what;
      EXPECT_TRUE(std::string(error.what()).contains(c.what)) << error.what();
    }
  }
}

}  // namespace
}  // namespace boltara::MagicCauldron
