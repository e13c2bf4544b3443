#pragma once

#include "features/difficulty/component_configs.h"
#include "framework/prefs/vprefs.h"

namespace boltara {

// Easier as a long session wears on.
class TimeInSessionComponent : public ArithmeticComponent<TimeInSessionComponentConfig> {
 public:
  float GetBase() const override;
  void UpdateTrackParam(Event_DDA_TRACK& record) const override;

 private:
  // No fewer than the threshold.
  static float Minutes();
};

// Makes the first level after an absence an easy one.
class LongTimeNoActiveComponent : public ArithmeticComponent<LongTimeNoActiveComponentConfig> {
 public:
  float GetBase() const override { return _flag ? 0 : 1; }

 protected:
  void OnStart() override;

 private:
  PrefsDateTime _kLastActiveTime{"dynamic_diff_last_active_time"};
  bool _flag = false;
};

// Harder for a player who has piled up coins and boosters.
class ResourcesStorageComponent : public ExponentialComponent<ResourcesStorageComponentConfig> {
 public:
  static constexpr float CoinWeight = 0.01f;

  float GetBase() const override;
};

}  // namespace boltara
