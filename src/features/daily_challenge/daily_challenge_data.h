#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/date_time.h"
#include "features/live_events/display_cache.h"
#include "framework/prefs/save_data.h"

namespace boltara::DailyChallenge {

struct DailyChallengeData {
  // Some month has been started; never set back.
  bool isActive = false;
  // The daily page has not been shown since the challenge first started.
  bool isFirstPlayEvent = true;
  // This month's chests have not yet made their first appearance.
  bool isNewEvent = false;
  int levelPlay = 0;
  int score = 0;
  // Of the local calendar.
  int month = 0;
  int year = 0;
  // Chests claimed this month.
  int chestIndex = 0;
  // Days of the month, in the order won.
  std::vector<int> daysWin;
};
BOOST_DESCRIBE_STRUCT(DailyChallengeData, (),
                      (isActive, isFirstPlayEvent, isNewEvent, levelPlay, score, month, year,
                       chestIndex, daysWin))

// The record under "DailyChallengeData", with the points that the daily page has not shown yet.
// Every change is saved at once.
class DailyChallengeDataHandle final : public SaveData<DailyChallengeData> {
 public:
  static constexpr const char* kName = "DailyChallengeData";
  static constexpr const char* kScoreCache = "_ScoreCache";

  DailyChallengeDataHandle() : SaveData(kName), _scoreCache(kName, kScoreCache) {}

  const char* GetName() const { return kName; }

  // True when a new month's calendar is due: the level is high enough and the stored month is not
  // the local one.
  bool OnCheckStartEvent(int levelCurrent, int levelUnlock, DateTime localNow) const;
  void StartEvent(DateTime localNow);
  // Once for each day.
  void OnAddDayWin(int day);
  void OnAddScore(int score);
  void OnUpChestIndex();
  void ClaimScorePopupCache() { _scoreCache.Claim(); }
  void OnPassFirstPlayEvent();
  void OnPassNewEvent();

  bool IsActive() const { return RuntimeValue().isActive; }
  bool IsFirstPlayEvent() const { return RuntimeValue().isFirstPlayEvent; }
  int Score() const { return RuntimeValue().score; }
  int Month() const { return RuntimeValue().month; }
  int Year() const { return RuntimeValue().year; }
  // A stored count below 0 reads as none claimed.
  int ChestIndex() const { return std::max(RuntimeValue().chestIndex, 0); }
  int LevelPlay() const { return RuntimeValue().levelPlay; }
  bool IsWinToday(DateTime localNow) const { return DayIsCompleted(localNow.Day()); }
  bool DayIsCompleted(int day) const;
  int ScoreCache() const { return _scoreCache.Value(); }
  int LastWinDay() const;
  bool IsNewEvent() const { return RuntimeValue().isNewEvent; }
  int NumDaysWin() const { return static_cast<int>(RuntimeValue().daysWin.size()); }

 private:
  DisplayCache _scoreCache;
};

}  // namespace boltara::DailyChallenge
