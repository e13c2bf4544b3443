/*
 * Declares the view of past levels that the difficulty components read, and the component that
 * keeps it. Game flow events write the saved prefs, and the getters read them, so the answers
 * carry over from one level to the next.
 */
#pragma once

#include <optional>
#include "contracts/game_controller.h"
#include "contracts/game_events.h"
#include "engine/scene/component.h"
#include "framework/prefs/vprefs.h"
#include "framework/services/needs.h"

namespace boltara {

class ILastGameResultProvider {
 public:
  virtual ~ILastGameResultProvider() = default;
  // Tells only of the last recorded level; one that was too short to be recorded does not change
  // it.
  virtual bool IsWin() const = 0;
  virtual int WinStreak() const = 0;
  virtual int LoseStreak() const = 0;
  // None until there are enough results to tell.
  virtual std::optional<float> WinRate() const = 0;
  // Weighted; see BoosterWeightConfig.
  virtual float BoosterUsedLaseGame() const = 0;
  virtual float TimePlayedLastGameInMinute() const = 0;
};

// Keeps the history of the levels that the player has played for at least a minute.
class LastGameResultHandle : public Component,
                             public ILastGameResultProvider,
                             public Needs<IGameStatRecorder*> {
 public:
  // The recorder may be null, so OnGameFlow checks it before use.
  void Init(IGameStatRecorder* recorder) override { _gameStatRecorder = recorder; }

  bool IsWin() const override { return _isWin.Value(); }
  int WinStreak() const override;
  int LoseStreak() const override;
  std::optional<float> WinRate() const override;
  float BoosterUsedLaseGame() const override { return _boosterUse.Value(); }
  float TimePlayedLastGameInMinute() const override { return _minutesPlayed.Value(); }

 protected:
  void OnStart() override;

 private:
  void OnGameFlow(const GameFlowEvent& event);
  void RecordStatistics();
  void RecordResult(bool isWin);
  std::vector<std::string> History() const;

  Ref<IGameStatRecorder> _gameStatRecorder;
  PrefsBool _isWin{"dynamic_diff_last_game_result"};
  // Both streaks are stored as floats but hold whole counts, which the getters convert to int.
  PrefsFloat _winStreak{"dynamic_diff_win_streak"};
  PrefsFloat _loseStreak{"dynamic_diff_lose_streak"};
  PrefsFloat _boosterUse{"dynamic_diff_booster_use_last_game"};
  PrefsFloat _minutesPlayed{"dynamic_diff_time_play_last_game"};
  // Results joined by a bar with the newest last, such as 1|0|1 for a win, a loss and a win.
  PrefsString _gameResults{"dynamic_diff_game_results"};
};

}  // namespace boltara
