/*
 * Turns the saved results of past levels into bases for four difficulty components. The first
 * three give a base around 1 that is raised to an exponent and scales the difficulty; the win
 * streak gives a count that is multiplied and added. The same figures go into the tracking record
 * through UpdateTrackParam.
 */
#include "features/difficulty/history_components.h"

#include <fmt/format.h>
#include <algorithm>
#include "engine/core/math.h"

namespace boltara {

namespace {

constexpr float kLeastResultBase = 0.5f;
constexpr float kMostResultBase = 2;

// Stops at 1: an amount of 3 against a threshold of 2 counts as 2 / 2.
float ShareOf(float amount, float threshold) { return std::min(threshold, amount) / threshold; }

}  // namespace

float LastGameResultComponent::ResultPoint() const {
  return History().IsWin() ? Config().cWin : Config().cLose;
}

float LastGameResultComponent::GetBase() const {
  const auto& config = Config();
  const float boosters = ShareOf(History().BoosterUsedLaseGame(), config.cBoosterThreshold);
  const float time = ShareOf(History().TimePlayedLastGameInMinute(), config.cTimeThreshold);
  // With the default config, a win with 1 weighted booster in 7.5 minutes gives 1.4 - 0.2 - 0.2 =
  // 1. A loss at both thresholds gives 1 - 0.4 - 0.4 = 0.2, which is raised to 0.5.
  return std::clamp(ResultPoint() - boosters * config.mBooster - time * config.mTime,
                    kLeastResultBase, kMostResultBase);
}

void LastGameResultComponent::UpdateTrackParam(Event_DDA_TRACK& record) const {
  record.point_lg = fmt::to_string(ResultPoint());
  record.k_time = fmt::to_string(History().TimePlayedLastGameInMinute());
  record.k_booster = fmt::to_string(History().BoosterUsedLaseGame());
}

int LoseStreakComponent::Streak() const {
  return std::max(0, std::min(History().LoseStreak(), Config().cLoseStreakThreshold));
}

float LoseStreakComponent::GetBase() const {
  const float share = ShareOf(Streak(), Config().cLoseStreakThreshold);
  // By default two losses are a share of 0.4, so the base is 1 - 0.4 * 0.8 = 0.68.
  return Lerp(1.0f, Config().cLoseStreakValue, Clamp01(share));
}

void LoseStreakComponent::UpdateTrackParam(Event_DDA_TRACK& record) const {
  record.k_lose_streak = record.level_start = fmt::to_string(Streak());
}

std::optional<float> WinRateComponent::Rate() const {
  return History().WinRate().transform(
      [](float rate) { return std::max(rate, Config().cWinRateThresholdMin); });
}

float WinRateComponent::GetBase() const {
  const std::optional<float> rate = Rate();
  // No rate yet means the neutral 1. By default a rate of 0.1 is first raised to 0.2 and gives
  // 0.4, and a rate of 1 gives 2.
  return rate ? *rate / Config().cWinRateThreshold : 1;
}

void WinRateComponent::UpdateTrackParam(Event_DDA_TRACK& record) const {
  record.k_win = fmt::to_string(Rate().value_or(1));
}

int WinStreakComponent::Streak() const {
  return std::min(Config().maxWinStreak, History().WinStreak());
}

float WinStreakComponent::GetBase() const {
  // A streak below the threshold gives a negative base.
  return static_cast<float>(Streak()) - static_cast<float>(Config().cWinStreakThreshold);
}

void WinStreakComponent::UpdateTrackParam(Event_DDA_TRACK& record) const {
  record.k_win_streak = fmt::to_string(Streak());
}

}  // namespace boltara
