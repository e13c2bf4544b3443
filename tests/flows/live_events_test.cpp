/*
 * Boots the game at chosen moments around one weekend and checks whether the win streak starts,
 * ends or stays away. A test sets the clock and the saved level first, then boots and gives the
 * event a moment to settle. The outcome is read from the saved record and from the running
 * service.
 */
#include <cstdlib>
#include <ctime>

#include "contracts/win_streak.h"
#include "engine/core/scope_exit.h"
#include "flows/game_test.h"

namespace boltara {
namespace {

// The weekend of the win streak's window on the event calendar: Friday 2025-06-06 to Monday.
const DateTime kFriday{2025, 6, 6, 0, 0, 0, DateTimeKind::Utc};

class LiveEventsTest : public GameTest {
 protected:
  LiveEventsTest() { awake = {"scriptable_wtk"}; }

  // An idle event may never have saved its record.
  bool StreakRuns() {
    const std::string record = Pref("WinStreak");
    return !record.empty() && Json::Parse(record)["isActive"].AsBool();
  }
};

// Runs start and end at midnight UTC, wherever the phone is.
TEST_F(LiveEventsTest, TheCalendarIsTheSameInEveryTimeZone) {
  // Kiritimati is 14 hours ahead of UTC, so 23:30 UTC on Thursday is Friday afternoon there, yet
  // nothing runs. The end is exclusive: the last minute of Sunday still runs, Monday 00:00 does
  // not.
  const struct {
    const char* zone;
    DateTime now;
    bool runs;
  } cases[] = {
      {"UTC", kFriday.AddMinutes(1), true},
      {"Pacific/Kiritimati", kFriday.AddMinutes(-30), false},  // Friday there already
      {"America/Los_Angeles", kFriday.AddMinutes(30), true},   // still Thursday there
      {"America/Los_Angeles", kFriday.AddDays(3).AddMinutes(-1), true},
      {"Pacific/Kiritimati", kFriday.AddDays(3), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", c.zone, c.now.ToIso()));
    // Otherwise a run saved by the case before would still be there.
    EraseSave();
    LiveIn(c.zone);
    now = c.now;
    Boot(Json::Object({{"level", 21}}));
    Wait(1);
    EXPECT_EQ(StreakRuns(), c.runs);
  }
}

TEST_F(LiveEventsTest, ARunStartsOnceItsUnlockLevelIsReachedAndReportsThat) {
  now = kFriday.AddHours(10);
  const Json remote =
      Json::Object({{"win_streak_config", R"({"IsEnable": true, "LevelUnlock": 12})"}});
  // One win lifts level 11 to the served unlock level of 12.
  Boot(Json::Object({{"level", 11}}), Serving(remote));
  Wait(1);
  EXPECT_FALSE(StreakRuns());
  Tap("btnPlay");
  WaitForPlay();
  PlayToWin();
  Wait(1);
  EXPECT_TRUE(StreakRuns());
  // Monday 2025-06-09 00:00 UTC, three days after kFriday.
  EXPECT_EQ(Json::Parse(Pref("WinStreak"))["endDate"].AsLong(), 1749427200);
  EXPECT_EQ(IWTKService::Service().Score(), 0) << "the win that started the run counted";
  const auto joined = std::ranges::count_if(Events("live_ops"), [](const Json& event) {
    return event["event_name"] == "wins_streak" && event["action_name"] == "_qualified_join";
  });
  EXPECT_EQ(joined, 1);
}

TEST_F(LiveEventsTest, ARunThatEndedWhileTheGameWasClosedEndsAtOnceAndWaitsForItsEnd) {
  now = kFriday.AddHours(10);
  Boot(Json::Object({{"level", 25}}));
  Wait(1);
  ASSERT_TRUE(StreakRuns());
  Stop();
  now = kFriday.AddDays(4);
  // Booting without a save keeps the record of the stopped game, whose run ended a day ago.
  Boot();
  Wait(2);
  EXPECT_FALSE(StreakRuns());
  EXPECT_TRUE(IWTKService::Service().IsNotConfirmedCompleted());
  EXPECT_FALSE(IWTKService::Service().IsCanShowButton());
}

TEST_F(LiveEventsTest, AQuietTestHasNoEvents) {
  // Has to come before Boot.
  awake.clear();
  now = kFriday.AddHours(10);
  Boot(Json::Object({{"level", 25}}));
  Wait(1);
  EXPECT_FALSE(IWTKService::Service().IsActive());
}

}  // namespace
}  // namespace boltara
