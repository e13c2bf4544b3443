#include "features/daily_challenge/daily_challenge_manager.h"

#include "contracts/daily_challenge.h"
#include "contracts/profile.h"
#include "engine/scene/scenes.h"
#include "features/live_events/fake_services.h"
#include "support/engine_test.h"
#include "support/time_zone.h"

namespace boltara::DailyChallenge {
namespace {

using testing_events::Levels;
using testing_events::Ticks;

constexpr std::int64_t kHour = 3600 * kTicksPerSecond;

// The two tables share no score, so a target shows at once which of them was read: the third chest
// needs 12 in one and 6 in the other.
struct Chests final : Object, IDailyChallengeConfig {
  const std::vector<LevelDailyChallenge>& Levels() const override { return levels; }
  const std::vector<DailyChallengeMileStone>& GetMileStones(bool isMls1) const override {
    return isMls1 ? ads : others;
  }
  std::vector<LevelDailyChallenge> levels;
  std::vector<DailyChallengeMileStone> ads{{3}, {7}, {12}, {18}, {25}};
  std::vector<DailyChallengeMileStone> others{{2}, {4}, {6}, {8}, {10}};
};

struct Script final : Object, IDailyChallengeScript {
  DailyChallengeScript GetScriptType() const override { return type; }
  DailyChallengeScript type = DailyChallengeScript::Script_1;
};

struct Profile final : Object, IProfileDailyChallengeCompleted {
  void OnUpDailyChallengeCompleted() override { ++completed; }
  int completed = 0;
};

// The clock of the engine's tests, in a zone `offsetHours` ahead of UTC.
class DailyChallengeTest : public EngineTest {
 protected:
  // The services are set before any test calls Start, because the manager needs them from its
  // first step. The offset of 0 makes local time equal UTC until a test chooses otherwise.
  DailyChallengeTest() {
    clock.SetUtcOffset(0);
    remote.SetValue(true);
    Services::Set<IUpdateListenerService>(ticks);
    Services::Set<ILevelPersistentDataService>(levels);
    Services::Set<IDailyChallengeConfig>(chests);
    Services::Set<IDailyChallengeScript>(script);
    Services::Set<IProfileDailyChallengeCompleted>(profile);
    levels.level = 20;
  }

  DailyChallengeManager& Start() {
    if (manager) {
      // The old manager has to be gone, after a Step, before the new one is made; otherwise two
      // would listen to the same services and write the same save.
      manager->GetNode().Destroy();
      Step();
    }
    // The switch is handed over while the node is being built, so the manager has it by the time
    // Step runs.
    manager = Instantiate(Scenes::KeepAlive(), "DailyChallenge", [this](Node& node) {
                node.Add<DailyChallengeManager>().remote = &remote;
              }).Get<DailyChallengeManager>();
    Step();
    return *manager;
  }
  // Local time, in the zone of the test.
  void SetLocal(int year, int month, int day, int hour, int minute = 0, int second = 0,
                int offsetHours = 0) {
    clock.SetUtcOffset(offsetHours * kHour);
    // Local time minus the offset gives UTC: 06:00 on March 8 at nine hours ahead becomes 21:00 on
    // March 7.
    clock.SetUtcTicks(DateTime(year, month, day, hour, minute, second).Ticks() -
                      offsetHours * kHour);
  }
  // The ticks that pass until the new-day notice, at most `most`.
  int TicksToNewDay(int most) {
    int newDays = 0;
    const Subscription listening = manager->RegisterOnNewDay(owner, [&] { ++newDays; });
    // The clock moves before the tick, so the tick sees the new second. The result counts from 1,
    // and -1 means that no notice came within the limit.
    for (int tick = 1; tick <= most; ++tick) {
      clock.Advance(1);
      ticks.Tick();
      if (newDays > 0) return tick;
    }
    return -1;
  }

  Ticks ticks;
  Levels levels;
  Chests chests;
  Script script;
  Profile profile;
  ScriptableBool remote;
  Ref<DailyChallengeManager> manager;
};

TEST_F(DailyChallengeTest, AMonthStartsFromTheUnlockLevelWhileEitherSwitchIsOn) {
  const struct {
    bool remoteOn, cheatOn;
    int level;
    bool starts;
  } cases[] = {
      {true, false, 20, true}, {true, false, 14, false}, {false, false, 100, false},
      {false, true, 15, true}, {true, true, 15, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.remoteOn << c.cheatOn << c.level);
    // The save is deleted so that a month started in one case is not found active in the next. The
    // cases put the unlock level at 15: 14 starts nothing, and with both switches off even level
    // 100 does not.
    Preferences().DeleteKey(DailyChallengeDataHandle::kName);
    remote.SetValue(c.remoteOn);
    DailyChallengeCheatSwitch::SetCheatEnable(c.cheatOn);
    levels.level = c.level;
    DailyChallengeManager& daily = Start();
    EXPECT_EQ(daily.IsActive(), c.starts);
    EXPECT_EQ(daily.IsEnable(), c.remoteOn || c.cheatOn);
    if (!c.starts) continue;
    EXPECT_TRUE(daily.IsNewEvent());
    EXPECT_TRUE(daily.IsFirstPlayEvent());
    EXPECT_EQ(daily.Month(), 3);
    EXPECT_EQ(daily.Year(), 2026);
    EXPECT_EQ(daily.TotalDayInMonth(), 31);
  }
}

TEST_F(DailyChallengeTest, TheSwitchOfTheDeveloperIsReadAnewAndTheUnlockLevelStartsIt) {
  remote.SetValue(false);
  levels.level = 14;
  DailyChallengeManager& daily = Start();
  int starts = 0;
  const Subscription listening = daily.RegisterOnStart(owner, [&] { ++starts; });
  DailyChallengeCheatSwitch::SetCheatEnable(true);
  EXPECT_TRUE(daily.IsEnable());
  // The switch makes the feature enabled but the month begins on a level change: the step to 15
  // starts it, and the step to 16 finds it active and sends no second notice.
  levels.SetLevel(15);
  EXPECT_TRUE(daily.IsActive());
  EXPECT_EQ(starts, 1);
  levels.SetLevel(16);
  EXPECT_EQ(starts, 1) << "an active month was checked again";
  DailyChallengeCheatSwitch::SetCheatEnable(false);
  EXPECT_FALSE(daily.IsEnable());
}

TEST_F(DailyChallengeTest, ANewMonthComesOnlyAtTheNextStart) {
  SetLocal(2026, 3, 31, 20);
  Start().OnWinToDay(1);
  ASSERT_TRUE(manager->IsWinToday());
  manager->OnPassFirstPlayEvent();
  manager->OnPassNewEvent();

  // The stored month stays March while the game runs, so April 1 is neither today nor won in it.
  SetLocal(2026, 4, 1, 9);
  EXPECT_EQ(manager->Month(), 3) << "the running game left its month";
  EXPECT_FALSE(manager->IsToDay(1));
  EXPECT_FALSE(manager->IsWinToday());

  // Back in March, a relaunch keeps the score, which shows that the reset below comes from the
  // change of month and not from starting again.
  SetLocal(2026, 3, 31, 22);
  EXPECT_EQ(Start().Score(), 1) << "a start in the same month reset it";

  SetLocal(2026, 4, 1, 9);
  DailyChallengeManager& april = Start();
  EXPECT_EQ(april.Month(), 4);
  EXPECT_EQ(april.Score(), 0);
  EXPECT_EQ(april.LastWinDay(), 0);
  EXPECT_FALSE(april.IsWinToday());
  EXPECT_TRUE(april.IsNewEvent());
  EXPECT_FALSE(april.IsFirstPlayEvent()) << "only the first month shows the page by itself";
  EXPECT_EQ(april.TotalDayInMonth(), 30);

  // April 2027 has the month number already stored, so the year must be compared too.
  SetLocal(2027, 4, 3, 9);
  EXPECT_EQ(Start().Year(), 2027) << "the same month of another year";
}

TEST_F(DailyChallengeTest, AWinCountsForTheLocalDayOnWhichItEnds) {
  // 06:00 on the 8th in a zone nine hours ahead: still the 7th in UTC.
  SetLocal(2026, 3, 8, 6, 0, 0, 9);
  DailyChallengeManager& daily = Start();
  daily.OnWinToDay(1);
  // The 8th comes from the local clock; the 1 passed to OnWinToDay is the score to add.
  EXPECT_TRUE(daily.DayIsCompleted(8));
  EXPECT_EQ(daily.GetMonthAndDay(), "March 8");
  EXPECT_EQ(daily.GetMonthAndYear(), "March 2026");
  EXPECT_EQ(daily.GetStreak(), 1);
}

TEST_F(DailyChallengeTest, ScoresStopAtTheFifthChestButDaysAreStillWon) {
  DailyChallengeManager& daily = Start();
  // The days have gaps and still give a streak of 3: GetStreak counts the days won, not days in a
  // row. With the second win on the 9th the score is 3 + 1 = 4.
  for (int day : {3, 5, 9}) {
    SetLocal(2026, 3, day, 12);
    daily.OnWinToDay(1);
  }
  daily.OnWinToDay(1);
  EXPECT_EQ(daily.LastWinDay(), 9);
  EXPECT_EQ(daily.GetStreak(), 3) << "a day was listed twice";
  EXPECT_EQ(daily.Score(), 4) << "a second win of a day adds a point while chests remain";
  EXPECT_EQ(daily.ScoreCache(), 4);
  daily.OnClaimScoreCache();
  EXPECT_EQ(daily.ScoreClaimed(), 4);

  // Claiming the fifth chest finishes the month and reports it to the profile once. After that a
  // win still marks its day, but the score stays at 4.
  for (int chest = 0; chest < DailyChallengeManager::chestMax; ++chest) daily.OnUpChestIndex();
  EXPECT_TRUE(daily.IsFinish());
  EXPECT_EQ(profile.completed, 1);
  SetLocal(2026, 3, 10, 12);
  daily.OnWinToDay(1);
  EXPECT_EQ(daily.Score(), 4);
  EXPECT_TRUE(daily.IsWinToday());
}

TEST_F(DailyChallengeTest, TheBarFillsTowardsThePresentChestAtTheScoreAlreadyShown) {
  DailyChallengeManager& daily = Start();
  daily.OnAddScore(10);
  daily.OnClaimScoreCache();
  daily.OnUpChestIndex();
  daily.OnUpChestIndex();
  EXPECT_EQ(daily.ScoreTarget(), 12);
  // The bar covers the stretch from the previous chest to the present one, here 7 to 12, so a
  // score of 10 gives (10 - 7) / (12 - 7) = 0.6.
  EXPECT_FLOAT_EQ(daily.GetProgress(), 0.6f);
  // The new points raise the score to 12 at once, but the bar stays where it was until
  // OnClaimScoreCache marks them as shown.
  daily.OnAddScore(2);
  EXPECT_EQ(daily.ScoreClaimed(), 10);
  EXPECT_FLOAT_EQ(daily.GetProgress(), 0.6f);
  daily.OnClaimScoreCache();
  EXPECT_FLOAT_EQ(daily.GetProgress(), 1);

  script.type = DailyChallengeScript::Script_2;
  EXPECT_EQ(daily.ScoreTarget(), 6) << "the other set's table";
  script.type = DailyChallengeScript::Script_1;
  // Three more claims take the index to 5, past the last entry. The target then stays at the fifth
  // chest's 25.
  for (int chest = 2; chest < 5; ++chest) daily.OnUpChestIndex();
  EXPECT_EQ(daily.ScoreTarget(), 25);
}

// A damaged save's count of chests below zero reads as none claimed.
TEST_F(DailyChallengeTest, AStoredChestCountBelowZeroIsTheFirstChest) {
  // Month and year match the clock, so Start keeps this record rather than beginning a new month
  // over it.
  Preferences().SetString(DailyChallengeDataHandle::kName,
                          R"({"isActive": true, "month": 3, "year": 2026, "score": 2,
                              "chestIndex": -4})");
  DailyChallengeManager& daily = Start();
  EXPECT_EQ(daily.ChestIndex(), 0);
  EXPECT_EQ(daily.ScoreTarget(), 3);
  // For the first chest the stretch begins at 0, hence 2 of 3. The next claim leads to chest 1, so
  // the correction is kept and the count does not go on from -4.
  EXPECT_FLOAT_EQ(daily.GetProgress(), 2.0f / 3);
  daily.OnUpChestIndex();
  EXPECT_EQ(daily.ChestIndex(), 1);
  EXPECT_EQ(daily.ScoreTarget(), 7);
}

TEST_F(DailyChallengeTest, TheCountdownLooksEveryMinuteThenEverySecondAndEndsAtMidnight) {
  DailyChallengeManager& daily = Start();
  // 12600 s before midnight.
  SetLocal(2026, 3, 7, 20, 30);
  std::vector<int> looks;
  const Subscription listening =
      daily.RegisterOnUpateTimeWaitNextDay(owner, [&](int seconds) { looks.push_back(seconds); });
  daily.OnWinToDay(1);
  EXPECT_EQ(daily.TimeRemain(), 12600);
  // Winning again the same day must not count down twice as fast.
  daily.OnWinToDay(1);
  clock.Advance(1);
  ticks.Tick();
  // The first tick looked at 12599; sixty more bring the next look, at 12539. A second countdown
  // from the repeated win would have added looks in between.
  for (int tick = 0; tick < 60; ++tick) {
    clock.Advance(1);
    ticks.Tick();
  }
  EXPECT_EQ(looks, (std::vector<int>{12599, 12539}));

  // 12539 is 208 minutes and 59 seconds. Looks a minute apart would notice midnight one second
  // late, at tick 12540, so the last stretch has to go by seconds.
  EXPECT_EQ(TicksToNewDay(13000), 12539);
  EXPECT_FALSE(daily.IsWinToday());
  // Once the new day is announced the manager stops listening to ticks, so nothing runs until the
  // next win.
  EXPECT_FALSE(ticks.HasListeners());
}

TEST_F(DailyChallengeTest, TheNewDayWaitsForTheLocalDateAndCountsTimeAwayAndClockChanges) {
  // Half a second before midnight: whole seconds would reach 0 while it is still the 7th.
  DailyChallengeManager& daily = Start();
  SetLocal(2026, 3, 7, 23, 59, 58);
  // This sets 23:59:59.5. The remaining half second is rounded up to 1.
  clock.SetUtcTicks(clock.UtcTicks() + kTicksPerSecond * 3 / 2);
  daily.OnWinToDay(1);
  EXPECT_EQ(daily.TimeRemain(), 1);
  int newDays = 0;
  const Subscription listening = daily.RegisterOnNewDay(owner, [&] {
    ++newDays;
    EXPECT_FALSE(daily.IsWinToday()) << "the new day came while today was still won";
  });
  // The tick comes without any movement of the clock, so the date is still the 7th and no notice
  // may be sent. One second later it is half a second past midnight.
  ticks.Tick();
  EXPECT_EQ(newDays, 0);
  clock.Advance(1);
  ticks.Tick();
  EXPECT_EQ(newDays, 1);

  // Two hours in the background, then the phone's clock put forward by a day.
  SetLocal(2026, 3, 8, 20);
  daily.OnWinToDay(1);
  ASSERT_EQ(daily.TimeRemain(), 4 * 3600);
  ticks.Tick();
  // The clock and the resume notice report the same two hours. They must be counted once: taking
  // off both would leave 0 instead of 7200 seconds.
  clock.Advance(7200);
  ticks.Resume(7200);
  ticks.Tick();
  EXPECT_EQ(daily.TimeRemain(), 2 * 3600);
  // A jump brings no resume notice, so the passed midnight is found at the next regular look,
  // sixty ticks after the last one.
  clock.JumpWallClock(24 * 3600);
  EXPECT_EQ(TicksToNewDay(61), 60);
}

// On the day that the clocks go back or forward, the day has 25 or 23 hours to wait through.
TEST_F(DailyChallengeTest, TheCountdownToMidnightCountsTheHourThatTheClocksChange) {
  // In Auckland the case begins at 01:00 on the long day, so 24 hours remain although the local
  // times are 23 apart. In Los Angeles it begins at midnight on the short day, which leaves 23.
  const struct {
    const char* zone;
    DateTime utc;
    int seconds;
  } cases[] = {{"Pacific/Auckland", {2027, 4, 3, 12, 0, 0, DateTimeKind::Utc}, 24 * 3600},
               {"America/Los_Angeles", {2027, 3, 14, 8, 0, 0, DateTimeKind::Utc}, 23 * 3600}};
  for (const auto& c : cases) {
    const TimeZoneForTest zone(c.zone);
    // The fixed offset from the constructor is taken away, so that the rules of the zone decide
    // local time.
    clock.SetUtcOffset(std::nullopt);
    clock.SetUtcTicks(c.utc.Ticks());
    DailyChallengeManager& daily = Start();
    daily.OnWinToDay(1);
    EXPECT_NEAR(daily.TimeRemain(), c.seconds, 1) << c.zone;
  }
}

TEST_F(DailyChallengeTest, IsToDayNeedsTheStoredMonth) {
  DailyChallengeManager& daily = Start();
  EXPECT_TRUE(daily.IsToDay(7));
  EXPECT_FALSE(daily.IsToDay(8));
  // April 7 has the same day number as before, but the stored month is still March.
  SetLocal(2026, 4, 7, 10);
  EXPECT_FALSE(daily.IsToDay(7));
}

}  // namespace
}  // namespace boltara::DailyChallenge
