#include "features/daily_challenge/daily_level_provider.h"

#include "engine/core/rng.h"
#include "framework/helpers/time_helpers.h"

namespace boltara::DailyChallenge {

// The day's level changes at UTC midnight, though the calendar that it is won on is local.
std::string DailyChallengeLevelProvider::GetLevel() const {
  return GetLevelForDate(DateTimeExtension::Now());
}

std::string DailyChallengeLevelProvider::GetLevelForDate(DateTime date) const {
  const size_t month = date.Month() - 1, day = date.Day() - 1;
  // A table cut short takes from the pool rather than reading past its end.
  if (month < yearlyLevels.size() && day < yearlyLevels[month].levels.size() &&
      !yearlyLevels[month].levels[day].empty()) {
    return yearlyLevels[month].levels[day];
  }
  return GetFallbackLevel(date);
}

std::string DailyChallengeLevelProvider::GetFallbackLevel(DateTime date) const {
  if (fallbackLevels.empty()) return {};
  constexpr int kYear = 10000, kMonth = 100;
  SharedRng().Seed(date.Year() * kYear + date.Month() * kMonth + date.Day());
  return fallbackLevels[SharedRng().Range(0, static_cast<int>(fallbackLevels.size()))];
}

}  // namespace boltara::DailyChallenge
