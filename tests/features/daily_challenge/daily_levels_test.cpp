/*
 * Checks which level a date gets, which difficulty curve applies and whether the shipped tables
 * fit what the code expects. A date's level comes from the calendar entry of its month and day, or
 * else from a draw that the date itself seeds. The difficulty handle asks a streak service and
 * picks a curve in Init, so a changed streak is followed by another Init here. The last test loads
 * the real configuration files instead of the small tables built in the tests.
 */
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/rng.h"
#include "engine/scene/scenes.h"
#include "features/daily_challenge/daily_challenge_config.h"
#include "features/daily_challenge/daily_level_difficulty.h"
#include "features/daily_challenge/daily_level_provider.h"
#include "framework/config/configs.h"
#include "support/engine_test.h"

namespace boltara::DailyChallenge {
namespace {

using DailyLevelsTest = EngineTest;
using Month = DailyChallengeLevelProvider::MonthLevels;

// Months and days are stored from index 0: yearlyLevels[1] is February and its entry 28 is the
// 29th. Entries left blank and months without a list make the provider use the fallback pool.
DailyChallengeLevelProvider Calendar() {
  DailyChallengeLevelProvider calendar;
  calendar.yearlyLevels.resize(DailyChallengeLevelProvider::kMonths);
  calendar.yearlyLevels[1].levels.assign(29, "");
  calendar.yearlyLevels[1].levels[28] = "leap";
  calendar.yearlyLevels[2].levels.assign(31, "");
  calendar.yearlyLevels[2].levels[6] = "seventh";
  // April is cut short after its 3rd.
  calendar.yearlyLevels[3].levels = {"a", "b", "c"};
  calendar.fallbackLevels = {"f0", "f1", "f2", "f3", "f4"};
  return calendar;
}

TEST_F(DailyLevelsTest, ADayTakesItsEntryOrElseAFallbackThatTheDateFixes) {
  const DailyChallengeLevelProvider calendar = Calendar();
  // This repeats the provider's own draw: the date written as the number 20260307 is the seed, and
  // one number below 5, the size of the pool, is the index. Another seed or an extra draw before
  // it would change the levels of given dates.
  SharedRng().Seed(20260307);
  const std::string drawn = calendar.fallbackLevels[SharedRng().Range(0, 5)];
  const struct {
    DateTime date;
    std::string level;
  } cases[] = {
      {DateTime(2026, 3, 7), "seventh"},
      {DateTime(2028, 2, 29), "leap"},
      {DateTime(2026, 4, 3), "c"},
      {DateTime(2026, 3, 8), calendar.GetFallbackLevel(DateTime(2026, 3, 8))},
  };
  for (const auto& [date, level] : cases) EXPECT_EQ(calendar.GetLevelForDate(date), level);
  EXPECT_EQ(calendar.GetFallbackLevel(DateTime(2026, 3, 7)), drawn);
  // Both calls must agree although the generator is shared, which holds because the seed is set
  // again for each lookup.
  EXPECT_EQ(calendar.GetLevelForDate(DateTime(2026, 3, 9)),
            calendar.GetLevelForDate(DateTime(2026, 3, 9)));

  // Past the end of a short list, in a month with no list and with no pool at all.
  DailyChallengeLevelProvider torn = calendar;
  // April 30 asks for entry 29 of a list of three. It has to fall back rather than read past the
  // end, while the 2nd still finds its own entry.
  EXPECT_EQ(torn.GetLevelForDate(DateTime(2026, 4, 30)),
            torn.GetFallbackLevel(DateTime(2026, 4, 30)));
  EXPECT_EQ(torn.GetLevelForDate(DateTime(2026, 4, 2)), "b");
  // Only January and February remain, so December has no list at all and takes a level from the
  // pool. With the pool emptied as well, the answer is an empty name and not a failure.
  torn.yearlyLevels.resize(2);
  EXPECT_NE(torn.GetLevelForDate(DateTime(2026, 12, 31)), "");
  torn.fallbackLevels.clear();
  EXPECT_EQ(torn.GetLevelForDate(DateTime(2026, 12, 31)), "");
}

TEST_F(DailyLevelsTest, TheDayOfTheLevelIsTheUtcOne) {
  // 06:00 on the 8th, nine hours ahead of UTC.
  clock.SetUtcOffset(9 * 3600 * kTicksPerSecond);
  // Locally it is already the 8th, whose entry is blank. Getting the 7th's level proves that the
  // UTC date was used.
  clock.SetUtcTicks(DateTime(2026, 3, 7, 21, 0, 0).Ticks());
  EXPECT_EQ(Calendar().GetLevel(), "seventh");
}

struct FixedStreak final : Object, IDailyChallengeStreakProvider {
  int GetStreak() const override { return streak; }
  int streak = 0;
};

// Two keys of equal value make the curve constant, so the evaluated number identifies the curve
// that was chosen, whatever time is asked for.
DailyDifficultCurve Flat(float value) {
  DailyDifficultCurve curve;
  curve.difficultCurve.keys = {{0, value}, {1, value}};
  return curve;
}

TEST_F(DailyLevelsTest, TheCurveGoesByTheDaysWonInACycleAndFallsBackToTheFirstOrToZero) {
  FixedStreak streak;
  DailyChallengeLevelDiffProvider curves;
  curves.diffConfig = {Flat(0.1f), Flat(0.2f), Flat(0.3f)};
  Services::Set<IDailyChallengeStreakProvider>(streak);
  Services::Set<IDailyChallengeLevelDiffProvider>(curves);
  DailyChallengeLevelDiffHandle& handle =
      *Instantiate(Scenes::KeepAlive(), "Difficulty", [](Node& node) {
         node.Add<DailyChallengeLevelDiffHandle>();
       }).Get<DailyChallengeLevelDiffHandle>();
  EXPECT_FLOAT_EQ(handle.GetEvaluateValue(0.5f), 0.1f) << "before Init";

  // The streak wraps round the three curves: 4 leaves a remainder of 1 and picks 0.2, 5 leaves 2
  // and picks 0.3, and 6 starts again at 0.1.
  const struct {
    int streak;
    float rate;
  } cases[] = {{0, 0.1f}, {4, 0.2f}, {5, 0.3f}, {6, 0.1f}};
  for (const auto& c : cases) {
    streak.streak = c.streak;
    handle.Init(nullptr, ELevelType::Model);
    EXPECT_FLOAT_EQ(handle.GetEvaluateValue(0.5f), c.rate) << c.streak;
  }
  // Each Init logs once, so the count is taken here, before the further calls below add to it.
  EXPECT_EQ(Logged("DailyChallengeLevelDiffHandle Init"), 4);

  // Streak 1 selects the second curve, which now has no keys, so the first one answers instead.
  // With no curves left the value is 0.
  curves.diffConfig[1].difficultCurve.keys.clear();
  streak.streak = 1;
  handle.Init(nullptr, ELevelType::Model);
  EXPECT_FLOAT_EQ(handle.GetEvaluateValue(0.5f), 0.1f) << "an empty curve";
  curves.diffConfig.clear();
  handle.Init(nullptr, ELevelType::Model);
  EXPECT_FLOAT_EQ(handle.GetEvaluateValue(0.5f), 0) << "no curves";
}

TEST_F(DailyLevelsTest, AStreakProviderForTestsTakesTheServiceAndAnswersFour) {
  FixedStreak real;
  // The real provider answers 0 and is registered first, so an answer of 4 can only come from the
  // test component having replaced it.
  Services::Set<IDailyChallengeStreakProvider>(real);
  Instantiate(Scenes::KeepAlive(), "Test", [](Node& node) { node.Add<StreakProviderTestEnv>(); });
  EXPECT_EQ(IDailyChallengeStreakProvider::Service().GetStreak(), 4);
}

// The shipped tables: what the page, the runner and the level checks count on.
TEST_F(DailyLevelsTest, TheShippedTablesAreWhole) {
  const auto& chests = Configs::Get<DailyChallengeConfig>(DailyChallengeConfig::CONFIG_NAME);
  for (const bool isMls1 : {true, false}) {
    const auto& table = chests.GetMileStones(isMls1);
    ASSERT_EQ(table.size(), 5u);
    for (size_t i = 0; i < table.size(); ++i) {
      EXPECT_FALSE(table[i].rewards.empty());
      // Scores must rise strictly, because the progress bar divides by the distance between
      // neighbouring chests and equal scores would make that 0.
      if (i > 0) EXPECT_LT(table[i - 1].score, table[i].score);
    }
    EXPECT_GT(table.front().score, 0);
    // One win a day for the 28 days of the shortest February has to reach the last chest.
    EXPECT_LE(table.back().score, 28) << "a short month could not finish it";
  }

  const auto& calendar =
      Configs::Get<DailyChallengeLevelProvider>(DailyChallengeLevelProvider::CONFIG_NAME);
  // The size is asserted before the loop indexes all twelve months.
  ASSERT_EQ(calendar.yearlyLevels.size(), 12u);
  EXPECT_FALSE(calendar.fallbackLevels.empty());
  // Sets drop repeated names: own counts the distinct levels made for this mode, and all gathers
  // the names, fallbacks included, whose files must exist.
  std::set<std::string> own, all(calendar.fallbackLevels.begin(), calendar.fallbackLevels.end());
  for (int month = 1; month <= 12; ++month) {
    const Month& levels = calendar.yearlyLevels[month - 1];
    EXPECT_EQ(levels.monthName, DateTime(2026, month, 1).ToString("MMMM"));
    // 2028 is a leap year, so February must list 29 entries.
    EXPECT_EQ(levels.levels.size(), static_cast<size_t>(DateTime::DaysInMonth(2028, month)));
    for (const std::string& level : levels.levels) {
      all.insert(level);
      if (level.starts_with("daily_")) own.insert(level);
    }
  }
  EXPECT_GE(own.size(), 28u);
  for (const std::string& level : all) {
    // Blank entries are skipped, since such a day draws from the fallbacks, which are checked here
    // too.
    if (!level.empty()) EXPECT_TRUE(Assets::Exists("levels/" + level + ".json")) << level;
  }

  const auto& curves =
      Configs::Get<DailyChallengeLevelDiffProvider>(DailyChallengeLevelDiffProvider::CONFIG_NAME);
  EXPECT_FALSE(curves.diffConfig.empty());
  // An empty curve would silently be replaced by the first one at run time.
  for (const auto& curve : curves.diffConfig) EXPECT_FALSE(curve.IsEmpty());
}

}  // namespace
}  // namespace boltara::DailyChallenge
