/*
 * Works out base values for three difficulty components, reading session time and stock afresh on
 * each call but settling absence once, in OnStart.
 */
#include "features/difficulty/player_components.h"

#include <algorithm>
#include "contracts/boosters.h"
#include "contracts/coins.h"
#include "contracts/session_stat.h"

namespace boltara {

float TimeInSessionComponent::Minutes() {
  const double minutes = ISessionStat::Service().TimeInSession().TotalMinutes();
  // With a threshold of 30, 10 minutes count as 30 and give a base of 1, while 60 minutes give
  // 0.5.
  return std::max(Config().cTimeThreshold, static_cast<float>(minutes));
}

float TimeInSessionComponent::GetBase() const { return Config().cTimeThreshold / Minutes(); }

void TimeInSessionComponent::UpdateTrackParam(Event_DDA_TRACK& record) const {
  record.k_session_time = WholeNumberText(Minutes());
}

void LongTimeNoActiveComponent::OnStart() {
  const DateTime now = DateTime::LocalNow();
  // A first start has no stored time, so it does not count as an absence.
  _flag = _kLastActiveTime.HasKey() &&
          (now.ToUniversalTime() - _kLastActiveTime.Value().ToUniversalTime()).TotalDays() >
              Config().dayThreshold;
  // Stored only after the comparison, which would otherwise measure from this very start.
  _kLastActiveTime.SetValue(now);
}

float ResourcesStorageComponent::GetBase() const {
  const BoosterWeightConfig& weights = DifficultyAsset<BoosterWeightConfig>::Value();
  const IBoosterPersistentData& stock = IBoosterPersistentData::Service();
  const float resources = CoinWeight * ICoinService::Service().GetCoin() +
                          weights.DrillWeight * stock.GetBoosterAmount(eBoosterType::Drill) +
                          weights.MagnetWeight * stock.GetBoosterAmount(eBoosterType::Magnet) +
                          weights.BroomWeight * stock.GetBoosterAmount(eBoosterType::Broom) +
                          weights.HammerWeight * stock.GetBoosterAmount(eBoosterType::Hammer);
  // With a threshold of 100 and a maximum of 50, resources of 80 give 0, 120 give 20 and 400 give
  // 50.
  const float surplus = std::max(resources - Config().cResourcesThreshold, 0.0f);
  return std::min(surplus, Config().cResourcesThresholdMax);
}

}  // namespace boltara
