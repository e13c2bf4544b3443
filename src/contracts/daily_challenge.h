#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "contracts/game_reward_data.h"
#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "framework/prefs/vprefs.h"
#include "framework/services/services.h"

namespace boltara {

// The developer's switch of the daily challenge, owned by the console's category and read by the
// feature anew at every use, so that the console can flip it while the game runs.
struct DailyChallengeCheatSwitch {
  static constexpr const char* kPrefKey = "DailyChallenge_Cheat";

  static bool IsCheatEnable() { return PrefsBool(kPrefKey).Value(); }
  static void SetCheatEnable(bool value) { PrefsBool(kPrefKey).SetValue(value); }
};

namespace DailyChallengeConst {
// The name under which the challenge reports to analytics, and the placement of its rewards.
inline constexpr const char* DailyChallengeEventName = "daily_challenge";
}  // namespace DailyChallengeConst

// One chest of the month: it opens when the month's score reaches `score`.
struct DailyChallengeMileStone {
  int score = 0;
  std::vector<GameRewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(DailyChallengeMileStone, (), (score, rewards))

// The daily challenge: every local calendar month from the unlock level is one calendar of levels,
// one for each day. Each won day scores a point, and the points open five chests in turn. After
// today's level is won, a countdown runs to the next local midnight.
class IDailyChallengeService : public IService<IDailyChallengeService> {
 public:
  virtual bool IsActive() const = 0;
  // The daily page has not been shown since the challenge first started.
  virtual bool IsFirstPlayEvent() const = 0;
  virtual int Score() const = 0;
  virtual int Month() const = 0;
  virtual int ChestIndex() const = 0;
  virtual bool IsWinToday() const = 0;
  // The chest table of the player's monetisation set.
  virtual const std::vector<DailyChallengeMileStone>& MileStones() const = 0;
  // Seconds to the next local day, as the countdown last saw them.
  virtual int TimeRemain() const = 0;
  virtual int Year() const = 0;
  virtual int TotalDayInMonth() const = 0;
  // The score that the daily page has already shown.
  virtual int ScoreClaimed() const = 0;
  virtual int ScoreCache() const = 0;
  // The day most recently won, 0 when none.
  virtual int LastWinDay() const = 0;
  virtual bool BackToDailyTab() const = 0;
  // This month's chests have not yet made their first appearance.
  virtual bool IsNewEvent() const = 0;
  // The remote switch or the developer's.
  virtual bool IsEnable() const = 0;
  // Every chest of the month has been claimed.
  virtual bool IsFinish() const = 0;
  // "March 7" and "March 2026", of the local date.
  virtual std::string GetMonthAndDay() const = 0;
  virtual std::string GetMonthAndYear() const = 0;
  virtual bool IsToDay(int day) const = 0;
  virtual bool DayIsCompleted(int day) const = 0;
  virtual int ScoreTarget() const = 0;
  // 0 to 1: the bar's fill towards the present chest, at the score already shown.
  virtual float GetProgress() const = 0;

  virtual Subscription RegisterOnStart(const Object& owner, Action listener) = 0;
  // Raised once the local date has moved past a won day.
  virtual Subscription RegisterOnNewDay(const Object& owner, Action listener) = 0;
  // With the seconds left to the next day.
  virtual Subscription RegisterOnUpateTimeWaitNextDay(const Object& owner,
                                                      std::function<void(int)> listener) = 0;

  virtual void OnPassFirstPlayEvent() = 0;
  virtual void OnAddScore(int score) = 0;
  // Records the present chest as claimed; the caller grants it in the same frame.
  virtual void OnUpChestIndex() = 0;
  virtual void OnWinToDay(int points) = 0;
  virtual void OnClaimScoreCache() = 0;
  virtual void OnBackToDailyTab(bool backToDailyTab) = 0;
  virtual void OnPassNewEvent() = 0;
};

// How many days the player has won this month; the daily levels' difficulty goes by it.
class IDailyChallengeStreakProvider : public IService<IDailyChallengeStreakProvider> {
 public:
  virtual int GetStreak() const = 0;
};

// The level of each calendar day. A level is named by its address; an empty one is none.
class IDailyChallengeLevelProvider : public IService<IDailyChallengeLevelProvider> {
 public:
  // Of today's UTC date.
  virtual std::string GetLevel() const = 0;
  virtual std::string GetLevelForDate(DateTime date) const = 0;
};

}  // namespace boltara
