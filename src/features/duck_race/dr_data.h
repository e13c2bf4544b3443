#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "contracts/duck_race.h"
#include "engine/core/saturate.h"
#include "features/duck_race/dr_config.h"
#include "features/live_events/display_cache.h"
#include "features/live_events/game_event_base.h"
#include "framework/prefs/saved_count.h"

namespace boltara::DuckRace {

struct DRData : EventData {
  // The start popup of this run has not yet been passed.
  bool isStartEvent = false;
  // The information popup has never been shown.
  bool isTutorial = true;
  bool isWorked = false;
  // No run has yet ended in which the player joined a race.
  bool isFirstJoin = true;
  // The start bonus of this run is still to be given.
  bool isGetStartBonus = false;
  // The result of the present race has been acknowledged.
  bool isStageConfirmed = false;
  // The player's points in the present race.
  SavedCount score;
  bool isBWin = false;
  bool isPWin = false;
  // From 1; 0 before the first race of a run.
  int raceStage = 0;
  // The start of the present race, in unix seconds.
  std::int64_t sTimeStage = 0;
  // None before the first race of a run.
  std::optional<std::vector<DRBotData>> bots;
};
BOOST_DESCRIBE_STRUCT(DRData, (EventData),
                      (isStartEvent, isTutorial, isWorked, isFirstJoin, isGetStartBonus,
                       isStageConfirmed, score, isBWin, isPWin, raceStage, sTimeStage, bots))

// The record under "DuckRace" with its caches, and the drawing and playing of the rivals' races.
class DRDataHandle final : public GameEventBase<DRData> {
 public:
  static constexpr const char* kName = "DuckRace";
  // Each rival but the first is slower on every won level by an amount drawn from this range.
  static constexpr int kOffsetLow = 180, kOffsetHigh = 360;

  DRDataHandle();

  void ActiveEvent(DateTime end) override;
  void EndEvent() override;

  const DRData& Data() const { return RuntimeValue(); }
  bool IsEndStage() const { return Data().isPWin || Data().isBWin; }
  bool HasBots() const { return Data().bots.has_value(); }
  const std::vector<DRBotData>& Bots() const;
  int ScoreButtonCache() const { return _scoreButtonCache.Value(); }
  int ScorePopupCache() const { return _scorePopupCache.Value(); }
  // One entry a rival, padded with zeros.
  const std::vector<int>& ScoreBotCache() const;
  int ScoreClaim() const { return SaturatedDifference(Data().score, ScorePopupCache()); }
  int GetScoreBot(int index) const;
  bool HasScoreBotCache() const;
  int GetUserTop() const;
  std::vector<RankPlayer> GetRanksPlayer() const;

  void StartRaceStage(int stage, int numBots, int require, const DRBotConfig& config,
                      const std::vector<int>& avatars, const std::vector<int>& frames,
                      const std::vector<int>& badges);
  // The rivals' levels that have ended by now; onUpdate follows when there were any.
  void UpdateProgressBots(int target, const std::function<void()>& onUpdate);
  void AddScore(int points, int require);
  void ResetScore();

  void OnPassStartEvent();
  void OnReceiveStartBonus();
  void OnPassTutorial();
  void OnConfirmStage();
  void SetFirtJoin(bool value);
  void ClaimScoreButtonCache() { _scoreButtonCache.Claim(); }
  void ClaimScorePopupCache() { _scorePopupCache.Claim(); }
  void ClaimScoreBotPopupCache();

 private:
  std::vector<DRBotData> CreateBots(int count, int require, const DRBotConfig& config,
                                    const std::vector<int>& avatars, const std::vector<int>& frames,
                                    const std::vector<int>& badges) const;
  std::vector<DRBotJourney> SimulateBotJourneyPerLevel(int require, const DRBotConfig& config,
                                                       int index) const;
  void SetBotCache(std::vector<int> cache);

  DisplayCache _scoreButtonCache, _scorePopupCache;
  VPrefs<std::vector<int>> _scoreBotPopupCache;
  mutable std::vector<int> _paddedBotCache;
};

}  // namespace boltara::DuckRace
