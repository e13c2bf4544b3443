/*
 * Plays levels through sessions and trials and checks what they report. The shipped levels are
 * gathered from the database and the calendar, and each has to pass the solvability check; chosen
 * ones are also played with several seeds. Services are asked only while a Session exists, and the
 * ids are copied out before a trial begins. The last tests use a faulty level, invented reports
 * and a hand-made position to pin down how trials, targets and the choice of a screw work.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"

#include "playtest/session.h"
#include "playtest/trial.h"
#include "support/faulty_levels.h"
#include "support/temp_folder.h"

namespace boltara {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kAssets = BOLTARA_BUILT_ASSETS;
constexpr int kShards = 10;

// The daily calendar's levels, which no list of the database names.
std::vector<std::string> DailyLevels() {
  const Json calendar = Assets::ReadJson("config/DailyChallengeLevelProvider.json");
  std::vector<std::string> ids;
  for (const Json& month : calendar["yearlyLevels"].Items()) {
    for (const Json& id : month["levels"].Items()) ids.push_back(id.AsString());
  }
  for (const Json& id : calendar["fallbackLevels"].Items()) ids.push_back(id.AsString());
  return ids;
}

// Of all four lists and the daily calendar, each once.
std::vector<LevelConfig> ShippedLevels() {
  const Session session(kAssets, 1);
  const ILevelDatabase& database = ILevelDatabase::Service();
  std::vector<LevelConfig> levels;
  // With the empty id already in the set, an entry without an id counts as a repeat and is left
  // out.
  std::set<std::string> ids{""};
  for (const auto* list : {&database.GetLevels(), &database.GetLevels_Test(),
                           &database.GetLoopLevelsCube(), &database.GetLoopLevelsModel()}) {
    for (const LevelConfig& level : *list) {
      // The insertion fails for an id seen before, so the first list that names a level supplies
      // its config.
      if (ids.insert(level.id).second) levels.push_back(level);
    }
  }
  for (const std::string& id : DailyLevels()) {
    // A level known only from the calendar has no config to copy, so its id serves as its template
    // too.
    if (ids.insert(id).second) levels.push_back(LevelConfig{.id = id, .levelTemplate = id});
  }
  return levels;
}

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, PassesTheSolvabilityCheck) {
  const std::vector<LevelConfig> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  // Shard 3 takes the levels at 3, 13, 23 and so on; together the ten shards reach each index
  // once.
  for (size_t i = GetParam(); i < levels.size(); i += kShards) {
    // A new session for each level keeps the errors of one from being held against the next.
    Session session(kAssets, 1);
    EXPECT_TRUE(session.RunSolvabilityCheck(levels[i])) << levels[i].id;
    EXPECT_EQ(session.Errors(), Lines()) << levels[i].id;
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, EveryLevel, testing::Range(0, kShards));

class AFewLevels : public testing::TestWithParam<int> {};

TEST_P(AFewLevels, PassTheAutoTestAndAreWonHonestly) {
  constexpr int kSeeds = 4;
  const int number = GetParam();
  // The session ends with the lambda, before RunTrial starts, and only the id outlives it.
  const auto idOf = [number] {
    const Session session(kAssets, 1);
    return ILevelCollection::Service().GetLevel(number).id;
  };
  const TrialReport report = RunTrial(kAssets, {idOf(), number}, kSeeds);
  EXPECT_TRUE(report.isAutoTested);
  EXPECT_EQ(report.faults, Lines());
  EXPECT_EQ(report.games, kSeeds);
  // One win in the four games is enough.
  EXPECT_GT(report.wins, 0);
}

// The tutorial, a cube level, and the first level of each mechanic.
INSTANTIATE_TEST_SUITE_P(Level, AFewLevels, testing::Values(1, 3, 12, 16, 22, 28, 34));

class FirstLevels : public testing::TestWithParam<int> {};

// Whichever of the two first tens is served.
TEST_P(FirstLevels, AlwaysShowAScrewToTakeAfterASidewaysTurn) {
  constexpr int kSeeds = 3;
  const int number = GetParam();
  std::set<std::string> ids;
  {
    const Session session(kAssets, 1);
    const ILevelDatabase& database = ILevelDatabase::Service();
    for (const auto* list : {&database.GetLevels(), &database.GetLevels_Test()}) {
      // Numbers start at 1 and indexes at 0. A list too short for the number is passed over, and a
      // level that both lists hold there is checked once.
      if (std::ssize(*list) >= number) ids.insert(list->at(number - 1).id);
    }
  }
  ASSERT_FALSE(ids.empty());
  for (const std::string& id : ids) {
    EXPECT_EQ(CheckSidewaysTurns(kAssets, {id, number}, kSeeds), Lines()) << id;
  }
}

// The end of the range is left out, so these are levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(Level, FirstLevels, testing::Range(1, 11));

TEST(Trial, TellsAScrewThatIsNeverInSightFromALoss) {
  const TempFolder assets;
  // The buried level is added to a copy, which leaves the built assets as they were.
  assets.CopyFrom(kAssets);
  assets.Write("levels/buried.json", kLevelWithABuriedScrew);
  const TrialReport report = RunTrial(assets.Path(), {"buried", 20}, 1);

  EXPECT_FALSE(report.isSolvable || report.isAutoTested);
  EXPECT_EQ(report.wins, 0);
  // The game is neither won nor lost: being stuck is listed among the faults instead.
  EXPECT_TRUE(report.losses.empty());
  ASSERT_FALSE(report.faults.empty());
  EXPECT_EQ(report.faults.front(), "the check is stopped at \"block\"");
  EXPECT_EQ(report.faults.back(), "dead end: a screw of \"block\" is never in sight (1 left)");
}

TEST(Trial, EachTargetCanBeMissed) {
  const Entry entries[] = {{"a", 10}, {"b", 11}, {"c", 12}, {"d", 15, true}};
  const auto missed = [&](std::array<int, 4> wins, bool isSolvable = true) {
    std::vector<TrialReport> reports;
    for (const int won : wins) {
      reports.push_back({.isSolvable = isSolvable, .isAutoTested = true, .games = 20, .wins = won});
    }
    std::string marks;
    // One mark for each target in order, so a failed comparison shows which of them was missed.
    for (const Target& target : JudgeTargets(entries, reports)) marks += target.isMet ? '.' : 'x';
    return marks;
  };
  // Each level has 20 games. The first mark falls when levels are not solvable, the second when
  // one is never won. 18 wins for "a" and 20 for "b" and "c" together are just enough, and one
  // fewer of each costs the third and fourth marks. The fifth holds for "d" at 4 and at 12 wins
  // and falls at 3 and at 13.
  EXPECT_EQ(missed({18, 5, 15, 4}), ".....");
  EXPECT_EQ(missed({18, 5, 15, 12}, false), "x....");
  EXPECT_EQ(missed({18, 0, 20, 4}), ".x...");
  EXPECT_EQ(missed({17, 5, 14, 3}), "..xxx");
  EXPECT_EQ(missed({18, 5, 15, 13}), "....x");
}

TEST(Strategy, FillsABoxOrElseParksOnTheShortestWayToOne) {
  using enum eColorType;
  Position position{.screws = {{.kind = {Blue}, .canTake = true, .screwsOnBody = 1},
                               {.kind = {Blue}, .canTake = true, .screwsOnBody = 1},
                               {.kind = {Green}, .canTake = true, .screwsOnBody = 5},
                               {.kind = {Red}, .waitsFor = {0, 1}, .screwsOnBody = 5},
                               {.kind = {Red}, .waitsFor = {2}, .screwsOnBody = 5}},
                    .boxes = {{{Red}}}};
  Rng rng;
  // No red screw can be taken for the red box. Taking green 2 frees red 4 in one move, while red 3
  // waits for both blue ones, so green is parked.
  EXPECT_EQ(ChooseScrew(position, rng), 2);
  // Red 3 now goes straight into the box, although its waitsFor still lists the blue screws.
  position.screws[3].canTake = true;
  EXPECT_EQ(ChooseScrew(position, rng), 3);
}

}  // namespace
}  // namespace boltara
