/*
 * Checks how a battle pass season begins, resumes, survives a later season and is read back from
 * damaged or remote text. The season tests work on a BattlePassDataHandle directly: Init loads it,
 * a record or an ActiveEvent puts it in a known state, and the getters show the result. The last
 * test saves a season through such a handle and then lets the manager from Start load it. The date
 * is shared state set with SetNow, so it has to be set before the call whose outcome depends on
 * it.
 */
#include <fmt/core.h>

#include "features/battle_pass/bp_config.h"
#include "features/battle_pass/bp_data.h"
#include "features/battle_pass/bp_fixture.h"

namespace boltara::BattlePass {
namespace {

using Type = BattlePassType;

// With the default hour, June(10) is also the date on which the purchase test below expects its
// first purchase, though that test sets no clock before it.
DateTime June(int day, int hour = 10) { return {2025, 6, day, hour, 0, 0, DateTimeKind::Utc}; }
DateTime July(int day) { return {2025, 7, day, 10, 0, 0, DateTimeKind::Utc}; }

class SeasonTest : public BattlePassFixture {};

// The season check of the record, from each state it can be in, on the days that matter.
TEST_F(SeasonTest, ASeasonStartsOnDaysOneToTwentyEightAndResumesOnlyWellBeforeItsEnd) {
  // A June season with keys and a claim, ended and not confirmed.
  BattlePassData endedJune;
  endedJune.isBPWorked = true;
  endedJune.endDate = kJuneEnd;
  endedJune.score = 9;
  endedJune.claimedRewardLevelsFree = {0, 1};
  endedJune.battlePassType = Type::Summer;
  // The two ended records differ in isPremium alone, so a different theme after resuming can come
  // from nothing else.
  BattlePassData premiumJune = endedJune;
  premiumJune.isPremium = true;

  // OnCheckActiveEvent returns true for both a fresh and a resumed season. The end date, keys and
  // claims checked below are what tell the two apart.
  enum Outcome { kNone, kFresh, kResumed };
  const struct {
    const char* what;
    BattlePassData record;
    DateTime now;
    int level;
    Outcome outcome;
  } cases[] = {
      {"a fresh install", {}, June(10), 20, kFresh},
      {"the 1st at midnight", {}, June(1, 0), 20, kFresh},
      {"the 28th", {}, June(28, 23), 20, kFresh},
      {"the 29th", {}, June(29), 20, kNone},
      {"the 31st", {}, July(31), 20, kNone},
      {"below the unlock level", {}, June(10), 19, kNone},
      {"the clock went back to the 25th", endedJune, June(25), 20, kResumed},
      {"the clock went back to the 2nd", endedJune, June(2), 20, kResumed},
      {"the 1st of the ended month", endedJune, June(1), 20, kNone},
      {"the 26th of the ended month", endedJune, June(26), 20, kNone},
      {"the 30th of the ended month", endedJune, June(30), 20, kNone},
      {"the next month, not confirmed", endedJune, July(1), 20, kFresh},
      {"a premium season resumed", premiumJune, June(20), 20, kResumed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetNow(c.now);
    BattlePassDataHandle handle;
    handle.Init();
    // The record goes in after Init, so it replaces whatever Init loaded and no case depends on
    // the one before it.
    handle.SetRuntimeValue(c.record);
    // The theme offered is Dovez while the ended records hold Summer, so the theme afterwards
    // shows whether the old or the offered one was used. The unlock level is 20: level 20 starts a
    // season and 19 does not.
    const bool started = handle.OnCheckActiveEvent(c.level, 20, Type::Dovez);
    EXPECT_EQ(started, c.outcome != kNone);
    EXPECT_EQ(handle.IsActive(), c.outcome != kNone);
    const BattlePassData& data = handle.RuntimeValue();
    if (c.outcome == kFresh) {
      // A season ends at 23:59 on the 28th of the month it starts in, whatever the starting day.
      // One begun on the 28th at 23:00 is still allowed and lasts 59 minutes.
      const DateTime end{c.now.Year(), c.now.Month(), 28, 23, 59, 0, DateTimeKind::Utc};
      EXPECT_EQ(data.endDate, GameHelper::ToUnixTimeSeconds(end));
      EXPECT_EQ(data.score, 0);
      EXPECT_TRUE(data.claimedRewardLevelsFree.empty());
      EXPECT_TRUE(data.isStartEvent && data.isBPWorked);
      // The sale runs two days from the start and is not cut at the season's end: a start on June
      // 28 at 23:00 gives June 30 at 23:00.
      EXPECT_EQ(handle.GetTimeSaleUltimate(), c.now.AddDays(2));
    }
    // An ended season reopens in its own month from the 2nd to the 25th of the cases above, but
    // not on the 1st, the 26th or the 30th. In July the same unconfirmed record gives way to a
    // fresh season instead.
    if (c.outcome == kResumed) {
      EXPECT_EQ(data.endDate, kJuneEnd);
      EXPECT_EQ(data.score, 9);
      EXPECT_EQ(data.claimedRewardLevelsFree, (std::vector<int>{0, 1}));
      EXPECT_EQ(data.battlePassType, c.record.isPremium ? Type::Summer : Type::Dovez)
          << "a premium season keeps its theme, a free one takes the month's";
    }
  }
}

TEST_F(SeasonTest, ANewSeasonKeepsTheTutorialFlagAndThePurchaseDates) {
  BattlePassDataHandle handle;
  handle.Init();
  handle.ActiveEvent(Type::Dovez);
  handle.OnPassTutorial();
  // Bought keys are announced in the popup's cache and kept out of the button's cache, which is
  // why the two getters differ here.
  handle.ActivateBPTypeLives2(5);
  EXPECT_EQ(handle.ScorePopupCache(), 5);
  EXPECT_EQ(handle.ScoreButtonCache(), 0) << "the home button counted bought keys";
  EXPECT_TRUE(handle.BPBoughtFirst());

  // The clock moves before the season ends and the next one begins, so the purchase dates kept
  // from June can be told from a purchase made in July.
  SetNow(July(3));
  handle.OnEndEvent();
  handle.ActiveEvent(Type::Summer);
  EXPECT_FALSE(handle.IsTutorial());
  EXPECT_FALSE(handle.IsPremium());
  EXPECT_EQ(handle.GetDateBoughtBP(), June(10));
  EXPECT_FALSE(handle.BPBoughtFirst()) << "the first purchase was in June";
  // Two dates are kept apart. This purchase moves the latest one to July 3, while the first stays
  // in June, so BPBoughtFirst remains false for the July season.
  handle.ActivateBP();
  EXPECT_EQ(handle.GetDateBoughtBP(), July(3));
  EXPECT_FALSE(handle.BPBoughtFirst()) << "a later purchase moved the first one";
}

TEST_F(SeasonTest, TheRemoteThemeIsANameOrANumberAndElseTheOrdinaryOne) {
  const struct {
    const char* text;
    Type type;
  } cases[] = {{"Summer", Type::Summer}, {"  Summer\t", Type::Summer}, {"1", Type::Summer},
               {"Dovez", Type::Dovez},   {"Normal", Type::Dovez},      {"summer", Type::Dovez},
               {"", Type::Dovez},        {"7", Type::Dovez},           {"Sumer", Type::Dovez}};
  // Blanks around the text are trimmed, but the name must then match exactly, case included. A
  // number counts if it is a theme's value, as 1 is for Summer; 7 is none and falls back to Dovez.
  for (const auto& c : cases) {
    BPRemoteConfig config;
    config.battlePassType = c.text;
    EXPECT_EQ(config.GetBattlePassType(), c.type) << "'" << c.text << "'";
  }
}

TEST_F(SeasonTest, TheRemoteRecordKeepsItsDefaultsAndIgnoresWhatIsNoRecord) {
  // A record that names one field changes that field and leaves the others at their defaults.
  remote.ParseValue(R"({"LevelUnlock": 30})");
  EXPECT_FALSE(remote.Value().IsEnable);
  EXPECT_EQ(remote.Value().LevelUnlock, 30);
  EXPECT_EQ(remote.Value().battlePassType, "Normal");
  EXPECT_EQ(remote.Value().year, 2025);
  // None of the four texts is a JSON object. Each is refused whole and logged once, hence four log
  // lines and a LevelUnlock still at 30.
  for (const char* text : {"null", "[1]", "{broken", "7"}) remote.ParseValue(text);
  EXPECT_EQ(remote.Value().LevelUnlock, 30);
  EXPECT_EQ(Logged("record stays as it was"), 4);
}

// Keys from a save read as keys that the pass could have given, and the rest of the season with
// them, even where the number is no whole one or too big for an int.
TEST_F(SeasonTest, SavedKeysReadAsThePassCouldHaveGivenThem) {
  // Values are clamped to 0 and kMaxCount and fractions are cut, not rounded: 12.5 reads as 12.
  const std::pair<const char*, int> cases[] = {
      {"-10", 0}, {"12.5", 12}, {"1e30", kMaxCount}, {"9223372036854775807", kMaxCount}};
  for (const auto& [stored, keys] : cases) {
    // The text has to be stored before Init, which loads it. Doubled braces are fmt's escape for
    // literal ones, so the number lands unquoted in the JSON.
    Preferences().SetString(
        BattlePassDataHandle::kName,
        fmt::format(R"({{"isActive": true, "score": {}, "claimedRewardLevelsFree": [0]}})",
                    stored));
    BattlePassDataHandle handle;
    handle.Init();
    EXPECT_EQ(handle.Score(), keys) << stored;
    EXPECT_TRUE(handle.IsActive()) << stored;
    EXPECT_TRUE(handle.IsCollectedRw(0, false)) << stored;
  }
}

// The month's theme applies in its month only; at start-up an ordinary free season with five days
// or more to go takes it.
TEST_F(SeasonTest, ARunningSeasonTakesTheMonthsThemeAtStartUpWhileThereIsTime) {
  // With an end at 23:59 on the 28th, July 23 at 10:00 leaves 5 days and almost 14 hours, enough
  // to change the theme. July 24 leaves 4 days and almost 14 hours, which is too little.
  const struct {
    DateTime now;
    bool premium;
    Type type;
  } cases[] = {{July(10), false, Type::Summer},
               {July(23), false, Type::Summer},
               {July(24), false, Type::Dovez},
               {July(10), true, Type::Dovez}};
  remote.SetValue({.IsEnable = true, .battlePassType = "Summer", .months = 7});
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.now.ToIso(), c.premium));
    SetNow(c.now);
    // This handle only prepares the save: a running Dovez season, paid for in the last case. It
    // must be written before Start, since the theme is chosen when the manager comes up.
    BattlePassDataHandle saved;
    saved.Init();
    saved.ActiveEvent(Type::Dovez);
    if (c.premium) saved.ActivateBP();
    BattlePassManager& pass = Start();
    EXPECT_EQ(pass.Type(), c.type);
    // Step lets the destruction take effect before the next case saves its season and starts
    // another manager.
    pass.GetNode().Destroy();
    Step();
  }
  SetNow(June(10));
  EXPECT_EQ(Start().GetCurrentConfigBattlePassType(), Type::Dovez) << "July's theme in June";
}

}  // namespace
}  // namespace boltara::BattlePass
