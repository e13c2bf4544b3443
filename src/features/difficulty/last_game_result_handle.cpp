/*
 * Listens for the end of a level and saves what the difficulty components later ask about. A
 * finished level passes the length check in OnGameFlow, then RecordStatistics stores its booster
 * use and minutes, and RecordResult updates the streaks and the list of results. The getters read
 * back from the same saved values.
 */
#include "features/difficulty/last_game_result_handle.h"

#include <algorithm>
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "features/difficulty/component_configs.h"
#include "framework/events/event_bus.h"

namespace boltara {

namespace {

constexpr int kSecondsPerMinute = 60;
// The win that would make the streak this long starts it again, so hard runs end in a breather.
constexpr float kWinStreakWrap = 5;
constexpr size_t kHistoryLength = 10;
constexpr size_t kLeastHistoryForRate = 7;
constexpr const char* kWon = "1";
constexpr const char* kLost = "0";

// The clamp comes before the cast because casting a float outside the range of int is undefined;
// 1e9 still fits.
int ToCount(float stored) {
  constexpr float kMost = 1e9f;
  return static_cast<int>(std::clamp(stored, 0.0f, kMost));
}

}  // namespace

void LastGameResultHandle::OnStart() {
  EventBus<GameFlowEvent>::Subscribe(*this, &LastGameResultHandle::OnGameFlow);
}

int LastGameResultHandle::WinStreak() const { return ToCount(_winStreak.Value()); }

int LastGameResultHandle::LoseStreak() const { return ToCount(_loseStreak.Value()); }

// Oldest first. A new player's starts with one empty entry, which counts until it is pushed out.
std::vector<std::string> LastGameResultHandle::History() const {
  return Split(_gameResults.Value(), '|');
}

std::optional<float> LastGameResultHandle::WinRate() const {
  const std::vector<std::string> history = History();
  if (history.size() < kLeastHistoryForRate) return std::nullopt;
  // Three wins among seven entries give about 0.43.
  return static_cast<float>(std::ranges::count(history, kWon)) / static_cast<float>(history.size());
}

void LastGameResultHandle::OnGameFlow(const GameFlowEvent& event) {
  if (event.FlowType == GameFlowEvent::EFlowType::Start) return;
  if (!_gameStatRecorder) {
    Log::Error("GameStatRecorder is not initialized");
  } else if (_gameStatRecorder->GameTime() < kSecondsPerMinute) {
    // A level of 59 seconds leaves the streaks, the history and the statistics as they were; one
    // of 60 counts.
    Log::Warning("Game time is less than 1 minute, not recording game result");
    return;
  } else {
    RecordStatistics();
  }
  // Also reached without a recorder: the result then counts, while booster use and minutes keep
  // their earlier values.
  RecordResult(event.FlowType == GameFlowEvent::EFlowType::Win);
}

void LastGameResultHandle::RecordStatistics() {
  const BoosterWeightConfig& weights = DifficultyAsset<BoosterWeightConfig>::Value();
  const IGameStatRecorder& level = *_gameStatRecorder;
  // By default two hammers and one drill come to 2 * 1 + 0.8 = 2.8.
  _boosterUse.SetValue(
      weights.AddBoxWeight * level.TotalAddBoxUse() + weights.DrillWeight * level.TotalDrillUse() +
      weights.MagnetWeight * level.TotalMagnetUse() + weights.BroomWeight * level.TotalBroomUse() +
      weights.HammerWeight * level.TotalHammerUse());
  _minutesPlayed.SetValue(static_cast<float>(level.GameTime()) / kSecondsPerMinute);
}

void LastGameResultHandle::RecordResult(bool isWin) {
  _isWin.SetValue(isWin);
  const float wins = _winStreak.Value() + 1;
  // With four wins saved, a fifth stores 0. The losing streak below has no such wrap.
  _winStreak.SetValue(isWin && wins < kWinStreakWrap ? wins : 0);
  _loseStreak.SetValue(isWin ? 0 : _loseStreak.Value() + 1);

  std::vector<std::string> history = History();
  history.emplace_back(isWin ? kWon : kLost);
  // Drops from the front, so an eleventh entry pushes out the oldest.
  if (history.size() > kHistoryLength)
    history.erase(history.begin(), history.end() - kHistoryLength);
  _gameResults.SetValue(Join(history, "|"));
}

}  // namespace boltara
