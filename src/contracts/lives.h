/*
 * Splits lives into a service that the game talks to and a data contract that holds the count, the
 * last refill time and the infinite period. Two small interfaces beside them answer for the
 * maximum and for the use of rewarded ads.
 */
#pragma once

#include <functional>

#include "contracts/lose_flow.h"
#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

// As an ILoseWarning, an implementation must also supply CanWarning() and Lost(), which stay pure
// here.
class ILiveService : public IService<ILiveService>, public ILoseWarning {
 public:
  // Fixed at compile time, unlike the maximum that IMaxLiveConfig answers at run time.
  static constexpr int MaxLife = 5;

  virtual bool IsEnoughLive() const = 0;
  virtual bool IsFullLive() const = 0;
  virtual TimeSpan AutoRefillTimeLeft() const = 0;
  virtual bool IsEnable() const = 0;
  virtual int LiveLeft() const = 0;
  virtual int GetLiveToMaxLive() const = 0;
  virtual bool IsInfinityLive() const = 0;
  // Losing a level costs no life while lives are disabled or infinite, so both conditions must
  // allow the warning.
  virtual bool CanWarningLostLive() const { return IsEnable() && !IsInfinityLive(); }
  virtual void ShowPopupOfferRefill(Action onBuyLive, Action onReject) = 0;
  virtual void RefillLive() = 0;
  virtual void IncreaseLive(int amount) = 0;
  virtual void DecreaseLive() = 0;
  virtual void ForceEnable() = 0;
};

class ILivePersistentData : public IService<ILivePersistentData> {
 public:
  virtual int LiveLeft() const = 0;
  virtual void RefillLive() = 0;
  virtual void IncreaseLive(int amount) = 0;
  virtual void SetLive(int amount) = 0;
  virtual void SetTimeAutoRefillLive(DateTime time) = 0;
  virtual DateTime LastAutoRefillTime() const = 0;
  virtual bool IsInfinityLive() const = 0;
  virtual void IncreaseInfinityLive(int seconds) = 0;
  virtual TimeSpan InfinityLiveTimeLeft() const = 0;
  virtual Subscription RegisterOnLiveChange(const Object& owner,
                                            std::function<void(int)> listener) = 0;
};

class IMaxLiveConfig {
 public:
  virtual ~IMaxLiveConfig() = default;

  virtual int GetMaxLive() const = 0;
};

class ILiveRefillLiveRewardedAdsPermission {
 public:
  virtual ~ILiveRefillLiveRewardedAdsPermission() = default;

  virtual bool CanUseRewardedAds() const = 0;
};

}  // namespace boltara
